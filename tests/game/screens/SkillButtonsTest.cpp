/*
 * Follows the six skill buttons through their states: locked, running, cooling down and ready. A
 * press on a ready skill sets PlayerSkinTime to the full cooldown and shows a green countdown for
 * the running part; after that a white one ticks the time down once a second. Presses in other
 * states lead to the upgrade dialog, to nothing, or to the window that ends cooldowns for
 * diamonds. PlayerSkinTime is a static record, so it carries over to the next start, directly or
 * through the save.
 */
#include <filesystem>

#include "game/features/WindowsNotEnough.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/screens/HudFixture.h"
#include "platform/store/SqliteStore.h"

namespace game::testing {
namespace {

using PP = PlayerProperties;

// All six skills are unlocked before a test calls Build, so a test that wants a locked one sets
// the array again ahead of Build. The helpers look objects up by name in the built scene and
// therefore work only after it.
class SkillButtonsTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    PP::PlayerSkinUnlock = {1, 1, 1, 1, 1, 1};
  }
  engine::GameObject& Button(int k) { return Any(("Skill" + std::to_string(k)).c_str()); }
  void PressSkill(int k) { Tap(Button(k)); }
  // Asks for the overlay's own flag, so the answer does not depend on whether its parents are
  // shown.
  bool Overlay(int k) { return Child(Button(k), "Load").activeSelf(); }
  engine::Label& Countdown(int k) { return *Child(Button(k), "Load/Text").GetComponent<engine::Label>(); }
  Player& player() { return *hud().PlayerScript.get(); }
  // Game time in large frames: the cooldowns run for many minutes.
  void Minutes(double m) {
    // Half a second a step makes 120 steps a minute; Minutes(5.05) is 606 steps, or 303 s.
    for (int i = 0; i < static_cast<int>(m * 120); ++i) scene().Step(0.5f);
  }
};

// Buttons and records count from 0, so only Button(1) shows its lock. The press must neither start
// the skill nor begin a cooldown, and opens the dialog with the upgrade question instead.
TEST_F(SkillButtonsTest, ALockedSkillAsksForItsUpgradeAndStartsNothing) {
  PP::PlayerSkinUnlock = {1, 0, 1, 1, 1, 1};
  Build();
  EXPECT_TRUE(Child(Button(1), "Lock").activeSelf());
  EXPECT_FALSE(Child(Button(0), "Lock").activeSelf());
  PressSkill(1);
  auto* dialog = Any("UI_Message").GetComponent<DialogController>();
  EXPECT_TRUE(dialog->gameObject().activeSelf());
  EXPECT_EQ(dialog->IndexDialog, GameVariables::DialogMessage);
  EXPECT_EQ(Text("txtMessage"), "You want to Upgrade Your Skill?");
  EXPECT_EQ(PP::PlayerSkinTime[1], 0);
  EXPECT_FALSE(player().SkillActive[1]);
  EXPECT_FALSE(Overlay(1));
}

