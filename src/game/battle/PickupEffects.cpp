/*
 * Gives pick-ups a random push at spawn.
 */
#include "game/battle/PickupEffects.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"

namespace game {

// The scene must already have its random service set.
engine::Random& PickupEffects::Random(engine::Scene& scene) { return *scene.services().random; }

// The random point's length scales the push, from 0 up to 500.
void PickupEffects::ThrowOut(engine::Scene& scene, engine::Rigidbody2D* body) {
  if (!body) return;
  body->AddForce(Random(scene).InsideUnitCircle() * kThrowForce, engine::ForceMode::Force);
}

}  // namespace game
