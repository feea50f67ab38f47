/*
 * Drives the game through SDL, live or for one picture. Run's loop offers each event to the ad
 * card first and then to the InputMapper, turns the time gone by into fixed steps, shows the
 * dialogs the game has asked for, then draws the scene with the card on top and presents it.
 * Screenshot makes the same steps without events or a clock and saves the last state. Both advance
 * the scene through Step.
 */
#include "frontend/sdl/FrontEnd.h"

#include "frontend/art/AdCard.h"
#include "frontend/art/FixedStep.h"
#include "frontend/sdl/AdCardInput.h"
#include "frontend/sdl/InputMapper.h"
#include "frontend/sdl/SceneRenderer.h"
#include "frontend/sdl/Window.h"
#include "platform/input/Cameras.h"
#include "platform/scene/Scene.h"
#include "platform/services/DesktopNative.h"
#include "platform/services/Services.h"

#include <cstdio>

namespace frontend {

namespace {

constexpr double kStep = 1.0 / 60.0;

// Null without services; a dynamic_cast of that is null too, so the callers below need one test.
engine::Native* NativeOf(engine::Scene& scene) {
  return scene.hasServices() ? scene.services().native : nullptr;
}

// An alert the game raised is shown as the platform's message box; the game waits meanwhile,
// as it would behind a native dialog.
void ShowPendingAlert(engine::Scene& scene, SDL_Window* window) {
  auto* desktop = dynamic_cast<engine::DesktopNative*>(NativeOf(scene));
  if (!desktop || !desktop->PendingAlert()) return;
  // Copied before the alert is dismissed, because the box points into these strings while it is
  // open.
  const engine::AlertInfo a = *desktop->PendingAlert();
  desktop->DismissAlert();
  const SDL_MessageBoxButtonData button{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                        0, a.button.c_str()};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, a.title.c_str(), a.message.c_str(), 1, &button, nullptr};
  int pressed = 0;
  SDL_ShowMessageBox(&box, &pressed);
}

// The store-rating prompt: "Rate" opens the store page, "Later" asks another time.
void ShowPendingRating(engine::Scene& scene, SDL_Window* window) {
  auto* desktop = dynamic_cast<engine::DesktopNative*>(NativeOf(scene));
  if (!desktop || !desktop->PendingRating()) return;
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Later"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Rate"},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, "Enjoying Tenfold?",
                               "Would you rate the game in the store?", 2, buttons, nullptr};
  int pressed = 0;
  const bool shown = SDL_ShowMessageBox(&box, &pressed) == 0;
  // Closing the box, or failing to show it, answers as Later does.
  desktop->AnswerRating(shown && pressed == 1);
}

void Step(engine::Scene& scene, const BeforeStep& beforeStep, float dt) {
  // Runs first, so what it changes is in place when the scene steps.
  if (beforeStep) beforeStep(dt);
  engine::Cameras::SetScreenSize(scene, Viewport::kDesign);
  scene.Step(dt);
}

}  // namespace

void ReportNoWindow(const std::string& why) {
  std::fprintf(stderr,
               "tenfold: cannot open a window (%s); without a display try `tenfold sim` or "
               "`tenfold --screenshot shot.png --frames 300`\n",
               why.c_str());
}

bool CanOpenWindow() {
  std::string why;
  if (Window::DisplayAvailable(&why)) return true;
  ReportNoWindow(why);
  return false;
}

int Run(engine::Scene& scene, const RunOptions& options, const BeforeStep& beforeStep) {
  std::string error;
  WindowOptions wo;
  wo.title = options.title;
  wo.width = options.width;
  wo.height = options.height;
  auto window = Window::Open(wo, &error);
  if (!window) {
    ReportNoWindow(error);
    return 1;
  }
  // Declared after the window, so it is destroyed first; its textures belong to the window's SDL
  // renderer.
  SceneRenderer renderer(window->renderer(), options.fontFile);
  if (!renderer.text().ok()) std::fprintf(stderr, "tenfold: cannot read the font %s; text is not drawn\n", options.fontFile.c_str());
  renderer.sprites().Preload(options.preload);
  InputMapper mapper(scene);
  AdCardInput adCard(scene);  // while an ad shows its card takes the presses
  FixedStep clock(kStep);
  // Events are handled before the first step, which would otherwise be the first to set this.
  engine::Cameras::SetScreenSize(scene, Viewport::kDesign);

  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running) {
    // One viewport serves the events of this pass; drawing asks again, as the window may have been
    // resized since.
    const Viewport vp = window->viewport();
    const glm::vec2 ratio = window->pixelRatio();
    SDL_Event e;
    // Paused (minimised, in the background) the game stands still, as on a phone.
    auto handle = [&](const SDL_Event& ev) {
      return adCard.Handle(ev, vp, ratio) ? InputMapper::Result::Handled : mapper.Handle(ev, vp, ratio);
    };
    // While paused, waits up to 100 ms for an event instead of spinning; the poll below then takes
    // the rest.
    if (mapper.paused() && SDL_WaitEventTimeout(&e, 100)) {
      if (handle(e) == InputMapper::Result::Quit) break;
    }
    while (SDL_PollEvent(&e))
      if (handle(e) == InputMapper::Result::Quit) {
        // The break leaves just the polling loop, so the flag ends the outer one before another
        // step is made.
        running = false;
        break;
      }
    if (!running) break;

    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last) / freq;
    // Moved on even while paused, so the pause is not counted as elapsed time on return.
    last = now;
    if (mapper.paused()) {
      clock.Reset();
      continue;
    }
    for (int n = clock.Advance(elapsed); n > 0; --n) Step(scene, beforeStep, static_cast<float>(kStep));
    // The game itself asked to quit, so the scene is told here; for a closed window InputMapper
    // has already told it.
    if (engine::Native* native = NativeOf(scene); native && native->QuitRequested()) {
      scene.ApplicationQuit();
      break;
    }
    ShowPendingAlert(scene, window->sdl());
    ShowPendingRating(scene, window->sdl());
    renderer.Draw(scene, window->viewport());
    AdCard(scene).Paint(window->viewport(), renderer);
    SDL_RenderPresent(window->renderer());
    // Without vsync (software rendering) keep to about the step rate instead of spinning.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
    // 0.9 of a step is 15 ms: a pass that took 5 ms sleeps for about 10, and one held up longer by
    // vsync does not sleep.
    if (spent < kStep * 0.9) SDL_Delay(static_cast<Uint32>((kStep * 0.9 - spent) * 1000));
  }
  if (auto* desktop = dynamic_cast<engine::DesktopNative*>(NativeOf(scene))) desktop->WaitForChildren();
  return 0;
}

bool Screenshot(engine::Scene& scene, int frames, const std::string& pngPath, const RunOptions& options,
                const BeforeStep& beforeStep, std::string* error) {
  if (frames < 1) {
    if (error) *error = "the number of frames must be at least 1";
    return false;
  }
  WindowOptions wo;
  wo.title = options.title;
  wo.width = static_cast<int>(Viewport::kDesign.x);
  wo.height = static_cast<int>(Viewport::kDesign.y);
  wo.offscreen = true;
  wo.vsync = false;
  auto window = Window::Open(wo, error);
  if (!window) return false;
  SceneRenderer renderer(window->renderer(), options.fontFile);
  // Steps run back to back without waiting; just the state after the last one is drawn.
  for (int i = 0; i < frames; ++i) Step(scene, beforeStep, static_cast<float>(kStep));
  renderer.Draw(scene, window->viewport());
  AdCard(scene).Paint(window->viewport(), renderer);
  return window->SavePng(pngPath, error);
}

}  // namespace frontend
