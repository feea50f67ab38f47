#include <fmt/format.h>

#include "game/battle/StageBalance.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "game/battle/BattleFixture.h"

namespace game::testing {
namespace {

class KillFlowTest : public BattleFixture {
 protected:
  std::string Text(const char* name) { return Obj(name).GetComponent<engine::Label>()->text; }
  bool Shown(const char* name) { return Obj(name).activeInHierarchy(); }
  std::string BackgroundSprite() { return Obj("Background").GetComponent<engine::SpriteRenderer>()->sprite; }
};

TEST_F(KillFlowTest, NineWavesThenTheBossThenTheNextStage) {
  Build();
  EXPECT_EQ(enemy()->fMaxHp, 11) << "a new game starts below the formula";
  for (int w = 1; w <= 8; ++w) KillAndStep();
  EXPECT_EQ(GameVariables::Wave, 9);
  EXPECT_EQ(Text("TxtWave"), "9/10");
  KillAndStep();
  EXPECT_EQ(GameVariables::Wave, 10);
  EXPECT_TRUE(gc->isBoss);
  EXPECT_EQ(enemy()->fMaxHp, 11.0 * 4) << "stage 1 uses the factor of 1 mod 5";
  EXPECT_TRUE(Shown("UI_Boss"));
  EXPECT_TRUE(Shown("LeaveBoss"));
  EXPECT_FALSE(Shown("FightBoss"));
  EXPECT_TRUE(Shown("UI_FreezeTime"));
  Seconds(1);
  EXPECT_NEAR(gc->TimeBoss, 29.0, 0.11);
  EXPECT_EQ(Text("UI_Time"), fmt::format("{:.1f}", gc->TimeBoss));

  LandPickups();
  ASSERT_TRUE(Coins(Coin::kGold).empty());
  Kill();
  EXPECT_EQ(GameVariables::Stage, 2);
  EXPECT_EQ(GameVariables::Wave, 1);
  EXPECT_EQ(GameVariables::BossKilled, 1);
  EXPECT_EQ(GameVariables::MonsterKilled, 10);
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(gc->isBoss);
  EXPECT_FALSE(gc->IsInvoking("CountDownTimeBoss"));
  EXPECT_EQ(Coins(Coin::kJewel).size(), 5u);
  EXPECT_GE(Coins(Coin::kDiamond).size(), 5u);
  EXPECT_LE(Coins(Coin::kDiamond).size(), 7u);
  double gold = 0;
  for (Coin* c : Coins(Coin::kGold)) gold += c->GoldNumber;
  EXPECT_NEAR(gold, StageBalance::StageGold(2), 1e-12) << "the boss pays gold of the new stage";
  EXPECT_EQ(enemy()->fMaxHp, StageBalance::StageHealth(2));
  EXPECT_FALSE(Shown("UI_Boss"));
  EXPECT_EQ(Text("TxtStage"), "2");
}

TEST_F(KillFlowTest, PickupsPayOnArrivalAndTheCountersFollow) {
  Build();
  KillAndStep();
  EXPECT_EQ(GameVariables::Gold, 0) << "nothing is paid at the kill";
  LandPickups();
  EXPECT_DOUBLE_EQ(GameVariables::Gold, 1);
  EXPECT_EQ(Text("TxtGold"), UltilG::DoubleConvert(1, 2));
}

TEST_F(KillFlowTest, ALostBossLeadsToEndlessModeAndFightStartsItAgain) {
  GameVariables::Wave = 9;
  Build();
  KillAndStep();
  ASSERT_TRUE(gc->isBoss);
  Seconds(31);
  EXPECT_FALSE(gc->isBoss);
  EXPECT_TRUE(gc->isModeEndless);
  EXPECT_EQ(GameVariables::Wave, 9);
  EXPECT_TRUE(Shown("FightBoss"));
  EXPECT_FALSE(Shown("UI_Time"));
  const int killed = GameVariables::MonsterKilled;
  for (int i = 0; i < 3; ++i) KillAndStep();
  EXPECT_EQ(GameVariables::Wave, 9);
  EXPECT_EQ(GameVariables::MonsterKilled, killed);
  TapAt(PixelOf(Obj("FightBoss")));
  EXPECT_TRUE(gc->isBoss);
  EXPECT_FALSE(gc->isModeEndless);
  EXPECT_EQ(GameVariables::Wave, 10);
  Seconds(2);
  EXPECT_NEAR(gc->TimeBoss, 28.0, 0.15);
}

// Leaving and fighting within one tick must leave one clock, not two.
TEST_F(KillFlowTest, LeaveThenFightAtOnceKeepsOneClock) {
  GameVariables::Wave = 9;
  Build();
  KillAndStep();
  Seconds(0.5);
  ASSERT_TRUE(Obj("LeaveBoss").GetComponent<engine::Button>()->Click());
  ASSERT_TRUE(Obj("FightBoss").GetComponent<engine::Button>()->Click());
  Seconds(3);
  EXPECT_NEAR(gc->TimeBoss, 27.0, 0.15);
}

// Quick kills and quick leave/fight presses restart the pulse from the placed size.
TEST_F(KillFlowTest, PulsesAlwaysGrowFromThePlacedScale) {
  Build();
  Frames(30);
  engine::GameObject& wave = Obj("TxtWave");
  for (int i = 0; i < 3; ++i) {
    KillAndStep();
    Frames(2);
  }
  Frames(60);
  EXPECT_FLOAT_EQ(wave.transform().localScale().x, 1.0f);

  GameVariables::Wave = 9;
  KillAndStep();
  ASSERT_TRUE(gc->isBoss);
  engine::GameObject& panel = Obj("UI_Boss");
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Obj("LeaveBoss").GetComponent<engine::Button>()->Click());
    Frames(10);
    ASSERT_TRUE(Obj("FightBoss").GetComponent<engine::Button>()->Click());
    Frames(1);
  }
  ASSERT_TRUE(Obj("LeaveBoss").GetComponent<engine::Button>()->Click());
  Frames(1);
  EXPECT_LE(panel.transform().localScale().x, 1.1f);
  Seconds(5);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1.0f);
}

