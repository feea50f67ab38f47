#pragma once

namespace game {

// One reward item of a reward box.
struct ItemTemp {
  static constexpr int TypeHeroSoul = 1;
  static constexpr int TypeHeroItem = 2;
  static constexpr int TypeJewel = 3;
  static constexpr int TypeDiamond = 4;

  int ID = -1;  // hero or item index; -1 for a currency
  int Type = 0;
  int Number = 0;

  bool operator==(const ItemTemp&) const = default;
};

}  // namespace game
