/*
 * Drives one hero's fight as a chain of clips and callbacks. A self-renewing timer starts the
 * attack clip, that clip's "attack" event launches the projectile or lands the blow, and the
 * clip's end counts the attack and brings up the ultimate icon at the threshold. HeroUltimate
 * raises _bUltimate so the timer cannot replace the ulti clip, and AnimationComplete lowers it
 * again and restarts the count. Damage, price and rank badge follow the listeners subscribed while
 * the hero is enabled.
 */
#include "game/features/AudioController.h"
#include "game/battle/Hero.h"

#include "game/battle/Enemy.h"
#include "game/battle/ProjectileUltimate.h"
#include "game/battle/Projectile.h"
#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
const std::string kAttack = "attack";
const std::string kUlti = "ulti";
const std::string kIdle = "dung im";

size_t Index(int hero) { return static_cast<size_t>(hero); }
}  // namespace

Hero::Hero() {
  // Start and HeroAttack schedule by this same string, so a rename has to reach all three places.
  Message("HeroAttack", [this] { HeroAttack(); });
  Message("HeroUltimate", [this] { HeroUltimate(); });
}

void Hero::Awake() {
  if (HeroProperties::IsHero(TypeOfHero)) HeroProperties::RefreshDamageAndPrice(TypeOfHero);
  IncreaseHeroSkillProperty(TypeOfHero);
  SetRankOfHero();
}

// Each subscription here needs its match in OnDisable, or the static listeners would keep calling
// a hero that is disabled or gone.
void Hero::OnEnable() {
  EventManager::HeroLevelUpListener.Subscribe(this, &Hero::OnHeroLevelUpListener);
  EventManager::HeroArmyRankListener.Subscribe(this, &Hero::OnHeroArmyRankListener);
  EventManager::HeroSkillUnlockListener.Subscribe(this, &Hero::OnHeroSkillUnlockListener);
}

void Hero::OnDisable() {
  EventManager::HeroLevelUpListener.Unsubscribe(this, &Hero::OnHeroLevelUpListener);
  EventManager::HeroArmyRankListener.Unsubscribe(this, &Hero::OnHeroArmyRankListener);
  EventManager::HeroSkillUnlockListener.Unsubscribe(this, &Hero::OnHeroSkillUnlockListener);
}

void Hero::Start() {
  if (auto* anim = skeletonAnimation.get()) {
    anim->onEvent = [this](const std::string& e) { onAnimationEvent(e); };
    anim->onComplete = [this](const std::string& clip) { AnimationComplete(clip); };
    // An animation that is already playing is left alone; idle only fills an empty track.
    if (anim->currentAnimation().empty()) anim->SetAnimation(0, kIdle, true);
  }
  // The first delay leaves out the skill factor; the later ones, set in HeroAttack, include it.
  Invoke("HeroAttack", AttackDelay(false));
}

// Speeds multiply and divide the base delay: attack speed 2 with a factor of 1.25 gives 5 / 2.5 =
// 2 seconds. Slot 3 is the multiplier that Player's skill 4 raises.
float Hero::AttackDelay(bool withSkillFactor) {
  float speed = HeroProperties::HeroAttackSpeed;
  if (withSkillFactor) speed *= PlayerProperties::PlayerSkinPercentage[3];
  return kBaseAttackDelay / speed;
}

void Hero::HeroAttack() {
  if (!_bUltimate)
    if (auto* anim = skeletonAnimation.get()) anim->SetAnimation(0, kAttack, false);
  // Rearmed even during an ultimate, so the cadence goes on and only the clip is skipped. The
  // delay is worked out anew each time, so a speed change counts from the next scheduling, not for
  // a wait already running.
  Invoke("HeroAttack", AttackDelay(true));
}

void Hero::onAnimationEvent(const std::string& eventName) {
  if (eventName != kAttack) return;
  auto* anim = skeletonAnimation.get();
  if (!anim) return;
  // Both clips raise the event under the same name, "attack", so the clip now playing decides
  // whether this is a plain blow or the ultimate.
  const std::string playing{anim->currentAnimation()};
  if (playing == kAttack) {
    EventHeroAttack();
  } else if (playing == kUlti) {
    StartRoutine(EventHeroUltimate());
  }
}

Enemy* Hero::StandingEnemy(engine::GameObject* anchor) {
  if (!anchor) return nullptr;
  // A hit effect or a dying enemy may sit under the anchor too; only a live enemy counts.
  for (engine::GameObject* child : anchor->children())
    if (!child->pendingDestroy())
      if (Enemy* e = child->GetComponent<Enemy>(); e && !e->isDead()) return e;
  return nullptr;
}

