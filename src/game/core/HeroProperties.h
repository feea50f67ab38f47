#pragma once
// The 30 heroes: roster, progress, balance formulas and skill tables. A hero is addressed by its
// id 0..29; an id outside that range reads as nothing (0 damage, empty text) and changes nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/core/WriteCountedTable.h"

namespace game {

namespace detail {
template <class T, std::size_t N>
constexpr std::array<T, N> Filled(T v) {
  std::array<T, N> a{};
  a.fill(v);
  return a;
}
template <std::size_t N>
constexpr std::array<int, N> Iota() {
  std::array<int, N> a{};
  for (std::size_t i = 0; i < N; ++i) a[i] = static_cast<int>(i);
  return a;
}
}  // namespace detail

struct HeroProperties {
  static constexpr int kHeroCount = 30;
  static constexpr int kSkillSlots = 8;
  // One skill entry: code, unlock level, value.
  using SkillEntry = std::array<float, 3>;
  using SkillTable = std::array<std::array<SkillEntry, kSkillSlots>, kHeroCount>;

 private:
  // Declared before the fields, whose initialisers call them.
  static std::array<std::string, kHeroCount> DefaultName();
  static std::array<std::string, 5> DefaultIconFrame();
  static std::array<std::string, kHeroCount> DefaultHeroName();
  static std::array<std::string, kHeroCount> DefaultSoulName();
  static std::array<std::string, kHeroCount> DefaultItemName();
  static std::array<double, kHeroCount> DefaultHeroBaseCost();
  static SkillTable DefaultSkillTable();

 public:

  static inline std::array<std::string, kHeroCount> Name = DefaultName();
  static inline std::array<std::string, 5> IconFrame = DefaultIconFrame();  // by army rank - 1
  static inline std::array<std::string, kHeroCount> HeroName = DefaultHeroName();
  static inline std::array<std::string, kHeroCount> SoulName = DefaultSoulName();
  static inline std::array<std::string, kHeroCount> ItemName = DefaultItemName();
  static inline std::array<int, kHeroCount> HeroID = detail::Iota<kHeroCount>();
  static inline WriteCountedTable<int, kHeroCount> HeroUnlock{};
  static inline std::array<int, kHeroCount> HeroLevel{};  // 0 = never bought, up to 999
  static inline WriteCountedTable<int, kHeroCount> HeroSoul{};
  static inline WriteCountedTable<int, kHeroCount> HeroItem{};  // each item adds 0.5 to the factor
  static inline WriteCountedTable<int, kHeroCount> HeroArmyRank{detail::Filled<int, kHeroCount>(1)};
  static inline WriteCountedTable<int, kHeroCount> HeroStarArmyRank{};  // -1 while a rank-up is pending
  static inline WriteCountedTable<float, kHeroCount> HeroArmyRankDamage{};
  static inline float HeroAttackSpeed = 1.0f;
  static inline std::array<double, kHeroCount> HeroBaseCost = DefaultHeroBaseCost();
  static inline WriteCountedTable<double, kHeroCount> HeroDamage{detail::Filled<double, kHeroCount>(5.0)};
  static inline WriteCountedTable<double, kHeroCount> HeroPrice{};
  static inline WriteCountedTable<float, kHeroCount> HeroDamagePercent{detail::Filled<float, kHeroCount>(1.0f)};
  static inline float HeroDamagePercentOnBoss = 1.0f;
  static inline SkillTable HeroSkillProperty = DefaultSkillTable();

  static void ResetToDefaults();

  // The nine tables above that count their changes (what a hero row shows): their changes
  // together, which stand still while none of them moved; and, for what wrote them through
  // `raw` (a load), a move of every count.
  static std::uint64_t CountedChanges() {
    std::uint64_t n = 0;
    ForEachCounted([&n](const auto& table) { n += table.changes(); });
    return n;
  }
  static void CountedRewritten() {
    ForEachCounted([](auto& table) { table.Rewritten(); });
  }
  template <class F>
  static void ForEachCounted(F&& f) {
    f(HeroUnlock);
    f(HeroSoul);
    f(HeroItem);
    f(HeroArmyRank);
    f(HeroStarArmyRank);
    f(HeroArmyRankDamage);
    f(HeroDamage);
    f(HeroPrice);
    f(HeroDamagePercent);
  }

  static constexpr bool IsHero(int hero) { return hero >= 0 && hero < kHeroCount; }

  // Damage of one hit at a level, before factors.
  static double DamageAtLevel(int hero, int level);
  // Gold price of going from a level to the next.
  static double PriceAtLevel(int hero, int level);
  // HeroDamage and HeroPrice from the hero's current level; always both.
  static void RefreshDamageAndPrice(int hero);
  // One hit with every factor: HeroDamage times (percent + rank damage + items / 2). Inline:
  // every hero hit and shot asks for it, and the hired heroes' sums for each hero when the tables change.
  static double GetDamageOfHero(int hero) {
    if (!IsHero(hero)) return 0.0;
    const auto h = static_cast<std::size_t>(hero);
    // 64-bit product: an item count read from a bad save must not overflow.
    const float items = static_cast<float>(static_cast<std::int64_t>(HeroItem[h]) * 50) / 100.0f;
    const float f = (HeroDamagePercent[h] + HeroArmyRankDamage[h]) + items;
    return HeroDamage[h] * static_cast<double>(f);
  }

  // An entry is reached once the level is at least its unlock level.
  static bool IsSkillReached(int hero, int slot);
  // Applies one slot if reached; returns whether it was applied. Applying again adds again.
  static bool ApplySkill(int hero, int slot);
  // Applies every reached slot, in slot order.
  static void ApplyReachedSkills(int hero);
  // The effect of one skill code; unknown codes change nothing.
  static void ApplySkillEffect(int hero, float code, float value);

  static const std::string& SkillName(int hero, int slot);
  static std::string SkillDescription(int hero, int slot);
  static std::string SkillDescription(float code, float value);

};

}  // namespace game
