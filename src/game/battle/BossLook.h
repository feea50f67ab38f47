#pragma once
// How an enemy dresses when it stands as the tenth wave's boss or as a special fight's boss:
// its own sprite and a larger size, so a player sees at once that this fight is different.
// The battle controller sends kBoss or kSpecialBoss to the enemy it spawns; an enemy without
// this component ignores them.
#include <string>

#include "platform/scene/Component.h"

namespace game {

class BossLook : public engine::Component {
 public:
  static constexpr const char* kBoss = "DressAsBoss";
  static constexpr const char* kSpecialBoss = "DressAsSpecialBoss";

  std::string bossSprite, specialSprite;
  float scale = 1.25f;

  void Awake() override;

 private:
  void Dress(const std::string& sprite);
};

}  // namespace game
