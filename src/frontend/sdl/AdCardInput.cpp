/*
 * Turns left clicks and finger touches into presses on the ad card, in design coordinates, while
 * it shows.
 */
#include "frontend/sdl/AdCardInput.h"

namespace frontend {

bool AdCardInput::Handle(const SDL_Event& e, const Viewport& v, glm::vec2 pixelRatio) {
  if (!card_.showing()) return false;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        card_.Press(v.ToDesign(glm::vec2{e.button.x, e.button.y} * pixelRatio));
      return true;
    case SDL_FINGERDOWN:
      // SDL gives finger positions as fractions from 0 to 1, so the output size scales them, not
      // pixelRatio.
      card_.Press(v.ToDesign(glm::vec2{e.tfinger.x, e.tfinger.y} * v.output));
      return true;
    case SDL_MOUSEMOTION:
    case SDL_FINGERMOTION:
    case SDL_KEYDOWN:
    case SDL_MOUSEWHEEL: return true;
    default: return false;
  }
}

}  // namespace frontend
