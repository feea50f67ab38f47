/*
 * Compares the sums kept by HiredHeroSums with sums worked out afresh from the hero tables. Each
 * step changes one or more tables, then asks for both sums, so the next step always starts with a
 * kept result that could have gone stale. The steps build on each other and cannot be reordered
 * freely.
 */
#include "game/core/HiredHeroSums.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/core/HeroProperties.h"

namespace game {
namespace {

using HP = HeroProperties;

// Adds in ascending hero order. The comparison is exact, and doubles added in another order may
// round differently.
double HitsByWalking() {
  double sum = 0;
  for (int h = 0; h < HP::kHeroCount; ++h)
    if (HP::HeroUnlock[static_cast<std::size_t>(h)] != 0) sum += HP::GetDamageOfHero(h);
  return sum;
}

double DamageByWalking() {
  double sum = 0;
  for (std::size_t h = 0; h < HP::HeroUnlock.size(); ++h)
    if (HP::HeroUnlock[h] != 0) sum += HP::HeroDamage[h];
  return sum;
}

// The sums are kept between asks; each table they read, written by anyone, must show at once.
TEST(HiredHeroSums, FollowEveryTableTheyReadAsItChanges) {
  HP::ResetToDefaults();
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"nobody hired", [] {}},
      {"a hero hired", [] { HP::HeroUnlock[3] = 1; }},
      {"another, further on", [] { HP::HeroUnlock[17] = 1; }},
      {"a level bought", [] {
         HP::HeroLevel[3] = 40;
         HP::RefreshDamageAndPrice(3);
       }},
      {"items", [] { HP::HeroItem[17] = 7; }},
      {"a damage percent", [] { HP::HeroDamagePercent[3] += 0.25f; }},
      {"a rank's damage", [] { HP::HeroArmyRankDamage[17] = 1.5f; }},
      {"a locked hero's damage moves nothing", [] { HP::HeroDamage[5] = 1e9; }},
      {"the tables loaded whole", [] {
         HP::ResetToDefaults();
         HP::HeroUnlock[0] = 1;
       }},
      {"written whole through raw, as a load does", [] {
         // A write through raw goes past the change count, so CountedRewritten has to follow it;
         // otherwise the kept sum could still be served.
         HP::HeroDamage.raw[0] = 123.0;
         HP::CountedRewritten();
       }},
      {"changed and changed back", [] {
         HP::HeroItem[0] = 3;
         HP::HeroItem[0] = 0;
       }},
      {"a hero let go", [] { HP::HeroUnlock[0] = 0; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(HiredHeroSums::Now().hits, HitsByWalking());
    EXPECT_EQ(HiredHeroSums::Now().damage, DamageByWalking());
  }
  // The tables are static, so they are put back for the tests that follow.
  HP::ResetToDefaults();
}

}  // namespace
}  // namespace game
