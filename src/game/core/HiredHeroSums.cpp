#include "game/core/HiredHeroSums.h"

#include <array>
#include <cstdint>

#include "game/core/Bitwise.h"
#include "game/core/HeroProperties.h"

namespace game {

namespace {

using HP = HeroProperties;
constexpr std::size_t kHeroes = HP::kHeroCount;

// The sums and the tables they were made of.
struct Kept {
  std::array<int, kHeroes> unlock{}, item{};
  std::array<float, kHeroes> percent{}, rankDamage{};
  std::array<double, kHeroes> damage{};
  HiredHeroSums sums;
  std::uint64_t changes = 0;  // the tables' write count when they were compared last
  bool valid = false;
};

}  // namespace

const HiredHeroSums& HiredHeroSums::Now() {
  using bitwise::Same;
  static Kept s;
  // Nothing written since the last look: one compare instead of the five tables.
  const std::uint64_t changes = HP::CountedChanges();
  if (s.valid && changes == s.changes) return s.sums;
  s.changes = changes;
  if (s.valid && Same(s.unlock, HP::HeroUnlock.raw) && Same(s.damage, HP::HeroDamage.raw) &&
      Same(s.item, HP::HeroItem.raw) && Same(s.percent, HP::HeroDamagePercent.raw) &&
      Same(s.rankDamage, HP::HeroArmyRankDamage.raw))
    return s.sums;
  s.unlock = HP::HeroUnlock.raw;
  s.item = HP::HeroItem.raw;
  s.percent = HP::HeroDamagePercent.raw;
  s.rankDamage = HP::HeroArmyRankDamage.raw;
  s.damage = HP::HeroDamage.raw;
  s.sums = {};
  for (int h = 0; h < HP::kHeroCount; ++h) {
    if (HP::HeroUnlock[static_cast<std::size_t>(h)] == 0) continue;
    s.sums.hits += HP::GetDamageOfHero(h);
    s.sums.damage += HP::HeroDamage[static_cast<std::size_t>(h)];
  }
  s.valid = true;
  return s.sums;
}

}  // namespace game
