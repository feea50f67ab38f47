/*
 * Checks when an interstitial follows a boss kill and what the bonus and milestone windows pay. A
 * typical case builds the game with ads, sets the stage just below the wanted one, kills the boss,
 * then plays enough seconds for the banner, the ad and the falling loot to finish. Balances live
 * in static GameVariables, so a case compares them with a value read earlier or expects zero from
 * a fresh start. An ad has to load before it can show, which is why several cases play two seconds
 * first.
 */
#include "game/features/AdsFixture.h"
#include "game/features/WindowsRewardGold.h"

#include <algorithm>
#include <set>

namespace game::testing {
namespace {

using GV = GameVariables;

class AdsTest : public AdsFixture {
 protected:
  // A boss kill that raises the stage to `stage`, then the time the banner, its count and the
  // ad it leads to take.
  void ReachStage(int stage) {
    // The kill itself adds one to the stage, so ReachStage(8) starts from 7. The 13 s hold the 5.5
    // s of warning and the ad, which the banner test finds closed 11.55 s after its kill, with
    // time over for the next load.
    GV::Stage = stage - 1;
    KillBoss();
    Play(13);
  }
  float BannerX() { return Any("UI_AdWarning").transform().localPosition().x; }
  std::string BannerText() { return Text("UI_TxtAdCD"); }
  // Opens the bonus window from the HUD's video button with this bonus drawn.
  WindowsAds& OpenBonus(int type, int hero = 0) {
    Tap("BtnWindowsAds");
    WindowsAds& w = bonusWindow();
    // The window draws its own bonus as it opens, so the wanted type and hero must be written
    // after the tap. The 0.3 s then let the opening finish before anything inside is pressed.
    w.Type = type;
    w.soul = hero;
    Play(0.3);
    return w;
  }
  // Loot is credited when it lands, not when it drops, so balances are read only after this wait.
  void LandAll() { Play(5); }
};

TEST_F(AdsTest, TheInterstitialComesAfterTheBossesOfItsStages) {
  BuildWithAds();
  Play(2);  // the first interstitial loads
  ASSERT_TRUE(AdsController::InterstitialLoaded());
  const std::vector<std::pair<int, bool>> cases = {{8, true},  {9, false},  {10, false}, {11, false},
                                                   {12, true}, {33, true},  {34, false}, {62, true},
                                                   {63, false}};
  for (auto [stage, shown] : cases) {
    SCOPED_TRACE(stage);
    // The counter runs on through the whole table, so each stage is judged by the difference it
    // makes.
    const int before = interstitials;
    ReachStage(stage);
    EXPECT_EQ(interstitials - before, shown ? 1 : 0);
    EXPECT_FLOAT_EQ(BannerX(), UIController::kAdBannerHiddenX) << "the banner is gone again";
    // A window already waiting to be destroyed is skipped, so it is not destroyed a second time.
    for (auto* o : scene().AllObjects())  // the milestone window of stage 10 waits in front
      if (auto* w = o->GetComponent<WindowsRewardGold>(); w && !o->pendingDestroy()) scene().Destroy(*o);
  }
}

TEST_F(AdsTest, TheBannerCountsDownThenTheAdShowsWithTheGameStandingStill) {
  BuildWithAds();
  Play(2);
  GV::Stage = 7;
  KillBoss();
  Play(0.55);
  EXPECT_FLOAT_EQ(BannerX(), UIController::kAdBannerShownX);
  std::vector<std::string> seen{BannerText()};
  // The text is read at 0.55 s and then each second up to 5.55 s, six readings in all. A reading
  // equal to the last one is dropped, which leaves the five texts of the count.
  for (int i = 0; i < 5; ++i) {
    Play(1);
    if (seen.back() != BannerText()) seen.push_back(BannerText());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"ADS 5", "ADS 4", "ADS 3", "ADS 2", "ADS 1"}));
  ASSERT_TRUE(ads_.IsShowing()) << "5.5 s after the warning began";
  EXPECT_EQ(ads_.ShowingKind(), engine::AdKind::Interstitial);
  // Play still moves the ad along while the scene stands still, so scene time and the boss clock
  // can be compared for exact equality after two seconds.
  const double time = scene().time();
  const float bossless = gc->TimeBoss;
  Play(2);
  EXPECT_EQ(scene().time(), time) << "no frame runs behind the ad";
  EXPECT_EQ(gc->TimeBoss, bossless);
  Play(4);
  EXPECT_FALSE(ads_.IsShowing());
  EXPECT_GT(scene().time(), time);
  Play(1.5);
  EXPECT_TRUE(AdsController::InterstitialLoaded()) << "a new one is asked for when it closes";
}

TEST_F(AdsTest, RemovedAdsSilenceTheBannerButNotTheVideos) {
  // The flag is set before the build, so the game starts with ads already removed.
  GV::m_RemoveAds = 1;
  BuildWithAds();
  Play(2);
  for (int stage : {8, 12, 62}) ReachStage(stage);
  EXPECT_EQ(interstitials, 0);
  EXPECT_FLOAT_EQ(BannerX(), UIController::kAdBannerHiddenX);

  const double jewel = GV::Jewel;
  OpenBonus(WindowsAds::kJewelBonus);
  Tap(Bonus("Content/BtnOK"));
  // The video runs for about 5 s and must reach its end before the reward is given.
  Play(5.5);
  EXPECT_EQ(videos, 1);
  LandAll();
  EXPECT_EQ(GV::Jewel - jewel, 30);
}

