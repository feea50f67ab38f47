/*
 * Checks that three records of static game state can be put back to the values the program starts
 * with. One helper states the expected values; the test runs it before touching anything,
 * overwrites a sample of fields and table entries in each record, calls the three resets and runs
 * the helper again. The state is shared by the whole process, so the first pass holds only if
 * tests that ran earlier have put back what they changed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/core/UltilG.h"

namespace game {
namespace {

// Uses EXPECT rather than ASSERT throughout, so one run reports each field that differs instead of
// stopping at the first.
void ExpectFreshStart() {
  using GV = GameVariables;
  using PP = PlayerProperties;
  EXPECT_EQ(GV::Stage, 1);
  EXPECT_EQ(GV::Wave, 1);
  EXPECT_EQ(GV::TutorialIndex, 1);
  EXPECT_EQ(GV::Gold, 0);
  EXPECT_EQ(GV::Jewel, 0);
  EXPECT_EQ(GV::Diamond, 0);
  EXPECT_EQ(GV::MaxBossUnlockHero, 1);
  EXPECT_EQ(GV::UnlockIndex, 0);
  EXPECT_TRUE(std::all_of(GV::Unlocks.begin(), GV::Unlocks.end(), [](int u) { return u == -1; }));
  EXPECT_EQ(GV::VipProperty, (std::array<float, 5>{1, 0, 1, 1, 1}));
  EXPECT_EQ(GV::Achivement, (std::array<double, 9>{10, 10, 10, 1000, 1000, 1000, 10, 100, 10}));
  EXPECT_EQ(GV::Sticker[0], 21);
  EXPECT_EQ(GV::Sticker[30], 14);
  EXPECT_EQ(GV::Sticker[32], 7);
  EXPECT_EQ(GV::BossFight, 3);
  EXPECT_EQ(GV::NormalTime, 10800);
  EXPECT_EQ(GV::SpecialTime, 21600);
  EXPECT_EQ(GV::Audio, 1);
  EXPECT_EQ(GV::IncreaseGoldPercent, 1.0f);
  EXPECT_EQ(GV::ChestGoldPercentage, 1.0f);
  EXPECT_EQ(GV::AutoRewardGold, 1.0f);
  EXPECT_EQ(GV::AutoTime, (std::array<int, 3>{0, 0, 0}));
  EXPECT_TRUE(GV::DayOfWeek.empty());

  EXPECT_FALSE(PP::isAuto);
  EXPECT_EQ(PP::PlayerLevel, 1);
  EXPECT_EQ(PP::PlayerSkinPercentage, (std::array<float, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(PP::PlayerSkinProperty, (std::array<int, 6>{10, 5, 5, 20, 5, 5}));
  // The empty braces value-initialise the array, so this demands six zeros.
  EXPECT_EQ(PP::PlayerSkinUnlock, (std::array<int, 6>{}));
  EXPECT_EQ(PP::PlayerDamagePercent, 1.0f);
  EXPECT_EQ(PP::PlayerDamagePercentDPS, 0.0f);
  EXPECT_EQ(PP::PlayerCritPercent, 1.0f);
  EXPECT_EQ(PP::PlayerDamageCritPercent, 1.0f);

  using HP = HeroProperties;
  EXPECT_EQ(HP::HeroLevel, (std::array<int, 30>{}));
  EXPECT_EQ(HP::HeroArmyRank[29], 1);
  EXPECT_EQ(HP::HeroDamage[0], 5.0);
  EXPECT_EQ(HP::HeroDamagePercent[17], 1.0f);
  EXPECT_EQ(HP::HeroAttackSpeed, 1.0f);
  EXPECT_EQ(HP::HeroDamagePercentOnBoss, 1.0f);
  EXPECT_EQ(HP::HeroID[29], 29);
}

TEST(Defaults, FreshStartAndResetRestoreEveryRecord) {
  ExpectFreshStart();  // as the program starts

  GameVariables::Stage = 40;
  GameVariables::Unlocks[3] = 1;
  GameVariables::VipProperty[1] = 2;
  GameVariables::DayOfWeek = "Monday";
  GameVariables::Sticker[0] = 99;
  PlayerProperties::PlayerSkinPercentage[2] = 3;
  PlayerProperties::isAuto = true;
  HeroProperties::HeroLevel[4] = 100;
  HeroProperties::HeroDamagePercent[17] = 9;
  // The helper does not look at this entry or the next two, which is why they get their own checks
  // after the reset.
  HeroProperties::Name[0] = "x";
  HeroProperties::HeroSkillProperty[0][0][2] = 1;
  HeroProperties::HeroBaseCost[28] = 0;

  GameVariables::ResetToDefaults();
  PlayerProperties::ResetToDefaults();
  HeroProperties::ResetToDefaults();
  ExpectFreshStart();
  EXPECT_EQ(HeroProperties::Name[0], "Zeus");
  EXPECT_EQ(HeroProperties::HeroSkillProperty[0][0][2], 50.0f);
  EXPECT_EQ(HeroProperties::HeroBaseCost[28], UltilG::WW * 3.14);
}

}  // namespace
}  // namespace game
