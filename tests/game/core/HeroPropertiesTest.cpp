/*
 * Covers the hero tables and the arithmetic on them: damage and price by level, the damage of a
 * hit, skill effects and skill texts. The usual path is to set a level, refresh the stored damage
 * and price, apply the skills that level has reached and then ask for the hit. Skill effects add
 * to shared factors, some of them in the player and game records, so the order and number of calls
 * matter. Tests therefore start and end with a reset of all three records.
 */
#include "game/core/HeroProperties.h"

#include <gtest/gtest.h>

#include "game/core/GameVariables.h"
#include "game/core/PlayerProperties.h"
#include "game/core/UltilG.h"

namespace game {
namespace {

using HP = HeroProperties;

class HeroPropertiesTest : public testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }
  static void ResetAll() {
    // All three are needed: skill codes also raise factors held in GameVariables and
    // PlayerProperties.
    HP::ResetToDefaults();
    GameVariables::ResetToDefaults();
    PlayerProperties::ResetToDefaults();
  }
};

struct LevelCase {
  int hero;
  int level;
  double damage;
  double price;
};

TEST_F(HeroPropertiesTest, LevelDamageAndPriceMatchTheBalanceSheet) {
  // Price grows by 7.5 % a level from the base cost at level 1: hero 0 goes from 50 to 53.75.
  // Level 0 is one step below the base, hence the division by 1.075, and its damage is 0.
  const LevelCase cases[] = {
      {0, 1, 4.999999999999997, 50},
      {0, 2, 10.082424999999995, 53.75},
      {0, 10, 54.6800743475668, 95.86193312394005},
      {1, 1, 17.16749999999999, 175},
      {5, 1, 4134.185961799405, 68100},
      {7, 0, 0.0, UltilG::M * 2.36 / 1.075},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "hero " << c.hero << " level " << c.level);
    // Compared bit for bit, so even reordering the floating-point steps can fail. Level 1 of hero
    // 0 gives 4.999999999999997, not the plain 5 that the table starts with.
    EXPECT_EQ(HP::DamageAtLevel(c.hero, c.level), c.damage);
    EXPECT_EQ(HP::PriceAtLevel(c.hero, c.level), c.price);
    HP::HeroLevel[c.hero] = c.level;
    // The refresh works from the stored level, so the level has to be written first; both stored
    // results must equal the direct calculations.
    HP::RefreshDamageAndPrice(c.hero);
    EXPECT_EQ(HP::HeroDamage[c.hero], c.damage);
    EXPECT_EQ(HP::HeroPrice[c.hero], c.price);
  }
}

TEST_F(HeroPropertiesTest, BaseCostsAreTheStoredProducts) {
  EXPECT_EQ(HP::HeroBaseCost[4], 13300.0);
  EXPECT_EQ(HP::HeroBaseCost[25], UltilG::FF * 2.36);
  EXPECT_LT(HP::HeroBaseCost[25], HP::HeroBaseCost[24]);  // not monotonic, as designed
  EXPECT_EQ(HP::HeroBaseCost[29], 3.14e96);
}

TEST_F(HeroPropertiesTest, LevelTenHitWithOneItem) {
  HP::HeroLevel[0] = 10;
  HP::RefreshDamageAndPrice(0);
  HP::ApplyReachedSkills(0);
  EXPECT_EQ(HP::HeroDamagePercent[0], 1.5f);
  HP::HeroItem[0] = 1;
  // The factor here is 2, which fits 1.5 from the reached skill plus 0.5 for the item:
  // 54.6800743475668 * 2.
  EXPECT_EQ(HP::GetDamageOfHero(0), 109.3601486951336);
}

TEST_F(HeroPropertiesTest, HitUsesRankDamageAndTheInitialDamageBeforeRefresh) {
  EXPECT_EQ(HP::GetDamageOfHero(3), 5.0);  // HeroDamage keeps 5 until refreshed
  HP::HeroArmyRankDamage[3] = 0.25f;
  HP::HeroItem[3] = 3;
  // The same sum with three items: 1 + 3 * 0.5 + 0.25 of rank damage = 2.75, so the hit is 13.75.
  EXPECT_EQ(HP::GetDamageOfHero(3), 5.0 * 2.75);
  HP::HeroItem[3] = 2'000'000'000;  // a bad save must not overflow the product
  EXPECT_GT(HP::GetDamageOfHero(3), 0.0);
}

TEST_F(HeroPropertiesTest, EntryIsReachedAtExactlyItsLevel) {
  HP::HeroLevel[0] = 9;
  EXPECT_FALSE(HP::ApplySkill(0, 0));
  EXPECT_EQ(HP::HeroDamagePercent[0], 1.0f);
  HP::HeroLevel[0] = 10;
  // ApplySkill both reports whether the slot is reached and adds its bonus, so calling it merely
  // to ask would change the factors.
  EXPECT_TRUE(HP::ApplySkill(0, 0));
  EXPECT_FALSE(HP::ApplySkill(0, 1));  // slot 1 opens at 25
  EXPECT_EQ(HP::HeroDamagePercent[0], 1.5f);
}

