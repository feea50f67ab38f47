/*
 * Steps and draws the scene from one callback that the browser calls for every animation frame.
 * Each call refits the canvas, hands the new viewport to the input, turns the elapsed time into
 * whole 1/60 s steps, then paints the scene and the ad card over it. One heap-held Loop carries
 * the state between calls.
 */
#include "frontend/web/WebFrontEnd.h"

#include "frontend/art/AdCard.h"
#include "frontend/art/FixedStep.h"
#include "frontend/web/WebBridge.h"
#include "frontend/web/WebInput.h"
#include "frontend/web/WebRenderer.h"
#include "platform/input/Cameras.h"
#include "platform/scene/Scene.h"
#include "platform/services/Native.h"
#include "platform/services/Services.h"

#include <emscripten.h>

#include <cstdlib>

namespace frontend::web {

namespace {

constexpr double kStep = 1.0 / 60.0;

struct Loop {
  engine::Scene* scene;
  WebHooks hooks;
  WebInput input;
  WebRenderer renderer;
  FixedStep clock{kStep};
  double last = NowSeconds();
  double frameMs = 0;  // a running average of what a frame costs
  bool quit = false;
  Loop(engine::Scene& s, WebHooks h) : scene(&s), hooks(std::move(h)), input(s) {}
};

void Frame(void* arg) {
  auto& loop = *static_cast<Loop*>(arg);
  if (loop.quit) return;
  const CanvasSize canvas = FitCanvas();
  const Viewport viewport = Viewport::Fit({static_cast<float>(canvas.width), static_cast<float>(canvas.height)});
  loop.input.SetView(viewport, canvas.pixelRatio);
  const double now = NowSeconds();
  const double elapsed = now - loop.last;
  // Moved on before the pause check, so time spent paused never reaches the next frame's elapsed.
  loop.last = now;
  if (loop.input.paused()) {
    loop.clock.Reset();
    return;
  }
  engine::Scene& scene = *loop.scene;
  // Zero steps is normal on a fast display; the frame is still drawn.
  for (int n = loop.clock.Advance(elapsed); n > 0; --n) {
    if (loop.hooks.beforeStep) loop.hooks.beforeStep(static_cast<float>(kStep));
    engine::Cameras::SetScreenSize(scene, Viewport::kDesign);
    scene.Step(static_cast<float>(kStep));
  }
  // A page cannot close itself: quitting saves, and the game stands still on its last frame.
  if (scene.hasServices() && scene.services().native && scene.services().native->QuitRequested()) {
    scene.ApplicationQuit();
    // This frame is still drawn below; later calls return at the top.
    loop.quit = true;
    ShowEnded();
  }
  loop.renderer.Draw(scene, viewport);
  AdCard(scene).Paint(viewport, loop.renderer);
  if (loop.hooks.afterFrame) loop.hooks.afterFrame();
  const double spent = (NowSeconds() - now) * 1000;
  // The first sample seeds the average; after that an average of 10 ms and a 30 ms frame give 9.5
  // + 1.5 = 11 ms.
  loop.frameMs = loop.frameMs == 0 ? spent : loop.frameMs * 0.95 + spent * 0.05;
  ReportFrameTime(loop.frameMs);
}

}  // namespace

void Run(engine::Scene& scene, WebHooks hooks) {
  engine::Cameras::SetScreenSize(scene, Viewport::kDesign);
  auto* loop = new Loop(scene, std::move(hooks));  // lives as long as the page
  // A rate of 0 follows the browser's animation frames; the final 1 makes the call not return.
  emscripten_set_main_loop_arg(Frame, loop, 0, 1);
  std::abort();  // not reached: the call above hands the page the loop
}

}  // namespace frontend::web
