#include "game/core/HiredHeroSums.h"

#include <array>
#include <cstring>

#include "game/core/HeroProperties.h"

namespace game {

namespace {

using HP = HeroProperties;
constexpr std::size_t kHeroes = HP::kHeroCount;

struct Sums {
  std::array<int, kHeroes> unlock{}, item{};
  std::array<float, kHeroes> percent{}, rankDamage{};
  std::array<double, kHeroes> damage{};
  double hits = 0;
  double damageSum = 0;
  bool valid = false;
};

template <class T>
bool Same(const T& kept, const T& now) {
  return std::memcmp(kept.data(), now.data(), sizeof kept) == 0;
}

const Sums& Current() {
  static Sums s;
  if (s.valid && Same(s.unlock, HP::HeroUnlock) && Same(s.damage, HP::HeroDamage) && Same(s.item, HP::HeroItem) &&
      Same(s.percent, HP::HeroDamagePercent) && Same(s.rankDamage, HP::HeroArmyRankDamage))
    return s;
  s.unlock = HP::HeroUnlock;
  s.item = HP::HeroItem;
  s.percent = HP::HeroDamagePercent;
  s.rankDamage = HP::HeroArmyRankDamage;
  s.damage = HP::HeroDamage;
  s.hits = 0;
  s.damageSum = 0;
  for (int h = 0; h < HP::kHeroCount; ++h) {
    if (HP::HeroUnlock[static_cast<std::size_t>(h)] == 0) continue;
    s.hits += HP::GetDamageOfHero(h);
    s.damageSum += HP::HeroDamage[static_cast<std::size_t>(h)];
  }
  s.valid = true;
  return s;
}

}  // namespace

double HiredHeroSums::Hits() { return Current().hits; }

double HiredHeroSums::Damage() { return Current().damageSum; }

}  // namespace game
