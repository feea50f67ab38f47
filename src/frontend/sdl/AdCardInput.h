#pragma once
#include "frontend/art/AdCard.h"
#include "frontend/art/Viewport.h"

#include <SDL.h>

#include <glm/glm.hpp>

namespace frontend {

// SDL's events for the ad card: while it shows it takes presses, moves, keys and the wheel, so
// none reaches the game behind it; releases go on, so a press held from before ends there.
class AdCardInput {
 public:
  explicit AdCardInput(engine::Scene& scene) : card_(scene) {}

  // True when the event was the card's. `pixelRatio`: output pixels per window coordinate.
  bool Handle(const SDL_Event& e, const Viewport& v, glm::vec2 pixelRatio);

 private:
  AdCard card_;
};

}  // namespace frontend