TEST_F(HeroPropertiesTest, ApplyingAgainAddsAgain) {
  HP::HeroLevel[0] = 50;  // slots 0..2: own +50 %, own +100 %, all +10 %
  HP::ApplyReachedSkills(0);
  EXPECT_FLOAT_EQ(HP::HeroDamagePercent[0], 2.6f);
  EXPECT_FLOAT_EQ(HP::HeroDamagePercent[29], 1.1f);  // a locked hero gets "all" too
  HP::ApplyReachedSkills(0);
  // The second call adds the same 1.6 again, 2.6 to 4.2, since nothing records which slots were
  // applied. Callers need a reset before applying the reached skills anew.
  EXPECT_FLOAT_EQ(HP::HeroDamagePercent[0], 4.2f);
  EXPECT_FLOAT_EQ(HP::HeroDamagePercent[29], 1.2f);
}

TEST_F(HeroPropertiesTest, LastSlotAtLevel999AddsItsOwnBonus) {
  HP::HeroLevel[2] = 999;
  EXPECT_TRUE(HP::ApplySkill(2, 7));
  EXPECT_EQ(HP::HeroDamagePercent[2], 1.0f + 9999.0f / 100.0f);
}

TEST_F(HeroPropertiesTest, EachCodeRaisesItsFactor) {
  struct Case {
    float code;
    float value;
    // Each case watches a different factor, so the loop needs no reset between cases.
    const float* factor;
    // Percent codes add value / 100 to a factor that starts at 1, so 5 gives 1.05. Code 10 adds
    // its value as it is to a factor that starts at 0.
    float expected;
  };
  const Case cases[] = {
      {3, 5, &PlayerProperties::PlayerDamagePercent, 1.05f},
      {4, 2, &PlayerProperties::PlayerCritPercent, 1.02f},
      {5, 10, &GameVariables::IncreaseGoldPercent, 1.1f},
      {6, 7, &HP::HeroDamagePercentOnBoss, 1.07f},
      {7, 20, &HP::HeroAttackSpeed, 1.2f},
      {8, 30, &PlayerProperties::PlayerDamageCritPercent, 1.3f},
      {9, 25, &GameVariables::ChestGoldPercentage, 1.25f},
      {10, 0.4f, &PlayerProperties::PlayerDamagePercentDPS, 0.4f},  // not divided by 100
  };
  for (const Case& c : cases) {
    HP::ApplySkillEffect(0, c.code, c.value);
    EXPECT_EQ(*c.factor, c.expected) << "code " << c.code;
  }
  HP::ApplySkillEffect(0, 11, 50);  // unknown codes change nothing
  // The code is a float, so 1.5 must match no code at all rather than be cut down to a whole one.
  HP::ApplySkillEffect(0, 1.5f, 50);
  EXPECT_EQ(HP::HeroDamagePercent[0], 1.0f);
}

TEST_F(HeroPropertiesTest, SkillNamesAndDescriptions) {
  EXPECT_EQ(HP::SkillName(0, 0), "Arc Lightning");
  EXPECT_EQ(HP::SkillName(0, 7), "Thundergod's Wrath 2");
  EXPECT_EQ(HP::SkillName(10, 3), "Culling Blade");
  EXPECT_EQ(HP::SkillName(10, 4), "Berserker's Call 2");
  EXPECT_EQ(HP::SkillName(10, 7), "Berserker's Call 2");
  EXPECT_EQ(HP::SkillName(30, 0), "");

  EXPECT_EQ(HP::SkillDescription(0, 0), "Increase this hero's damage by 50%");
  EXPECT_EQ(HP::SkillDescription(0, 2), "Increase ALL damage by 10%");
  EXPECT_EQ(HP::SkillDescription(1, 3), "Increase tap damage by 0.4% of total DPS");
  EXPECT_EQ(HP::SkillDescription(0, 7), "Increase this hero's damage by 9999%");
  EXPECT_EQ(HP::SkillDescription(2, 4), "Increase treasure chest gold amount by 20%");
}

TEST_F(HeroPropertiesTest, UnknownHeroReadsAsNothing) {
  EXPECT_EQ(HP::DamageAtLevel(-1, 5), 0.0);
  EXPECT_EQ(HP::GetDamageOfHero(30), 0.0);
  EXPECT_FALSE(HP::ApplySkill(30, 0));
  EXPECT_FALSE(HP::ApplySkill(0, 8));
  // There is no result to compare for these two calls; the test passes if they return without
  // indexing outside the 30 heroes.
  HP::RefreshDamageAndPrice(99);
  HP::ApplyReachedSkills(-3);
}

}  // namespace
}  // namespace game
