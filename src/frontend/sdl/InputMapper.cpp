/*
 * Translates one SDL event at a time into engine input or a change in the application's state,
 * with positions converted to design coordinates. Presses are remembered per mouse button and per
 * finger, so a release, or a finger's move, counts only after a press that was accepted. Quit
 * tells the caller to end its loop; other events return Handled, even when ignored.
 */
#include "frontend/sdl/InputMapper.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace frontend {

glm::vec2 InputMapper::ToDesign(glm::vec2 p, const Viewport& v, glm::vec2 ratio) const {
  return v.ToDesign(p * ratio);
}

void InputMapper::Pause(bool on) {
  // Minimising can bring a focus loss as well, so the scene is told just when the state changes.
  if (paused_ == on) return;
  paused_ = on;
  scene_.ApplicationPause(on);
}

InputMapper::Result InputMapper::Handle(const SDL_Event& e, const Viewport& v, glm::vec2 ratio) {
  engine::Input& input = engine::Input::Of(scene_);
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      scene_.ApplicationQuit();
      return Result::Quit;
    case SDL_APP_WILLENTERBACKGROUND: Pause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Pause(false); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          scene_.ApplicationQuit();
          return Result::Quit;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: Pause(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: Pause(false); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      // Repeats are skipped, so a held key is one press.
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) input.InjectBackKey();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (b < 0) break;
      const glm::vec2 p = ToDesign({e.button.x, e.button.y}, v, ratio);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (down && !v.Contains(p)) break;
      // A release without an accepted press is dropped, such as after a press in the bars or one
      // the ad card took. A drag that ends in the bars still releases.
      if (!down && !mouseDownInside_[b]) break;
      mouseDownInside_[b] = down;
      input.InjectMouse(b, down, p);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL reverses the sign when the direction is flipped; this undoes it, so 1.5 becomes -1.5.
      const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
      input.InjectScroll(notches);
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) input.InjectMouseMove(ToDesign({e.motion.x, e.motion.y}, v, ratio));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window: 0.5 on an output 1440 wide is pixel 720.
      const glm::vec2 p = v.ToDesign(glm::vec2{e.tfinger.x, e.tfinger.y} * v.output);
      if (e.type == SDL_FINGERDOWN) {
        if (!v.Contains(p)) break;
        input.InjectTouch(fingers_.Slot(e.tfinger.fingerId, true), engine::TouchPhase::Began, p);
        break;
      }
      const int slot = fingers_.Slot(e.tfinger.fingerId, false);
      if (slot < 0) break;  // began in the bars, or never seen
      if (e.type == SDL_FINGERMOTION) {
        input.InjectTouch(slot, engine::TouchPhase::Moved, p);
      } else {
        // Sent before Lift, while the slot still belongs to this finger.
        input.InjectTouch(slot, engine::TouchPhase::Ended, p);
        fingers_.Lift(slot);
      }
      break;
    }
    default: break;
  }
  return Result::Handled;
}

}  // namespace frontend
