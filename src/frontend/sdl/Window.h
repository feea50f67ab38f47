#pragma once
#include "frontend/art/Viewport.h"

#include <SDL.h>

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace frontend {

struct WindowOptions {
  std::string title = "Tenfold";
  int width = 0, height = 0;  // window size; 0 fits a 9:16 window to the display
  bool offscreen = false;     // SDL's offscreen driver and the software renderer (screenshots, tests)
  bool vsync = true;
};

// SDL, its text and image libraries, one portrait window and its renderer, opened together and
// closed together. Sharp on high-DPI screens: drawing happens in the output's own pixels.
class Window {
 public:
  // Nothing, with the reason in `error`, when there is no display or SDL refuses.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  // Whether a window on a real screen can be opened, without opening one.
  static bool DisplayAvailable(std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The design screen fitted into the drawable pixels as they are now.
  Viewport viewport() const;
  // Output pixels per window coordinate.
  glm::vec2 pixelRatio() const;
  // Writes what was last drawn to a PNG; false with the reason in `error`.
  bool SavePng(const std::string& path, std::string* error) const;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool ttf_ = false, img_ = false;
};

}  // namespace frontend
