#pragma once
// Removes an effect's object once its particles have played.
// unplaced: the game's effects are drawn sprites that remove themselves (content/TimedDestroy.h).
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace game {

class DestroyParticles : public engine::Component {
 public:
  double duration = 1.0;  // seconds the particle effect lasts
  void Start() override { scene().Destroy(gameObject(), duration); }
};

}  // namespace game
