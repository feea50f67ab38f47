#pragma once
// One hero figure on the battlefield: attacks on its own timer, fires its ultimate when the
// player taps the icon, and keeps its damage, price and rank badge current.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace engine {
class SkeletonAnimation;
}

namespace game {

class Enemy;

class Hero : public engine::Component {
 public:
  static constexpr int kAttacksForUltimate = 20;
  static constexpr int kTutorialAttacksForUltimate = 2;  // the icon shows after this many in step 7
  static constexpr float kBaseAttackDelay = 5.0f;        // seconds at attack speed 1

  Hero();

  int TypeOfHero = 0;
  engine::ObjectRef<> TransformEnemy;  // the enemy anchor; set by the placement right after creation
  engine::ObjectRef<> StartAttack;     // launch point of projectiles
  engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;
  engine::ObjectRef<> IconUltimate;
  std::optional<engine::Template> Projectile;          // none for a melee hero
  std::optional<engine::Template> ProjectileUltimate;  // none when the ultimate strikes by itself
  engine::ObjectRef<> BlueRank, GreenRank, PurpleRank, OrangeRank;

  int _iCountAttack = 0;
  bool _bUltimate = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void HeroAttack();
  void onAnimationEvent(const std::string& eventName);
  void EventHeroAttack();
  engine::Routine EventHeroUltimate();
  void AnimationComplete(const std::string& clipName);
  void HeroUltimate();
  void OnHeroLevelUpListener(int HeroID);
  void OnHeroArmyRankListener();
  void OnHeroSkillUnlockListener(int HeroID, int IDSkill);
  void SetRankOfHero();
  double GetDamageOfHero() const;
  void IncreaseHeroSkillProperty(int typeOfHero);
  void OnComplete4Callback(glm::vec3 position);

  // Delay until the next attack, in single precision as the cadence is defined.
  static float AttackDelay(bool withSkillFactor);
  // The enemy standing on an anchor: its first live child that is an enemy, or nullptr.
  static Enemy* StandingEnemy(engine::GameObject* anchor);

 private:
  static bool IsDirectStriker(int id);
  void PlayVoice();
  double PlainDamageTwice() const;
  void StrikeStanding(double damage) const;
};

}  // namespace game
