/*
 * Moves one piece of an ultimate and decides when it deals damage. Start leaves type 0 to its
 * frame animation, which may strike several times, and hands the other types to StartFlight, where
 * a tween carries the flying ones to the target. A flight ends on contact with an enemy or when
 * its tween completes, and done_ lets just the first of the two act. TypeOfProjectile and
 * TargetTransform must be set before Start runs, since it depends on them.
 */
#include "game/battle/ProjectileUltimate.h"

#include "game/battle/Enemy.h"
#include "game/battle/Hero.h"
#include "game/core/HeroProperties.h"
#include "platform/anim/FrameAnimation.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

using engine::Ease;
using engine::PathMode;
using engine::PathType;
using engine::Tweens;

// Types listed here strike on arrival without needing a contact; the others deal damage only in
// OnTriggerEnter2D or, for type 0, on frame events.
ProjectileUltimate::EndHit ProjectileUltimate::EndOfFlightHit(int type) {
  switch (type) {
    case 1:
    case 21:
      return EndHit::Full;
    case 8:
    case 24:
      return EndHit::OneThird;
    default:
      return EndHit::None;
  }
}

double ProjectileUltimate::DoubleDamage() const { return 2 * HeroProperties::GetDamageOfHero(TypeOfProjectile); }

void ProjectileUltimate::HitStanding(double damage) {
  if (Enemy* enemy = Hero::StandingEnemy(TargetTransform.get())) enemy->EnemyHit(2, damage);
}

void ProjectileUltimate::Start() {
  if (TypeOfProjectile == 0) {
    // No flight: the animation strikes on each of its frame events.
    if (auto* anim = gameObject().GetComponent<engine::FrameAnimation>()) {
      anim->onFrameEvent = [this](const std::string&) {
        // A contact may already have ended the piece while its animation still sends events.
        if (!done_) HitStanding(DoubleDamage());
      };
      anim->Play();
      scene().Destroy(gameObject(), anim->length());
    }
    return;
  }
  StartFlight();
}

void ProjectileUltimate::StartFlight() {
  engine::GameObject& self = gameObject();
  engine::GameObject* goal = TargetTransform.get();
  const int type = TypeOfProjectile;
  // Types left out, such as 17 or 23, get no tween and no timed removal here; a contact can still
  // end them.
  const bool flies = type == 1 || type == 8 || (type >= 11 && type <= 16) || (type >= 18 && type <= 22) ||
                     type == 24 || type == 25 || type == 27 || type == 28;
  if (!flies) return;  // stays where it was spawned
  if (!goal) {
    // Aimed at nothing (an effect whose owner set no target): stay put instead of flying to the origin.
    return;
  }
  const glm::vec3 own = transform().position();
  const glm::vec3 t = goal->transform().position();
  auto done = [this] { OnCompleteCallback(); };

  switch (type) {
    case 1:
      // The first point lies two units below the spawn, so the piece dips before it heads for the
      // target.
      Tweens::Path(self, {own - glm::vec3(0, 2, 0), t}, 1.0f, PathType::Linear, PathMode::TopDown2D, 10)
          .SetEase(Ease::InQuad)
          .OnComplete(done);
      scene().Destroy(self, 10.0);
      break;
    case 8:
      Tweens::Move(self, t + V3_Offset, 0.8f).SetEase(Ease::Linear).OnComplete(done);
      // Later than the 0.8 second move, so OnCompleteCallback can run before this removal.
      scene().Destroy(self, 0.9);
      break;
    case 11:
    case 12:
    case 13: case 14: case 15: case 16: case 18: case 19: case 25: case 27: {
      const PathMode mode = (type == 11 || type == 12) ? PathMode::Sidescroller2D : PathMode::TopDown2D;
      // The raised midpoint bends the flight into an arc: from (0, 0) to (4, 2) it passes through
      // (2, 1.75).
      Tweens::Path(self, {(own + t) / 2.0f + glm::vec3(0, 0.75f, 0), t}, 1.0f, PathType::CatmullRom, mode, 10)
          .SetLookAt(0.01f)
          .SetEase(Ease::InQuad)
          .OnComplete(done);
      break;
    }
    case 20:
    case 22:
    case 28:
      Tweens::Move(self, t, 0.75f).SetEase(Ease::Linear).OnComplete(done);
      break;
    case 21:
      Tweens::LocalMoveX(self, t.x, 0.75f).SetEase(Ease::Linear).OnComplete(done);
      break;
    case 24:
      Tweens::LocalMoveY(self, t.y, 0.8f).SetEase(Ease::InQuad).OnComplete(done);
      break;
    default:
      break;
  }
}

void ProjectileUltimate::OnCompleteCallback() {
  if (done_) return;
  done_ = true;
  const EndHit hit = EndOfFlightHit(TypeOfProjectile);
  if (TypeOfProjectile == 8) {
    if (const engine::Template* fx = scene().templates().Find(kShardEffect)) {
      engine::GameObject& effect = scene().Instantiate(*fx, transform().position() - glm::vec3(0, 0.25f, 0), 0.0f);
      scene().Destroy(effect, 1.0);
    }
  }
  if (hit == EndHit::Full) HitStanding(DoubleDamage());
  // With a hero damage of 30 the doubled value is 60, so this hit deals 20.
  if (hit == EndHit::OneThird) HitStanding(DoubleDamage() / 3);
  scene().Destroy(gameObject());
}

void ProjectileUltimate::OnTriggerEnter2D(engine::GameObject& other) {
  if (done_ || other.tag != "Enemy") return;
  done_ = true;
  Tweens::Kill(gameObject());
  if (Enemy* enemy = other.GetComponent<Enemy>()) enemy->EnemyHit(2, DoubleDamage());
  scene().Destroy(gameObject());
}

}  // namespace game
