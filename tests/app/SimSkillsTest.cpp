/*
 * Runs the skill presser for 2400 frames on a battle with two of six skills unlocked, and checks
 * that each of the two is pressed once and that waiting for them costs no diamonds.
 */
#include <gtest/gtest.h>

#include "app/SimSkills.h"
#include "game/battle/BattleFixture.h"

namespace game::testing {
namespace {

class SimSkillsTest : public BattleFixture {};

TEST_F(SimSkillsTest, PressesEachUnlockedSkillWhenReadyAndNeverPaysToHurry) {
  PlayerProperties::PlayerSkinUnlock = {1, 1, 0, 0, 0, 0};
  GameVariables::Jewel = 1000;
  Build();
  app::SimSkills skills(scene());
  for (int i = 0; i < 60 * 40; ++i) {
    skills.BeforeFrame();
    scene().Step(kFrame);
  }
  EXPECT_EQ(skills.pressesBySkill(), (std::array<long long, 6>{1, 1, 0, 0, 0, 0}));
  EXPECT_GT(PlayerProperties::PlayerSkinTime[0], 0);
  EXPECT_GE(GameVariables::Jewel, 1000) << "nothing was spent on an early end";
  EXPECT_FALSE(scene().Find("UI_NotEnough")) << "no early-end offer was opened";
}

}  // namespace
}  // namespace game::testing