TEST_F(KillFlowTest, StageHealthStaysFiniteFarOut) {
  GameVariables::Stage = 6000;
  GameVariables::Wave = 9;
  Build();
  EXPECT_TRUE(std::isfinite(enemy()->fMaxHp));
  KillAndStep();
  ASSERT_TRUE(gc->isBoss);
  EXPECT_TRUE(std::isfinite(enemy()->fMaxHp));
  Kill();
  EXPECT_EQ(GameVariables::Stage, 6001);
  LandPickups();
  for (double v : {GameVariables::Gold, GameVariables::Jewel, GameVariables::Diamond}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_FALSE(Text("TxtGold").empty());
  EXPECT_FALSE(Text("TxtHealth").empty());
}

TEST_F(KillFlowTest, EveryFifthStageChangesTheSceneAndEveryTenthOffersTheReward) {
  GameVariables::Stage = 4;
  Build();
  std::vector<std::string> banners;
  for (int stage = 5; stage <= 20; ++stage) {
    const std::string before = BackgroundSprite();
    KillBoss();
    Frames(1);
    ASSERT_EQ(GameVariables::Stage, stage);
    if (stage % 5 == 0) EXPECT_NE(BackgroundSprite(), before) << stage;
    else EXPECT_EQ(BackgroundSprite(), before) << stage;
    if (scene().Find("SceneUnlockBg")) banners.push_back(std::to_string(stage));
    Seconds(2.5);
  }
  EXPECT_EQ(banners, (std::vector<std::string>{"5", "15"}));
  EXPECT_EQ(rewardWindows, (std::vector<int>{10, 20}));
}

TEST_F(KillFlowTest, AdWarningsAndRatingPromptsFollowTheStage) {
  Build();
  while (GameVariables::Stage < 70) {
    KillBoss();
    Frames(1);
  }
  std::vector<int> expected;
  for (int s = 2; s <= 70; ++s)
    if ((s >= 7 && s <= 30 && s % 4 == 0) || (s >= 31 && s <= 60 && s % 3 == 0) || (s >= 61 && s % 2 == 0))
      expected.push_back(s);
  EXPECT_EQ(adWarnings, expected);
  EXPECT_EQ(adWarnings.front(), 8);
  EXPECT_EQ(native_.ratingRequests, 13) << "stages 10, 15, ..., 70";
  // Put off, the prompt comes back at the next fifth stage; rated, never again, and saved.
  native_.AnswerRating(false);
  EXPECT_EQ(GameVariables::m_Rate, 0);
  for (int i = 0; i < 5; ++i) KillBoss();
  EXPECT_EQ(native_.ratingRequests, 14);
  const int savesBefore = saves;
  native_.AnswerRating(true);
  EXPECT_EQ(GameVariables::m_Rate, 1);
  EXPECT_EQ(saves, savesBefore + 1);
  for (int i = 0; i < 5; ++i) KillBoss();
  EXPECT_EQ(native_.ratingRequests, 14);
}

TEST_F(KillFlowTest, UnlockTrackNeedsMoreBossesEachTimeAndEndsAfterFifteen) {
  Build();
  std::vector<int> bossesPerUnlock;
  int bosses = 0;
  while (GameVariables::UnlockIndex < 15 && bosses < 1000) {
    const int index = GameVariables::UnlockIndex;
    KillBoss();
    ++bosses;
    if (GameVariables::UnlockIndex != index) {
      EXPECT_EQ(GameVariables::Unlocks[static_cast<size_t>(index)], 1);
      bossesPerUnlock.push_back(bosses);
      bosses = 0;
    }
    if (bosses % 20 == 0) Seconds(4);  // let the loot land now and then
  }
  EXPECT_EQ(bossesPerUnlock,
            (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 21, 23, 21}));
  EXPECT_EQ(unlockDisplayDisabled, 1);
  KillBoss();
  EXPECT_EQ(unlockDisplayDisabled, 1) << "only when enough bosses died again";
}

