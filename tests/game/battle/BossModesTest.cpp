/*
 * Plays boss fights and special fights in the real battle scene by pressing its buttons and
 * stepping frames, then checks the controller, the static records and what is shown. ReachBoss
 * brings a test to a standing boss; the UIBoss buttons start a special fight, LeaveScp gives it
 * up, and LeaveBoss and FightBoss switch between endless mode and the boss. Records that shape the
 * start, such as the wave, must be set before Build, which already runs the first frame.
 */
#include "game/battle/StageBalance.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "game/battle/BattleFixture.h"

namespace game::testing {
namespace {

class BossModesTest : public BattleFixture {
 protected:
  bool Shown(const char* name) { return Obj(name).activeInHierarchy(); }
  // Returns what Click reports, which is not whether a fight began: with no fights left the press
  // still gives true, so tests look at isFight as well.
  bool Press(const char* name) { return Obj(name).GetComponent<engine::Button>()->Click(); }
  std::string BackgroundSprite() { return Obj("Background").GetComponent<engine::SpriteRenderer>()->sprite; }
  std::string TimeFont() { return Obj("UI_Time").GetComponent<engine::Label>()->font; }
  // Wave 9 cleared: the boss stands with its clock running.
  void ReachBoss() {
    GameVariables::Wave = 9;
    Build();
    KillAndStep();
    ASSERT_TRUE(gc->isBoss);
  }
};

TEST_F(BossModesTest, ASpecialFightWonPaysFiveSoulsAndReturnsToTheWave) {
  GameVariables::Wave = 3;
  Build();
  const std::string normalBackground = BackgroundSprite();
  ASSERT_TRUE(Press("UIBoss0"));
  EXPECT_TRUE(gc->isFight);
  EXPECT_EQ(GameVariables::BossFight, 2);
  EXPECT_EQ(GameVariables::BossIndex, 1);
  EXPECT_EQ(BackgroundSprite(), GameController::kSpecialFightBackground);
  EXPECT_EQ(enemy()->fMaxHp, StageBalance::SpecialFightHealth(5));
  EXPECT_FALSE(Shown("UI_Scene"));
  EXPECT_TRUE(Shown("LeaveScp"));
  EXPECT_FALSE(Shown("UI_FreezeTime"));
  Frames(1);
  // Gold is compared before and after the kill, so coins already lying about do not matter.
  const auto goldBefore = Coins(Coin::kGold).size();
  KillAndStep();
  EXPECT_FALSE(gc->isFight);
  EXPECT_EQ(GameVariables::Wave, 3);
  EXPECT_EQ(GameVariables::MonsterKilled, 0);
  EXPECT_EQ(BackgroundSprite(), normalBackground);
  EXPECT_TRUE(Shown("UI_Scene"));
  EXPECT_EQ(Coins(Coin::kGold).size(), goldBefore) << "a special fight pays souls only";
  ASSERT_EQ(Souls().size(), 5u);
  for (Soul* s : Souls()) EXPECT_EQ(s->ID, 1);
  // The souls are still in the air after the kill; the record rises only once they have landed.
  LandPickups();
  EXPECT_EQ(HeroProperties::HeroSoul[1], 5);
  EXPECT_FALSE(gc->IsInvoking("CountDownTimeBoss"));
}

TEST_F(BossModesTest, ASpecialFightLostOverABossRestartsThatBossWithOneFullClock) {
  ReachBoss();
  const double bossHp = enemy()->fMaxHp;
  Seconds(5);
  ASSERT_TRUE(Press("UIBoss1"));
  EXPECT_FALSE(Shown("UI_FreezeTime"));
  Seconds(3);
  // Three seconds off a clock of 30 leave 27. Had the boss's own countdown kept running beside it,
  // the time would have dropped twice as fast, to about 24.
  EXPECT_NEAR(gc->TimeBoss, 27.0, 0.15) << "the fight's clock runs alone";
  // With the 3 seconds before, this makes 31, so the fight runs out about a second before the
  // checks and the boss's new clock has lost only that second.
  Seconds(28);
  EXPECT_FALSE(gc->isFight);
  EXPECT_TRUE(gc->isBoss);
  EXPECT_NE(scene().Find("SceneSpcFailure"), nullptr);
  EXPECT_EQ(enemy()->fMaxHp, bossHp);
  const float restarted = gc->TimeBoss;
  EXPECT_GT(restarted, 28.5f);
  Seconds(2);
  // Two seconds must cost exactly two: a second countdown left over from the fight would take
  // four.
  EXPECT_NEAR(gc->TimeBoss, restarted - 2, 0.15);
  EXPECT_TRUE(Shown("UI_FreezeTime"));
}

TEST_F(BossModesTest, FightsAreLimitedToTheDailyOnesAndTheVipReserve) {
  Build();
  GameVariables::BossFight = 0;
  EXPECT_TRUE(Press("UIBoss0"));
  EXPECT_FALSE(gc->isFight);
  // With the daily fights at 0 the reserve pays, one whole fight at a time: 1.5 becomes 0.5.
  GameVariables::VipProperty[1] = 1.5f;
  Press("UIBoss0");
  EXPECT_TRUE(gc->isFight);
  EXPECT_FLOAT_EQ(GameVariables::VipProperty[1], 0.5f);
  // Fights are available again, so the running one is the only thing that can refuse this press.
  GameVariables::BossFight = 2;
  Press("UIBoss2");
  EXPECT_EQ(GameVariables::BossFight, 2) << "one fight at a time";
  Press("LeaveScp");
  EXPECT_FALSE(gc->isFight);
}

TEST_F(BossModesTest, AfterASpecialFightInEndlessModeTheBossCanStillBeFought) {
  ReachBoss();
  Press("LeaveBoss");
  ASSERT_TRUE(gc->isModeEndless);
  // Both rounds share one scene, so the lost fight starts from whatever the won one left behind.
  for (bool win : {true, false}) {
    SCOPED_TRACE(win);
    Press("UIBoss0");
    ASSERT_TRUE(gc->isFight);
    if (win) KillAndStep();
    else Press("LeaveScp");
    EXPECT_FALSE(gc->isFight);
    EXPECT_TRUE(gc->isModeEndless);
    EXPECT_TRUE(Shown("FightBoss"));
    Frames(1);
  }
  EXPECT_TRUE(Press("FightBoss"));
  EXPECT_TRUE(gc->isBoss);
}

TEST_F(BossModesTest, FreezingCostsOneHundredJewelAndStopsTheClock) {
  // The exact price and one jewel less, the two sides of the limit.
  for (double jewel : {100.0, 99.0}) {
    SCOPED_TRACE(jewel);
    ReachBoss();
    GameVariables::Jewel = jewel;
    const bool bought = gc->BuyFreezeTime();
    EXPECT_EQ(bought, jewel >= 100);
    EXPECT_EQ(GameVariables::Jewel, bought ? jewel - 100 : jewel);
    const float t = gc->TimeBoss;
    Seconds(5);
    if (bought) {
      EXPECT_EQ(gc->TimeBoss, t);
      EXPECT_EQ(TimeFont(), "font_freeze");
      EXPECT_FALSE(Shown("UI_FreezeTime"));
    } else {
      EXPECT_NEAR(gc->TimeBoss, t - 5, 0.15);
      EXPECT_EQ(TimeFont(), "font_normal");
    }
    // Each round needs a new scene and fresh records. Plain members of the fixture, such as its
    // counters and clock, carry over, and gc is set again by the next Build.
    TearDown();
    SetUp();
  }
}

TEST_F(BossModesTest, NothingToFreezeMeansNoCharge) {
  ReachBoss();
  GameVariables::Jewel = 300;
  Press("UIBoss0");
  EXPECT_FALSE(gc->BuyFreezeTime()) << "a special fight runs";
  Press("LeaveScp");
  // No frame is stepped after the kill, so the purchase is tried in the very moment of the death.
  Kill();
  EXPECT_FALSE(gc->BuyFreezeTime()) << "the boss is dead";
  EXPECT_EQ(GameVariables::Jewel, 300);
}

TEST_F(BossModesTest, AFrozenBossLeftAndFoughtAgainHasARunningClock) {
  ReachBoss();
  GameVariables::Jewel = 100;
  ASSERT_TRUE(gc->BuyFreezeTime());
  Press("LeaveBoss");
  Press("FightBoss");
  EXPECT_EQ(TimeFont(), "font_normal");
  Seconds(2);
  // Two seconds off a full clock of 30: neither the freeze nor the old time is carried into the
  // new fight.
  EXPECT_NEAR(gc->TimeBoss, 28.0, 0.15);
}

}  // namespace
}  // namespace game::testing