// Skill 1: a 2 s display, then 600 s of cooldown ticking once a second, then ready.
TEST_F(SkillButtonsTest, ASkillRunsCoolsDownAndIsReadyAgain) {
  Build();
  PressSkill(0);
  EXPECT_TRUE(Overlay(0));
  EXPECT_EQ(Countdown(0).color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(PP::PlayerSkinTime[0], 600);
  EXPECT_EQ(Countdown(0).text, "00:10");
  // The green text goes from 00:10 to 00:00 inside the 2 s display, so its figures are not real
  // seconds.
  Seconds(1.5);
  EXPECT_EQ(Countdown(0).text, "00:00");
  EXPECT_EQ(PP::PlayerSkinTime[0], 600) << "the cooldown waits for the display";

  // 2.1 s after the press the display is over. The first tick comes at once, not a second later,
  // so the label turns white at 599 already.
  Seconds(0.6);
  EXPECT_EQ(Countdown(0).color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(Countdown(0).text, "09:59");
  EXPECT_EQ(PP::PlayerSkinTime[0], 599);

  Minutes(5);
  EXPECT_NEAR(PP::PlayerSkinTime[0], 299, 1);
  // About 299 s are left and 303 s pass, enough to reach 0, where the overlay goes and the skill
  // is ready.
  Minutes(5.05);
  EXPECT_EQ(PP::PlayerSkinTime[0], 0);
  EXPECT_FALSE(Overlay(0));
  EXPECT_TRUE(hud().SkillReady(0));
  PressSkill(0);
  EXPECT_EQ(PP::PlayerSkinTime[0], 600);
  EXPECT_TRUE(Overlay(0));
  EXPECT_EQ(Countdown(0).text, "00:10") << "the second run shows its own display again";
  Seconds(1.5);
  EXPECT_EQ(Countdown(0).text, "00:00");
}

// What a press does depends on the running part, 30 s for this skill: within it the press is
// ignored, after it the press opens the window for the early end. The cooldown stays at its full
// 1800 until the running part is over.
TEST_F(SkillButtonsTest, ARunningSkillIgnoresPressesAndACoolingOneOffersTheEarlyEnd) {
  Build();
  PressSkill(2);
  Seconds(10);
  EXPECT_TRUE(player().SkillActive[2]);
  EXPECT_EQ(Countdown(2).text, "00:19");
  PressSkill(2);
  EXPECT_FALSE(Shown("UI_NotEnough"));
  EXPECT_EQ(PP::PlayerSkinTime[2], 1800);

  Seconds(20.2);
  EXPECT_FALSE(player().SkillActive[2]);
  EXPECT_EQ(PP::PlayerSkinTime[2], 1799);
  PressSkill(2);
  ASSERT_TRUE(Shown("UI_NotEnough"));
  auto* reset = Any("UI_NotEnough").GetComponent<WindowsNotEnough>();
  EXPECT_EQ(reset->IndexSkill, 2);
  EXPECT_EQ(Child(reset->gameObject(), "Content/UI_Txt_Mess").GetComponent<engine::Label>()->text,
            "Reset all skills with 20 <sprite=14> Do you want continue?");
}

TEST_F(SkillButtonsTest, EndingACooldownEarlyCostsDiamondsOnceAndFreesTheSkill) {
  Build();
  PressSkill(1);
  // Past this skill's running part, since a press during it would be ignored and open no window.
  Seconds(31);
  GameVariables::Jewel = 45;
  PressSkill(1);
  // Gives the window time to open before its button is tapped.
  Seconds(0.3);
  auto& ok = Child(Any("UI_NotEnough"), "Content/BtnOK");
  Tap(ok);
  Tap(ok);  // while it closes: no second charge
  EXPECT_EQ(GameVariables::Jewel, 15);
  EXPECT_EQ(PP::PlayerSkinTime[1], 0);
  EXPECT_EQ(PP::PlayerSkinTime[2], 0);
  // The reset only clears the times; the overlay is taken away by the countdown's next tick. Ticks
  // are a second apart, so 1.1 s is sure to contain one.
  Seconds(1.1);
  EXPECT_FALSE(Overlay(1)) << "the next tick finds the cooldown over";
  EXPECT_FALSE(Shown("UI_NotEnough"));
  PressSkill(1);
  EXPECT_TRUE(player().SkillActive[1]);
  EXPECT_EQ(PP::PlayerSkinTime[1], 600);
}

// With 9 diamonds the early end is refused: nothing is charged, the cooldown keeps running from
// 599, and the panel opens on tab 4 instead.
TEST_F(SkillButtonsTest, TooFewDiamondsForTheEarlyEndLeadToTheShop) {
  Build();
  PressSkill(0);
  Seconds(2.5);
  GameVariables::Jewel = 9;
  PressSkill(0);
  Seconds(0.3);
  Tap(Child(Any("UI_NotEnough"), "Content/BtnOK"));
  EXPECT_EQ(GameVariables::Jewel, 9);
  EXPECT_GT(PP::PlayerSkinTime[0], 590);
  EXPECT_TRUE(UIController::_bSlider);
  EXPECT_TRUE(Shown("TabContent4"));
}

// Skill 1's routine is over long before its display: an early end and a new press in between
// must leave one chain of ticks, not two.
TEST_F(SkillButtonsTest, APressAfterAnEarlyEndDuringTheDisplayKeepsOneCountdown) {
  Build();
  GameVariables::Jewel = 100;
  PressSkill(0);
  // The skill itself has ended but its 2 s display has not, so the press counts as one on a
  // cooling skill and opens the window. The waits of 1.2, 0.3 and 0.3 s keep the new press inside
  // that first display.
  Seconds(1.2);
  ASSERT_FALSE(player().SkillActive[0]);
  PressSkill(0);
  Seconds(0.3);
  Tap(Child(Any("UI_NotEnough"), "Content/BtnOK"));
  Seconds(0.3);
  ASSERT_EQ(PP::PlayerSkinTime[0], 0);
  PressSkill(0);  // before the first display has ended
  ASSERT_EQ(PP::PlayerSkinTime[0], 600);
  Seconds(2.1);
  EXPECT_EQ(PP::PlayerSkinTime[0], 599);
  // Ten seconds must take off ten: 599 to 589. A second chain left over from the first press would
  // take off about twice as much.
  Seconds(10);
  EXPECT_EQ(PP::PlayerSkinTime[0], 589);
}

// A saved time starts as a white countdown without the running part, and the first tick falls
// within the start: 90 shows as 01:29 and 3000 as 49:59. A saved 0 shows no overlay.
TEST_F(SkillButtonsTest, SavedCooldownsAreShownAndRunOnAtTheNextStart) {
  PP::PlayerSkinTime = {0, 90, 0, 0, 0, 3000};
  Build();
  EXPECT_TRUE(Overlay(1));
  EXPECT_EQ(Countdown(1).text, "01:29");
  EXPECT_EQ(Countdown(1).color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(Countdown(5).text, "49:59");
  EXPECT_FALSE(Overlay(0));
  Seconds(10);
  EXPECT_EQ(PP::PlayerSkinTime[1], 79);
  EXPECT_EQ(Countdown(1).text, "01:19");
}

// The cooldown goes through the real save: stopped in the middle, read back at the next start.
TEST_F(SkillButtonsTest, ACooldownSurvivesARestartThroughTheStore) {
  // The process id in the folder name keeps test processes running at the same time out of each
  // other's save.
  const auto dir = std::filesystem::temp_directory_path() / ("tenfold_skills_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "save.sqlite3").string();
  int saved = 0;
  // Each run opens the same file with a store and scene of its own. The scene is declared last and
  // so destroyed first, while the services and store it points to still exist; the static
  // listeners are dropped before that, so none is left pointing into a dead scene.
  auto run = [&](auto&& body) {
    engine::SqliteStore store(path);
    engine::Services services{&clock_, &random_, &audio_, &ads_, &native_, &store};
    engine::Scene game(&services);
    game.CreateObject("LifeCycleGame").AddComponent<LifeCycleGame>();
    BuildGamePlayScene(game);
    game.Step(kFrame);
    body(game);
    EventManager::ClearAll();
  };
  run([&](engine::Scene& game) {
    ASSERT_TRUE(game.Find("Skill1")->GetComponent<engine::Button>()->Click());
    // 2400 frames, about 40 s: some 30 s of the running skill, then about ten ticks down from 600.
    for (int i = 0; i < 60 * 40; ++i) game.Step(kFrame);
    saved = PP::PlayerSkinTime[1];
    EXPECT_NEAR(saved, 590, 1);
    game.ApplicationQuit();
  });
  // Wipes the static records, so the time found in the second run can come only from the file.
  ResetRecords();
  run([&](engine::Scene& game) {
    EXPECT_EQ(PP::PlayerSkinTime[1], saved - 1) << "time away does not count";
    auto* hud = game.FindWithTag(UIController::kTag)->GetComponent<UIController>();
    EXPECT_EQ(hud->SkinLabel(1)->text, UltilG::FormatTime2(saved - 1));
  });
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::testing