TEST_F(KillFlowTest, ReloadingTheSceneResumesAtTheStageReached) {
  Build();
  KillBoss();
  KillBoss();
  KillAndStep();
  ASSERT_EQ(GameVariables::Stage, 3);
  game::RegisterGamePlayScene(scene());
  scene().LoadScene("GamePlay");
  Frames(2);
  ASSERT_EQ(scene().FindGameObjectsWithTag(GameController::kTag).size(), 1u);
  gc = scene().FindObjectOfType<GameController>();
  ASSERT_NE(enemy(), nullptr);
  EXPECT_EQ(enemy()->fMaxHp, StageBalance::StageHealth(3));
  EXPECT_FALSE(gc->isBoss || gc->isModeEndless || gc->isFight) << "the modes are not kept";
  KillAndStep();
  EXPECT_EQ(GameVariables::Wave, 3);
}

TEST_F(KillFlowTest, FightAndLeaveStandApartAndARestartAtWaveNineOffersTheFight) {
  Build();
  for (int w = 1; w <= 9; ++w) KillAndStep();
  ASSERT_TRUE(gc->isBoss);
  TapAt(PixelOf(Obj("LeaveBoss")));
  ASSERT_FALSE(gc->isBoss);
  ASSERT_TRUE(Shown("FightBoss"));
  const glm::vec2 fight = PixelOf(Obj("FightBoss"));
  TapAt(fight);
  TapAt(fight);  // a double tap
  EXPECT_TRUE(gc->isBoss) << "the second tap of a double tap on fight does not leave the boss";

  TapAt(PixelOf(Obj("LeaveBoss")));
  ASSERT_EQ(GameVariables::Wave, 9);
  game::RegisterGamePlayScene(scene());
  scene().LoadScene("GamePlay");
  Frames(2);
  gc = scene().FindObjectOfType<GameController>();
  EXPECT_TRUE(Shown("UI_Boss"));
  EXPECT_TRUE(Shown("FightBoss")) << "after a restart at wave 9 the boss can be fought at once";
  EXPECT_FALSE(Shown("UI_Time"));
  TapAt(PixelOf(Obj("FightBoss")));
  EXPECT_TRUE(gc->isBoss);
  EXPECT_TRUE(Shown("UI_Time"));
}

TEST_F(KillFlowTest, TheBossWearsItsOwnLookAndTheNextWaveItsKindsAgain) {
  Build();
  auto look = [&] { return enemy()->gameObject().GetComponent<engine::SpriteRenderer>()->sprite; };
  for (int w = 1; w <= 8; ++w) KillAndStep();
  EXPECT_TRUE(look().starts_with("enemy_")) << look();
  EXPECT_FLOAT_EQ(enemy()->transform().localScale().x, 1.0f);
  KillAndStep();
  ASSERT_TRUE(gc->isBoss);
  EXPECT_TRUE(look().starts_with("boss_")) << look();
  EXPECT_FALSE(look().starts_with("boss_special_")) << look();
  EXPECT_GT(enemy()->transform().localScale().x, 1.0f) << "the boss stands larger";
  Kill();
  Frames(40);
  EXPECT_TRUE(look().starts_with("enemy_")) << look();
  EXPECT_FLOAT_EQ(enemy()->transform().localScale().x, 1.0f);
  gc->SpawnEnemyBoss(2, 100.0);
  Frames(1);
  EXPECT_TRUE(look().starts_with("boss_special_")) << look();
}

TEST_F(KillFlowTest, BackKeyOpensTheQuitDialog) {
  Build();
  EXPECT_FALSE(Obj("Dialog_Quit").activeSelf());
  engine::Input::Of(scene()).InjectBackKey();
  Frames(1);
  EXPECT_TRUE(Obj("Dialog_Quit").activeSelf());
}

}  // namespace
}  // namespace game::testing
