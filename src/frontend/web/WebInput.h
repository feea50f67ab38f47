#pragma once
#include "frontend/art/FingerSlots.h"
#include "frontend/art/Viewport.h"

#include <glm/glm.hpp>


namespace engine {
class Scene;
}

namespace frontend::web {

// Turns the page's events into the engine's input and the game's life: fingers and the mouse on
// the canvas become presses in design pixels (a press in the letterbox bars is dropped), the
// wheel scrolls the lists, Escape is the back key, the page hidden (another tab, the phone's home screen) pauses and shown
// again resumes, and leaving the page pauses too, so the game saves and stamps its leaving.
// Touches are taken as touches only: the browser's copies of them as mouse events are not made.
class WebInput {
 public:
  explicit WebInput(engine::Scene& scene);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // The canvas's letterboxed design area and its device pixels per CSS pixel, for this frame.
  void SetView(const Viewport& viewport, float pixelRatio) {
    viewport_ = viewport;
    pixelRatio_ = pixelRatio;
  }
  bool paused() const { return paused_; }

  // What the event callbacks call (public for them; the page calls nothing else).
  void Touch(int identifier, int phase, glm::vec2 cssPx);
  void Mouse(int button, bool down, glm::vec2 cssPx);
  void MouseMove(glm::vec2 cssPx);
  void Wheel(float notchesDown, glm::vec2 cssPx);
  void BackKey();
  void Pause(bool on);

 private:
  bool ToDesign(glm::vec2 cssPx, glm::vec2* design) const;

  engine::Scene& scene_;
  Viewport viewport_;
  float pixelRatio_ = 1;
  FingerSlots fingers_;
  bool mouseDownInside_[3] = {false, false, false};
  bool paused_ = false;
};

}  // namespace frontend::web
