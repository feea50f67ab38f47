#pragma once
#include "frontend/art/ScenePainter.h"
#include "frontend/art/Viewport.h"

#include <glm/glm.hpp>

namespace engine {
class LocalAds;
class Scene;
}  // namespace engine

namespace frontend {

// The local ad service's full-screen card, painted over the game by every front end while an ad
// shows (the game's scene stands still meanwhile): a countdown, and on a rewarded video a
// "close" button that ends it early, with no reward. Nothing shows when the scene's ad service
// is another one.
class AdCard {
 public:
  // The close button, in design pixels.
  static constexpr PixelRect kClose{560.0f, 40.0f, 130.0f, 64.0f};

  explicit AdCard(engine::Scene& scene) : scene_(scene) {}

  bool showing() const;
  // A press at a design point. While the card shows every press is the card's (true): on the
  // close button of a rewarded video it ends the video; nothing of it reaches the game.
  bool Press(glm::vec2 design);
  // Over the frame already drawn into the viewport.
  void Paint(const Viewport& viewport, DrawTarget& target) const;

 private:
  engine::LocalAds* ads() const;
  engine::Scene& scene_;
};

}  // namespace frontend
