/*
 * Keeps the tapping character's state in static fields, so the whole program shares one character.
 * Startup values come from the initialisers and later resets from ResetToDefaults, so a new field
 * needs both.
 */
#pragma once
// The tapping character: level, damage, price and the six active skills.
#include <array>

namespace game {

struct PlayerProperties {
  static constexpr std::array<int, 6> kDefaultSkinProperty{10, 5, 5, 20, 5, 5};

  static inline bool isAuto = false;
  static inline double PlayerLevel = 1;
  static inline double PlayerDamage = 0;
  static inline double PlayerPrice = 0;
  static inline std::array<int, 6> PlayerSkinUnlock{};
  static inline std::array<int, 6> PlayerSkinLevel{};
  static inline std::array<int, 6> PlayerSkinProperty = kDefaultSkinProperty;  // percent
  static inline std::array<int, 6> PlayerSkinTime{};  // cooldown seconds left
  // All six are written out because entries left out would become 0, not 1.
  static inline std::array<float, 6> PlayerSkinPercentage{1, 1, 1, 1, 1, 1};
  static inline float PlayerCritPercent = 1.0f;
  static inline float PlayerDamagePercent = 1.0f;
  static inline float PlayerDamagePercentDPS = 0.0f;
  static inline float PlayerDamageCritPercent = 1.0f;

  static void ResetToDefaults();
};

}  // namespace game
