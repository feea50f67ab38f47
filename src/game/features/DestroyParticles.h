#pragma once
// Removes an effect's object once its particles have played.
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace game {

class DestroyParticles : public engine::Component {
 public:
  double duration = 1.0;  // seconds the particle effect lasts
  void Start() override { scene().Destroy(gameObject(), duration); }
};

}  // namespace game