double Hero::GetDamageOfHero() const { return HeroProperties::GetDamageOfHero(TypeOfHero); }

void Hero::EventHeroAttack() {
  if (Projectile) {
    engine::GameObject* launch = StartAttack.get();
    const glm::vec3 from = launch ? launch->transform().position() : transform().position();
    engine::GameObject& shot = scene().Instantiate(*Projectile, from, 0.0f);
    // The shot receives the hero's id and the anchor rather than a particular enemy, and no damage
    // is dealt here. The direct hit below is for heroes without a projectile.
    if (auto* p = shot.GetComponent<game::Projectile>()) {
      p->TypeOfProjectile = TypeOfHero;
      p->Attack = StartAttack;
      p->target = TransformEnemy;
    }
    return;
  }
  if (Enemy* enemy = StandingEnemy(TransformEnemy.get())) enemy->EnemyHit(2, GetDamageOfHero());
}

void Hero::AnimationComplete(const std::string& clipName) {
  if (clipName == kAttack) {
    ++_iCountAttack;
  } else if (clipName == kUlti) {
    // Zeroed before the threshold check further down, so the end of the ultimate does not bring
    // the icon straight back.
    _iCountAttack = 0;
    _bUltimate = false;
  }
  // The idle pose loops; re-setting it while it plays would restart it every loop.
  if (auto* anim = skeletonAnimation.get(); anim && (clipName != kIdle || anim->currentAnimation() != kIdle))
    anim->SetAnimation(0, kIdle, true);

  engine::GameObject* icon = IconUltimate.get();
  // Step 7 of the tutorial needs 2 finished attacks instead of 20 and moves the icon to the
  // Tutorial layer. The check runs at the end of any clip, idle included, so an icon hidden while
  // the count is still high enough is shown again.
  if (GameVariables::TutorialIndex == 7) {
    if (_iCountAttack >= kTutorialAttacksForUltimate) {
      EventManager::FireOpenTutorialListener();
      if (icon) {
        icon->SetActive(true);
        icon->layer = engine::Layers::Tutorial;
      }
    }
  } else if (_iCountAttack >= kAttacksForUltimate && icon) {
    icon->SetActive(true);
  }
}

void Hero::HeroUltimate() {
  _bUltimate = true;
  // Set to loop, but AnimationComplete swaps in idle when the clip first completes, so it plays
  // through once.
  if (auto* anim = skeletonAnimation.get()) anim->SetAnimation(0, kUlti, true);
  PlayVoice();
}

void Hero::PlayVoice() {
  if (TypeOfHero >= 0 && TypeOfHero < static_cast<int>(AudioController::voice_skill.size()))
    AudioController::Play(AudioController::voice_skill[static_cast<std::size_t>(TypeOfHero)]);
}

void Hero::OnHeroLevelUpListener(int) {
  if (HeroProperties::IsHero(TypeOfHero)) HeroProperties::RefreshDamageAndPrice(TypeOfHero);
}

void Hero::OnHeroArmyRankListener() { SetRankOfHero(); }

void Hero::OnHeroSkillUnlockListener(int, int) {}

void Hero::SetRankOfHero() {
  if (!HeroProperties::IsHero(TypeOfHero)) return;
  const int rank = HeroProperties::HeroArmyRank[Index(TypeOfHero)];
  // Rank 1 passes and switches all four badges off; a rank outside 1 to 5 leaves them as they
  // were.
  if (rank < 1 || rank > 5) return;
  auto show = [](const engine::ObjectRef<>& badge, bool on) {
    if (engine::GameObject* b = badge.get()) b->SetActive(on);
  };
  show(BlueRank, rank == 3);
  show(GreenRank, rank == 2);
  show(PurpleRank, rank == 4);
  show(OrangeRank, rank == 5);
}

void Hero::IncreaseHeroSkillProperty(int typeOfHero) { HeroProperties::ApplyReachedSkills(typeOfHero); }

// Ends hero 2's dive: strikes whichever enemy stands at the anchor on landing, then puts the hero
// back where the dive began.
void Hero::OnComplete4Callback(glm::vec3 position) {
  if (Enemy* enemy = StandingEnemy(TransformEnemy.get())) enemy->EnemyHit(2, PlainDamageTwice());
  transform().SetPosition(position);
}

// Doubles the raw HeroDamage entry rather than GetDamageOfHero, so 50 in the table strikes for
// 100. An id that is no hero yields 0, which also keeps the array index in range.
double Hero::PlainDamageTwice() const {
  return HeroProperties::IsHero(TypeOfHero) ? HeroProperties::HeroDamage[Index(TypeOfHero)] * 2 : 0.0;
}

