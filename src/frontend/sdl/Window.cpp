/*
 * Brings up SDL video, the text and image libraries, a window and its renderer, and takes them
 * down again in reverse. Open sets its hints before InitVideo, because SDL reads the driver choice
 * while starting, and creates the Window object once video is running. From then on an early
 * return lets the destructor undo whatever part was finished. The size queries ask SDL at each
 * call, so a resize needs no bookkeeping here.
 */
#include "frontend/sdl/Window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace frontend {

namespace {
void Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + SDL_GetError();
}
// Starts SDL's video; with `needScreen`, refuses a driver that has no screen behind it: with no
// display SDL falls back on its offscreen driver by itself, a window nobody sees. A driver asked
// for by name (SDL_VIDEODRIVER) is taken as it is.
bool InitVideo(bool needScreen, std::string* error) {
#ifdef __linux__
  // Nothing to show a window on: say so before SDL's probing prints its own complaints.
  if (needScreen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    if (error) *error = "no display available: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Fail(error, "no display available");
    return false;
  }
  if (!needScreen) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool screenless = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  // A driver without a screen passes if it was asked for by name; otherwise the start is undone,
  // so a false result leaves no video reference behind.
  if (screenless && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (error) *error = "no display available";
    return false;
  }
  return true;
}

}  // namespace

bool Window::DisplayAvailable(std::string* error) {
  if (!InitVideo(true, error)) return false;
  // SDL counts subsystem starts, so this gives back just the one taken above and leaves a window
  // that is already open running.
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return true;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string* error) {
  if (o.offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Plain memory framebuffer: no GL library loaded behind the software renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Android's back button then arrives as a key event instead of leaving the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (!InitVideo(!o.offscreen, error)) return nullptr;
  // The destructor quits video unconditionally, so the object may exist only after InitVideo has
  // succeeded.
  std::unique_ptr<Window> w(new Window());
  w->ttf_ = TTF_WasInit() || TTF_Init() == 0;
  w->img_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;

  int width = o.width, height = o.height;
  // If either side is unset, both are derived: 1040 usable pixels give a height of 936 and a width
  // of 526. The height is capped at 1280, and stays 800 when offscreen or when the display reports
  // no useful bounds.
  if (width <= 0 || height <= 0) {
    height = 800;
    SDL_Rect usable;
    if (!o.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200)
      height = std::min(1280, usable.h * 9 / 10);
    width = height * 9 / 16;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.offscreen) flags |= SDL_WINDOW_HIDDEN;
  w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!w->window_) {
    Fail(error, "no window");
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 180, 320);
  Uint32 rflags = o.offscreen ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (o.vsync && !o.offscreen) rflags |= SDL_RENDERER_PRESENTVSYNC;
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, rflags);
  // Where no accelerated renderer can be made, a software one still lets the game run, without the
  // vsync flag.
  if (!w->renderer_ && !o.offscreen) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    Fail(error, "no renderer");
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  return w;
}

Window::~Window() {
  // The renderer draws into the window, so it goes first; the libraries and video follow once
  // nothing made with them is left here.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (img_) IMG_Quit();
  if (ttf_) TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Viewport Window::viewport() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Viewport::Fit({static_cast<float>(w), static_cast<float>(h)});
}

glm::vec2 Window::pixelRatio() const {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  // A window without a size would divide by zero, so it counts as 1:1. Otherwise 1080 output
  // pixels over 540 window units give 2.
  if (ww <= 0 || wh <= 0) return {1, 1};
  return {static_cast<float>(ow) / ww, static_cast<float>(oh) / wh};
}

bool Window::SavePng(const std::string& path, std::string* error) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    Fail(error, "no memory for the picture");
    return false;
  }
  // SDL leaves the back buffer undefined after a present, so the picture is dependable when taken
  // between drawing and presenting.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  if (!ok) Fail(error, "cannot read the frame");
  if (ok && IMG_SavePNG(s, path.c_str()) != 0) {
    ok = false;
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
  }
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace frontend
