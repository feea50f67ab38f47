/*
 * Pays a soul to its hero after a short rest on the ground. Awake fills in the body and the
 * message template, Start picks the sprite and launches Run, and Run throws the soul out, waits,
 * announces and pays. IsSoul is the other way out: it cancels the routine before the payment.
 */
#include "game/battle/Soul.h"

#include "game/battle/PickupEffects.h"
#include "game/battle/SoulMessage.h"
#include "game/core/EventManager.h"
#include "game/core/HeroProperties.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"

namespace game {

void Soul::Awake() {
  if (!Rigid2D) Rigid2D = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!SoulMessage.build) {
    if (const engine::Template* t = scene().templates().Find("SoulMessage")) SoulMessage = *t;
  }
}

void Soul::Start() {
  // One template serves every hero: it wears the soul of the hero it carries.
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
      sprite && HeroProperties::IsHero(ID)) {
    sprite->sprite = HeroProperties::SoulName[static_cast<std::size_t>(ID)];
  }
  StartRoutine(Run());
}

engine::Routine Soul::Run() {
  PickupEffects::ThrowOut(scene(), Rigid2D);
  co_await engine::Wait(PickupEffects::Random(scene()).Range(1.0f, 3.0f));

  // Set even for an invalid ID, so paid() means that the wait is over or was cancelled, not that
  // HeroSoul grew.
  paid_ = true;
  if (!HeroProperties::IsHero(ID)) {  // no such hero: nothing to pay, nothing to announce
    scene().Destroy(gameObject());
    co_return;
  }
  const auto i = static_cast<std::size_t>(ID);
  if (SoulMessage.build) {
    const engine::GameObject* anchor = Target.get();
    // An anchor at (2, 1) puts the message at (1, 3).
    const glm::vec3 at = (anchor ? anchor->transform().position() : transform().position()) +
                         glm::vec3(-1.0f, 2.0f, 0.0f);
    engine::GameObject& message = scene().Instantiate(SoulMessage, at);
    if (auto* m = message.GetComponent<game::SoulMessage>()) {
      m->SpriteName = HeroProperties::SoulName[i];
      m->SoulName = HeroProperties::Name[i];
      m->SoulNumber = Number;
    }
  }
  HeroProperties::HeroSoul[i] += Number;
  // Fired after the addition so that listeners can read the new count.
  EventManager::FireIncreaseSoulListener();
  scene().Destroy(gameObject());
}

void Soul::IsSoul() {
  // IsHero comes first because it guards the array index; 10 souls pass, 9 do not.
  const bool enough = HeroProperties::IsHero(ID) && HeroProperties::HeroSoul[static_cast<std::size_t>(ID)] > 9;
  EventManager::FireIsSoulListener(enough);
  paid_ = true;  // taken away: the waiting payout must not run any more
  StopAllRoutines();
  scene().Destroy(gameObject());
}

}  // namespace game
