#pragma once
// The hero rows of one list, looked at together. Thirty rows asking every frame whether what
// they show moved cost more than the rest of the list; most frames nothing did. The list
// compares the hero tables (when their counts of changes moved) and the crystals with what they
// were at its last pass, and the gold with the band between the rows' prices, and asks only the
// rows that may have moved, in the order they joined; when only the crystals moved, a row
// checks the crystals alone. It lives on the rows' parent (a row without one is its own list),
// so it is enabled with them and updates just before them, where the rows updated themselves.
#include <array>
#include <cstdint>
#include <vector>

#include "game/core/HeroProperties.h"
#include "platform/scene/Component.h"

namespace game {

class UIHero;

class UIHeroList : public engine::Component {
 public:
  // The list a row joins: its parent's (made on first use), or one on the row's own object.
  static UIHeroList& Of(UIHero& row);

  void Join(UIHero& row);  // once, from its Awake
  void Leave(UIHero& row);
  // The row is asked at the next pass (or later in this one): its own state changed.
  void Ask(UIHero& row);

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void OnHeroArmyRank();
  void OnHeroStarArmyRank();
  static constexpr std::size_t kHeroes = HeroProperties::kHeroCount;
  static_assert(kHeroes <= 32, "one bit a hero in heroesJoined_");
  // The per-hero amounts a row shows, as the last pass left them.
  struct Tables {
    std::array<int, kHeroes> unlock, soul, item, rank, star;
    std::array<float, kHeroes> percent, rankDamage;
    std::array<double, kHeroes> damage, price;
  };
  bool TablesMoved() const;
  bool HeroMoved(int hero) const;
  // Apart from Update, which most frames leaves at its first check.
  [[gnu::noinline]] void Pass();
  void Keep(double goldLow, double goldHigh);

  std::vector<UIHero*> rows_;  // each leaves in its OnDestroy
  Tables kept_{};
  std::uint64_t keptChanges_ = 0;  // HeroProperties::CountedChanges() when kept_ was last checked
  std::uint64_t diamondBits_ = 0;
  // While the gold stays in [goldLow_, goldHigh_), no row's "can afford" look went stale.
  double goldLow_ = 0, goldHigh_ = 0;
  bool keptValid_ = false;
  bool asked_ = false;      // some row waits to be asked
  std::uint32_t heroesJoined_ = 0;  // a bit a hero
  bool heroShared_ = false;         // two rows of one hero joined (not in the game's own list)
};

}  // namespace game
