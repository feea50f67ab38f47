#include "game/core/HiredHeroSums.h"

#include <cstdint>

#include "game/core/HeroProperties.h"

namespace game {

namespace {

using HP = HeroProperties;

struct Kept {
  HiredHeroSums sums;
  std::uint64_t changes = 0;  // the hero tables' write count the sums were made at
  bool valid = false;
};

}  // namespace

const HiredHeroSums& HiredHeroSums::Now() {
  static Kept s;
  // Nothing written since: one compare. A write that changed a table back sums it again, which
  // costs a walk of thirty heroes, no more than comparing copies of the tables would.
  const std::uint64_t changes = HP::CountedChanges();
  if (s.valid && changes == s.changes) return s.sums;
  s.changes = changes;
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