TEST_F(AdsTest, PausingDuringTheCountHidesTheBannerAndDropsThatAd) {
  BuildWithAds();
  Play(2);
  for (double into : {0.2, 2.5}) {  // while it slides in, and while it counts
    SCOPED_TRACE(into);
    // Going back to 7 makes both passes aim at stage 8 again. The 12 s after the pause outlast the
    // 5.5 s warning, so an ad that had survived the pause would have been counted by then.
    GV::Stage = 7;
    KillBoss();
    Play(into);
    scene().ApplicationPause(true);
    scene().ApplicationPause(false);
    Play(12);
    EXPECT_EQ(interstitials, 0);
    EXPECT_FLOAT_EQ(BannerX(), UIController::kAdBannerHiddenX);
  }
  ReachStage(12);
  EXPECT_EQ(interstitials, 1) << "the next cadence stage shows its ad";
}

TEST_F(AdsTest, WithNoAdLoadedTheStageAsksForOneAndShowsNothing) {
  // Loading must fail before the build, because the first request goes out as the game starts.
  ads_.SetFailLoading(true);
  BuildWithAds();
  Play(2);
  ReachStage(8);
  EXPECT_EQ(interstitials, 0);
  EXPECT_FLOAT_EQ(BannerX(), UIController::kAdBannerHiddenX);
  int failures = 0;
  // Each comparison adds 0 or 1, so this counts the log lines that match exactly.
  for (const auto& line : adLog) failures += line == "Ads: interstitial failed to load: No fill";
  EXPECT_GE(failures, 2) << "the start's request and the stage's";
}

TEST_F(AdsTest, EachBonusIsPaidOnceAndOnlyAfterTheWholeVideo) {
  struct Case {
    int type;
    double jewel, gold, diamond;
    int souls;
  };
  // With baseGold at 20 the gold bonus comes to 1000, fifty times the base. The other three
  // amounts are fixed.
  for (const Case& c : {Case{WindowsAds::kJewelBonus, 30, 0, 0, 0}, Case{WindowsAds::kGoldBonus, 0, 1000, 0, 0},
                        Case{WindowsAds::kDiamondBonus, 0, 0, 20, 0}, Case{WindowsAds::kSoulBonus, 0, 0, 0, 3}}) {
    SCOPED_TRACE(c.type);
    // Records are wiped and the game restarted in each pass, so the balances below can be compared
    // with plain totals. The ads are connected again afterwards, to the scene and HUD that Restart
    // leaves.
    ResetRecords();
    GV::TutorialIndex = 14;
    Restart();
    AdsLayout::Connect(scene(), hud(), *gc);
    gc->baseGold = 20;
    WindowsAds& w = OpenBonus(c.type, 29);
    if (!ads_.GetRewardedVideo().IsLoaded()) {  // the service's one video lives on between games
      Tap(Bonus("Content/BtnOK"));
      EXPECT_FALSE(ads_.IsShowing()) << "no video is loaded yet: OK does nothing";
      EXPECT_TRUE(w.gameObject().activeSelf());
      Play(1.5);
    }
    // Closed before its end: nothing, and the window still offers the bonus.
    Tap(Bonus("Content/BtnOK"));
    ASSERT_TRUE(ads_.IsShowing());
    Play(2);
    // The video is cut off after 2 s, and the waits that follow would let any wrongly dropped loot
    // land before the balances are checked.
    ads_.CloseEarly();
    Play(0.5);
    LandAll();
    EXPECT_EQ(GV::Jewel + GV::Gold + GV::Diamond + HeroProperties::HeroSoul[29], 0);
    EXPECT_TRUE(w.gameObject().activeSelf());

    Play(1.5);
    Tap(Bonus("Content/BtnOK"));
    // This stops just past the end of the video, while the window is still zooming out, so that
    // the next press falls inside the closing.
    Play(5.05);
    EXPECT_TRUE(w.closing());
    Tap(Bonus("Content/BtnOK"));  // pressed again while it closes
    LandAll();
    EXPECT_FALSE(w.gameObject().activeSelf());
    EXPECT_FALSE(ads_.IsShowing());
    EXPECT_EQ(GV::Jewel, c.jewel);
    EXPECT_DOUBLE_EQ(GV::Gold, c.gold);
    EXPECT_EQ(GV::Diamond, c.diamond);
    EXPECT_EQ(HeroProperties::HeroSoul[29], c.souls);
    // Two videos were shown, the one cut short and the whole one. The counter belongs to the
    // fixture and outlives Restart, so it is cleared for the next type.
    EXPECT_EQ(videos, 2);
    videos = 0;
  }
}

