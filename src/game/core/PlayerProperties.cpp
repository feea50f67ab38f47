/*
 * Puts the tapping character back to its starting state by assigning every field again, with the
 * same values as the header's initialisers.
 */
#include "game/core/PlayerProperties.h"

namespace game {

void PlayerProperties::ResetToDefaults() {
  isAuto = false;
  PlayerLevel = 1;
  PlayerDamage = 0;
  PlayerPrice = 0;
  PlayerSkinUnlock = {};
  PlayerSkinLevel = {};
  PlayerSkinProperty = kDefaultSkinProperty;
  PlayerSkinTime = {};
  PlayerSkinPercentage = {1, 1, 1, 1, 1, 1};
  PlayerCritPercent = 1.0f;
  PlayerDamagePercent = 1.0f;
  PlayerDamagePercentDPS = 0.0f;
  PlayerDamageCritPercent = 1.0f;
}

}  // namespace game
