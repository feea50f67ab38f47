#pragma once
// How an enemy dresses when it stands as the tenth wave's boss or as a special fight's boss:
// its own sprite and a larger size, so a player sees at once that this fight is different.
// The battle controller dresses the enemy it spawns so; an enemy without this component keeps
// its look.
#include <string_view>

#include "platform/scene/Component.h"

namespace game {

class BossLook : public engine::Component {
 public:
  // Names from the content's tables, which live as long as the program: an enemy is made at
  // every kill.
  std::string_view bossSprite, specialSprite;
  float scale = 1.25f;

  void DressAsBoss() { Dress(bossSprite); }
  void DressAsSpecialBoss() { Dress(specialSprite); }

 private:
  void Dress(std::string_view sprite);
};

}  // namespace game