TEST_F(AdsTest, TheWindowDrawsOneOfItsFourBonusesAndNamesIt) {
  BuildWithAds();
  gc->baseGold = 20;
  std::set<int> drawn;
  // Sixty openings make a missing type very unlikely: if the four were equally likely, a given one
  // would stay undrawn with a chance of 0.75 to the 60th, about 3 in 100 million.
  for (int i = 0; i < 60; ++i) {
    Tap("BtnWindowsAds");
    WindowsAds& w = bonusWindow();
    drawn.insert(w.Type);
    EXPECT_EQ(Text("txtMess"), "Watch a short video to receive the bonus?");
    EXPECT_EQ(Text("txtBonus"), WindowsAds::TextOf(w.Type, w.soul, 20));
    EXPECT_EQ(Bonus("Content/SpriteIcon").GetComponent<engine::SpriteRenderer>()->sprite,
              WindowsAds::IconOf(w.Type, w.soul));
    Tap(Bonus("Content/BtnNo"));
    Play(0.3);
    ASSERT_FALSE(w.gameObject().activeSelf());
  }
  EXPECT_EQ(drawn, (std::set<int>{5, 6, 7, 8}));
  // The loop takes its expected texts from TextOf and IconOf themselves, so these fixed strings
  // are what pins their output. A base of 20 gives 1000 gold, written as 1K.
  EXPECT_EQ(WindowsAds::TextOf(WindowsAds::kGoldBonus, 0, 20), "Bonus: 1K");
  EXPECT_EQ(WindowsAds::TextOf(WindowsAds::kSoulBonus, 29, 20), "Bonus: 3 Souls " + HeroProperties::Name[29]);
  EXPECT_EQ(WindowsAds::IconOf(WindowsAds::kSoulBonus, 29), HeroProperties::SoulName[29]);
}

TEST_F(AdsTest, ARewardWithNoBonusWindowOpenGrantsNothing) {
  BuildWithAds();
  Play(2);
  ASSERT_NE(AdsController::rewardedVideo, nullptr);
  // The reward callback is called directly, as if a video had ended, though no bonus window was
  // opened.
  AdsController::rewardedVideo->OnAdRewarded();
  LandAll();
  EXPECT_EQ(GV::Jewel + GV::Gold + GV::Diamond, 0);
  EXPECT_NE(std::find(adLog.begin(), adLog.end(), "Ads: no bonus window is open; nothing granted"), adLog.end());
}

TEST_F(AdsTest, SkillBonusesTheWindowNeverDrawsStartTheCharactersSkills) {
  BuildWithAds();
  Player* player = hud().PlayerScript.get();
  ASSERT_NE(player, nullptr);
  // Types 0 to 4 lie outside the drawn set of 5 to 8. Each starts the skill one slot higher: type
  // 0 sets SkillActive[1] and type 4 sets SkillActive[5].
  for (int type = 0; type <= 4; ++type) {
    SCOPED_TRACE(type);
    WindowsAds& w = OpenBonus(type);
    w.OnU_AdsListener();
    w.OnU_AdsListener();  // once per opening
    Play(0.05);
    EXPECT_TRUE(player->SkillActive[static_cast<size_t>(type + 1)]);
    Play(0.3);
    EXPECT_FALSE(w.gameObject().activeSelf());
  }
  EXPECT_EQ(GV::Jewel + GV::Gold + GV::Diamond, 0);
}

TEST_F(AdsTest, TheMilestoneWindowPaysItsGoldDiamondsAndCrystalsOnce) {
  BuildWithAds();
  // The kill moves the stage from 9 to 10, the milestone that brings up this window.
  GV::Stage = 9;
  KillBoss();
  Frames(2);
  engine::GameObject& window = Any("UI_RewardGold");
  const double gold = gc->baseGold * 5;
  EXPECT_EQ(Text("Txt_Gold"), "Gold x" + UltilG::DoubleConvert(gold, 2));
  LandAll();  // the boss's own loot first
  // These are read after the boss's loot has landed, so the differences below hold only what the
  // window pays.
  const double jewel = GV::Jewel, diamond = GV::Diamond, had = GV::Gold;
  Tap(Child(window, "Content/BtnOK"));
  EXPECT_EQ(Coins(Coin::kJewel).size() + Coins(Coin::kDiamond).size(), 0u) << "nothing before the close ends";
  Tap(Child(window, "Content/BtnOK"));
  Play(0.3);
  EXPECT_EQ(Coins(Coin::kJewel).size(), 10u);
  EXPECT_EQ(Coins(Coin::kGold).size(), 20u);
  EXPECT_EQ(Coins(Coin::kDiamond).size(), 5u);
  LandAll();
  // Ten coins add 50, so each jewel coin carries 5, while the five diamond coins carry 1 each. The
  // gold is split over 20 coins and summed again as doubles, hence the relative tolerance.
  EXPECT_EQ(GV::Jewel - jewel, 50);
  EXPECT_EQ(GV::Diamond - diamond, 5);
  EXPECT_NEAR(GV::Gold - had, gold, gold * 1e-12);
  EXPECT_EQ(scene().Find("UI_RewardGold"), nullptr);
}

}  // namespace
}  // namespace game::testing
