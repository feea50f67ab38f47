#pragma once
// A piece of a hero's ultimate: moves in its hero's own way and deals double damage on contact
// or, for some heroes, where its flight ends.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/glm.hpp>

namespace game {

class ProjectileUltimate : public engine::Component {
 public:
  static constexpr const char* kShardEffect = "BingnvUltimate_2";

  int TypeOfProjectile = 0;
  engine::ObjectRef<> TargetTransform;  // the enemy anchor
  glm::vec3 V3_Offset{0.0f};            // extra offset of the landing point (falling shards)

  void Start() override;
  void OnTriggerEnter2D(engine::GameObject& other) override;
  void OnCompleteCallback();

  // What the end of a flight does, by owner.
  enum class EndHit { None, Full, OneThird };
  static EndHit EndOfFlightHit(int type);

 private:
  void StartFlight();
  void HitStanding(double damage);
  double DoubleDamage() const;
  bool done_ = false;
};

}  // namespace game
