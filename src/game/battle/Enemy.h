#pragma once
// The one foe standing at the enemy anchor: takes hits, shows a floating number for every hit
// it survives and reports each surviving hit and its death through two events.
#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Signal.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class Enemy : public engine::Component {
 public:
  using EnemyHited = void(double fParams);
  using EnemyKilled = void(int ifParams);

  static constexpr const char* kTag = "Enemy";
  static constexpr const char* kHitAnimation = "bi danh";
  static constexpr const char* kIdleAnimation = "binh thuong";

  int TypeOfEnemy = 1;  // 0 = chest
  engine::Signal<EnemyHited> OnHited;
  engine::Signal<EnemyKilled> OnKilled;
  engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;  // found at Awake when unset
  std::string HP_1 = "HP";  // template name of the number for taps
  std::string HP_2 = "HP";  // template name of the number for heroes and projectiles
  double fMaxHp = 0;
  double fCurrentHp = 0;
  // Health taken off enemies by hit kind (1 taps, 2 heroes and their shots), for reports.
  static inline std::array<double, 3> DamageTaken{};

  void Awake() override;
  void Start() override;

  void Init(double hp);
  // typehp 1 = the tapping character, 2 = a hero or a projectile; other kinds show no number.
  void EnemyHit(int typehp, double damage);
  void Hited(double doubleParams);
  void Killed();
  // Dead enemies ignore every later hit, so one death is reported once.
  bool isDead() const { return dead_; }

 private:
  void AnimationComplete(const std::string& clipName);
  bool dead_ = false;
};

}  // namespace game