void Hero::StrikeStanding(double damage) const {
  if (Enemy* enemy = StandingEnemy(TransformEnemy.get())) enemy->EnemyHit(2, damage);
}

// Runs as a routine because ids 8 and 24 pause between spawns. The anchor's position is read once,
// so every spawn of one ultimate is laid out around the same point even if the anchor moves
// meanwhile.
engine::Routine Hero::EventHeroUltimate() {
  engine::GameObject* anchor = TransformEnemy.get();
  if (!anchor) co_return;  // not placed yet: nothing to aim at
  const glm::vec3 a = anchor->transform().position();
  const int id = TypeOfHero;

  if (!ProjectileUltimate) {
    if (id == 2) {
      const glm::vec3 p = transform().position();
      // Up one unit, over to the right, then down on the anchor in 1.5 seconds. The start position
      // is captured by value because this routine has ended long before the path completes.
      engine::Tweens::Path(gameObject(), {p + glm::vec3(0, 1, 0), p + glm::vec3(1, 0, 0), a}, 1.5f,
                           engine::PathType::Linear, engine::PathMode::TopDown2D)
          .SetEase(engine::Ease::InQuad)
          .OnComplete([this, p] { OnComplete4Callback(p); });
    } else if (IsDirectStriker(id)) {
      StrikeStanding(GetDamageOfHero() * 2);
    }
    co_return;
  }

  const engine::Template& tpl = *ProjectileUltimate;
  engine::Scene& s = scene();
  // Hands the hero's id and target to the spawned object and returns its component, or nullptr
  // when it has none, so a caller setting more fields must check.
  auto aim = [&](engine::GameObject& obj) {
    if (auto* u = obj.GetComponent<game::ProjectileUltimate>()) {
      u->TypeOfProjectile = id;
      u->TargetTransform = TransformEnemy;
      return u;
    }
    return static_cast<game::ProjectileUltimate*>(nullptr);
  };
  switch (id) {
    case 0:
      aim(s.Instantiate(tpl, a + glm::vec3(0, 2, 0), 0.0f));
      break;
    case 1: {
      // Keeps the rotation the template gives itself.
      engine::GameObject& obj = s.Instantiate(tpl);
      obj.transform().SetPosition(transform().position() + glm::vec3(0, 3, 0));
      aim(obj);
      break;
    }
    case 6:
    case 13:
      // The object is only a one-second effect and gets no target; the damage is dealt at once by
      // the strike below.
      s.Destroy(s.Instantiate(tpl, a, 0.0f), 1.0);
      StrikeStanding(PlainDamageTwice());
      break;
    case 8:
      // Three shards, 0.25 seconds apart, start 2, 4 and 6 units right of the anchor and 6 above
      // it, with x offsets of 0, 1 and 2.
      for (int k = 1; k <= 3; ++k) {
        // The anchor may be gone by the time the next shard falls.
        if (!TransformEnemy) co_return;
        if (auto* u = aim(s.Instantiate(tpl, a + glm::vec3(2.0f * k, 6, 0), -5.0f)))
          u->V3_Offset = glm::vec3(k - 1, 0.1f, 0);
        co_await engine::Wait(0.25);
      }
      break;
    case 11:
      aim(s.Instantiate(tpl, transform().position(), 0.0f));
      break;
    case 12: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 27:
    case 28: {
      engine::GameObject* launch = StartAttack.get();
      aim(s.Instantiate(tpl, launch ? launch->transform().position() : transform().position(), 0.0f));
      break;
    }
    case 24:
      // Same pattern as id 8, but the x positions are -1, 0 and 1 around the anchor and the gap is
      // 0.15 seconds.
      for (int k = -1; k <= 1; ++k) {
        if (!TransformEnemy) co_return;
        aim(s.Instantiate(tpl, a + glm::vec3(k, 6, 0), 0.0f));
        co_await engine::Wait(0.15);
      }
      break;
    case 25:
      for (int k = -1; k <= 1; ++k) {
        engine::GameObject& obj = s.Instantiate(tpl, a + glm::vec3(k, 0.25f, 0), 0.0f);
        aim(obj);
        s.Destroy(obj, 1.0);
      }
      // Outside the loop, so this direct strike is made once and not for each of the three
      // objects.
      StrikeStanding(PlainDamageTwice());
      break;
    default:
      break;
  }
}

// Consulted only when the hero has no ultimate template. Ids 17 and 25 also have cases in the
// switch above, which take over when a template is set.
bool Hero::IsDirectStriker(int id) {
  switch (id) {
    case 3: case 4: case 5: case 7: case 9: case 10: case 17: case 23: case 25: case 29:
      return true;
    default:
      return false;
  }
}


}  // namespace game
