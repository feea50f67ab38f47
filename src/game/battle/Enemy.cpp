#include "game/battle/Enemy.h"

#include <algorithm>

#include "game/battle/HP.h"
#include "game/battle/PickupEffects.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"

namespace game {

void Enemy::Awake() {
  if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void Enemy::Start() {
  if (auto* anim = skeletonAnimation.get())
    anim->onComplete = [this](const std::string& clip) { AnimationComplete(clip); };
}

void Enemy::AnimationComplete(const std::string& clipName) {
  auto* anim = skeletonAnimation.get();
  // The idle clip loops by itself; restarting it each loop would only stutter.
  if (anim && !(clipName == kIdleAnimation && anim->looping())) anim->SetAnimation(0, kIdleAnimation, true);
}

void Enemy::Init(double hp) { fMaxHp = fCurrentHp = hp; }

void Enemy::EnemyHit(int typehp, double damage) {
  // A projectile, a hero and the clone may all land in the frame of the death.
  if (dead_) return;
  if (auto* anim = skeletonAnimation.get()) anim->SetAnimation(0, kHitAnimation, false);
  if (typehp >= 0 && typehp < int(DamageTaken.size()) && damage > 0 && fCurrentHp > 0)
    DamageTaken[typehp] += std::min(damage, fCurrentHp);
  fCurrentHp -= damage;
  if (!(fCurrentHp > 0)) {
    Killed();
    return;
  }
  Hited(damage);
  const std::string* name = typehp == 1 ? &HP_1 : typehp == 2 ? &HP_2 : nullptr;
  if (!name) return;
  const engine::Template* t = scene().templates().Find(*name);
  if (!t) return;
  const float r = PickupEffects::Random(scene()).Range(-0.3f, 0.3f);
  engine::GameObject& number = scene().Instantiate(*t, transform().position() + glm::vec3(r, 1.0f, 0.0f));
  if (auto* hp = number.GetComponent<HP>()) hp->fHP = damage;
}

void Enemy::Hited(double doubleParams) { OnHited.Fire(doubleParams); }

void Enemy::Killed() {
  if (dead_) return;
  dead_ = true;
  OnKilled.Fire(TypeOfEnemy);
  // Only this enemy: the scene's first "Enemy" may already be the replacement.
  if (!gameObject().pendingDestroy()) scene().Destroy(gameObject());
}

}  // namespace game
