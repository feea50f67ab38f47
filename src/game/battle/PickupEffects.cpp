#include "game/battle/PickupEffects.h"

#include "game/core/GameVariables.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/services/Audio.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"

namespace game {

engine::Random& PickupEffects::Random(engine::Scene& scene) { return *scene.services().random; }

void PickupEffects::PlayEffect(engine::Scene& scene, std::string_view name) {
  if (GameVariables::Audio != 1 || !scene.hasServices()) return;
  if (engine::Audio* audio = scene.services().audio) audio->PlaySound(name);
}

void PickupEffects::ThrowOut(engine::Scene& scene, engine::Rigidbody2D* body) {
  if (!body) return;
  body->AddForce(Random(scene).InsideUnitCircle() * kThrowForce, engine::ForceMode::Force);
}

}  // namespace game
