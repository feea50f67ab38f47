#pragma once
// The tapping character: turns a tap on the battlefield (or the robot's cadence) into an attack
// on the standing enemy, rolls for critical hits and runs the six active skills.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class Enemy;

class Player : public engine::Component {
 public:
  static constexpr float kAutoAttackInterval = 0.1f;  // seconds between robot attacks
  static constexpr int kCloneAttacks = 260;

  // The standing enemy; set by the battle controller at every spawn. Every Player hits it.
  static inline engine::ObjectRef<Enemy> EnemyScript;

  std::optional<engine::Template> PlayerClone;
  std::optional<engine::Template> BuffLevel;
  engine::ObjectRef<> BuffBlue, BuffRed, BuffYellow;
  std::optional<engine::Template> TapEffect;
  std::optional<engine::Template> AirBlade;
  engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;  // found at Awake when unset
  // Closes the tutorial talk box; set by whoever owns the box.
  std::function<void()> talkshow;
  // The clone attacks only from its skill routine, never on taps.
  bool handlesTaps = true;

  std::array<bool, 6> SkillActive{};
  static inline const std::array<std::string, 5> AnimationName{"dung im", "attack_1", "attack_2", "attack_3",
                                                               "attack_4"};
  std::string currentAnimationName;
  int indexAnimation = 1;
  float timeAttack = 0;

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

  static double GetDamagePlayer();
  // A roll r in 0..99 is critical when r <= 2 x skill-3 multiplier x crit factor, in float.
  static bool IsCriticalRoll(int r);
  static double GetDamagePercentDPS();
  // The same from the hired heroes' base damage summed (HiredHeroSums), for who has it at hand.
  static double DamagePercentDPS(double hiredDamage);
  void Attack(double mDamage);

  engine::Routine Buff_Level();
  engine::Routine Skin_1();
  engine::Routine Skin_2();
  engine::Routine Skin_3();
  engine::Routine Skin_4();
  engine::Routine Skin_5();
  engine::Routine Skin_6();
  void PlaySkin1() { StartRoutine(Skin_1()); }
  void PlaySkin2() { StartRoutine(Skin_2()); }
  void PlaySkin3() { StartRoutine(Skin_3()); }
  void PlaySkin4() { StartRoutine(Skin_4()); }
  void PlaySkin5() { StartRoutine(Skin_5()); }
  void PlaySkin6() { StartRoutine(Skin_6()); }

  void onAnimationEvent(const std::string& eventName);
  void AnimationComplete(const std::string& clipName);

  // Counts for tests and the simulator.
  int attacks() const { return attacks_; }
  int criticalHits() const { return criticals_; }
  static inline int TotalCriticalHits = 0;

 private:
  void StrikeFromInput();
  void RollAndAttack();
  engine::Routine TimedBuff(int skill, engine::ObjectRef<> aura);
  int attacks_ = 0;
  int criticals_ = 0;
};

}  // namespace game
