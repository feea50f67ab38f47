#pragma once
#include "frontend/sdl/TextCache.h"
#include "frontend/art/Viewport.h"

#include <SDL.h>

#include <glm/glm.hpp>

namespace engine {
class LocalAds;
class Scene;
}  // namespace engine

namespace frontend {

// The local ad service's full-screen card, drawn over the game while an ad shows (the game's
// scene stands still meanwhile): a countdown, and on a rewarded video a "close" button that
// ends it early, with no reward. Nothing shows when the scene's ad service is another one.
class AdCard {
 public:
  // The close button, in design pixels.
  static constexpr SDL_FRect kClose{560.0f, 40.0f, 130.0f, 64.0f};

  explicit AdCard(engine::Scene& scene);

  bool showing() const;
  // While the card shows it takes presses, moves and keys, so none reaches the game behind it;
  // releases go on, so a press held from before ends there. True when the event was the card's.
  bool Handle(const SDL_Event& e, const Viewport& v, glm::vec2 pixelRatio);
  // Over the frame already drawn into the viewport.
  void Draw(SDL_Renderer* renderer, TextCache& text, const Viewport& v) const;

 private:
  engine::LocalAds* ads() const;
  void PressAt(glm::vec2 design);
  engine::Scene& scene_;
};

}  // namespace frontend
