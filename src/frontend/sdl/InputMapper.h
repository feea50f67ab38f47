#pragma once
#include "frontend/art/FingerSlots.h"
#include "frontend/art/Viewport.h"

#include <SDL.h>

#include <glm/glm.hpp>


namespace engine {
class Scene;
}

namespace frontend {

// Turns SDL events into the engine's input and the application's life: mouse and fingers
// become injected presses in design pixels (a press in the letterbox bars is dropped), Escape
// and the Android back key are the back key, the wheel scrolls lists, closing is quitting, minimising or losing focus
// pauses and coming back resumes. Touches SDL also reports as mouse events are taken once, as
// touches.
class InputMapper {
 public:
  enum class Result { Handled, Quit };

  explicit InputMapper(engine::Scene& scene) : scene_(scene) {}

  // `pixelRatio`: output pixels per window coordinate (2 on a high-DPI screen).
  Result Handle(const SDL_Event& e, const Viewport& viewport, glm::vec2 pixelRatio);
  bool paused() const { return paused_; }

 private:
  glm::vec2 ToDesign(glm::vec2 windowPoint, const Viewport& v, glm::vec2 ratio) const;
  void Pause(bool on);

  engine::Scene& scene_;
  FingerSlots fingers_;
  bool mouseDownInside_[3] = {false, false, false};
  bool paused_ = false;
};

}  // namespace frontend
