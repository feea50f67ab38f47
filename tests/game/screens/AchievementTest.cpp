/*
 * Plays the achievement window and its notification badges through a built HUD: the tests set the
 * global counters, press buttons, let time pass, then read labels, sprites, coins and badges back.
 * A row compares a counter with its current goal in Achivement, and collecting moves that goal up.
 * The window redraws as it opens and after a press, while the badges are refreshed as time passes,
 * so a changed counter needs a reopening or a Seconds call before its effect can be checked.
 */
#include <gtest/gtest.h>

#include "game/content/HudLayout.h"
#include "game/screens/HudFixture.h"
#include "game/screens/Notification.h"
#include "game/screens/WindowsAchivement.h"

namespace game::testing {
namespace {

using GV = GameVariables;

class AchievementTest : public HudFixture {
 protected:
  WindowsAchivement& window() { return *Any("UI_Achivement").GetComponent<WindowsAchivement>(); }
  // Rows count from 0, while the window's press handlers count from 1: OnClickAchivement3 belongs
  // to row 2.
  engine::GameObject& Row(int i) { return Child(Any("UI_Achivement"), ("Content/Row" + std::to_string(i)).c_str()); }
  std::string Mission(int i) { return Child(Row(i), "TxtMission").GetComponent<engine::Label>()->text; }
  std::string Button(int i) { return Child(Row(i), "BtnReward").GetComponent<engine::SpriteRenderer>()->sprite; }
  void Open() {
    Tap("BtnAchivement");
    Seconds(0.5);  // the opening zoom
  }
  void Collect(int i) { Tap(Child(Row(i), "BtnReward")); }
  void Close() {
    Tap(Child(Any("UI_Achivement"), "Content/BtnClose"));
    Seconds(0.5);
  }
  int Sounds(const char* name) {
    int n = 0;
    for (const auto& s : audio_.Sounds()) n += s == name;
    return n;
  }
};

TEST_F(AchievementTest, AFreshGameShowsNineTitlesProgressAndGreyButtons) {
  Build();
  Open();
  EXPECT_TRUE(Shown("UI_Achivement"));
  EXPECT_EQ(Sounds(AudioController::effect_open_windows), 1);
  // Progress and goal of rows 0 to 8 with nothing played yet; three counters already start at 1,
  // and 1000 is written as 1K. None reaches its goal, so every button stays grey.
  const char* missions[] = {"1 / 10", "0 / 10", "0 / 10", "0 / 1K", "0 / 1K", "1 / 1K", "1 / 10", "0 / 100", "0 / 10"};
  for (int i = 0; i < WindowsAchivement::kCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Child(Row(i), "TxtDesc").GetComponent<engine::Label>()->text, WindowsAchivement::kTitles[static_cast<size_t>(i)]);
    EXPECT_EQ(Mission(i), missions[i]);
    EXPECT_EQ(Button(i), "ui_btn_disabled");
  }
  Close();
  EXPECT_FALSE(Shown("UI_Achivement"));
  EXPECT_EQ(Sounds(AudioController::effect_close_windows), 1);

  // Exactly 1000 of 1000 lights the button. It is set while the window is closed, since the next
  // opening reads it.
  GV::TapCount = 1000;
  Open();
  EXPECT_EQ(Mission(3), "1K / 1K");
  EXPECT_EQ(Button(3), "ui_btn_green_normal");
}

TEST_F(AchievementTest, EachPressCollectsOnceAndTheGoalMovesOn) {
  Build();
  GV::MonsterKilled = 35;
  Open();
  const double jewel = GV::Jewel;
  // The 35 kills pass the goals 10 and 30 but not 90: the first press moves the goal from 10 to 30
  // and leaves the button green, the second moves it to 90 and greys it, the third changes
  // nothing.
  Collect(1);
  EXPECT_EQ(GV::Achivement[1], 30);
  EXPECT_EQ(Button(1), "ui_btn_green_normal");
  EXPECT_EQ(Mission(1), "35 / 30");
  Collect(1);
  EXPECT_EQ(GV::Achivement[1], 90);
  EXPECT_EQ(Button(1), "ui_btn_disabled");
  Collect(1);
  EXPECT_EQ(GV::Achivement[1], 90);
  // Two paid presses leave 20 coins, worth one jewel each; the balance is compared only once they
  // have landed.
  EXPECT_EQ(Coins(Coin::kJewel).size(), 20u);
  LandPickups();
  EXPECT_DOUBLE_EQ(GV::Jewel, jewel + 20);
}

TEST_F(AchievementTest, TheWindowShowsWhatItReadAsItOpenedAndPressesTestTheLiveCounter) {
  Build();
  GV::Gold = 5000;
  Open();
  EXPECT_EQ(Button(4), "ui_btn_green_normal");
  GV::Gold = 10;  // spent while the window is open
  EXPECT_EQ(Button(4), "ui_btn_green_normal");
  Collect(4);
  EXPECT_EQ(GV::Achivement[4], 1000) << "the gold held is below the goal now";
  Close();
  Open();
  EXPECT_EQ(Button(4), "ui_btn_disabled");
  EXPECT_EQ(Mission(4), "10 / 1K");
}

TEST_F(AchievementTest, APressWhileTheWindowClosesCollectsNothing) {
  Build();
  GV::BossKilled = 12;
  Open();
  // Both handlers are called with no frame between them, so the press arrives while the window is
  // closing. Otherwise 12 bosses against a goal of 10 would pay.
  window().OnClickClose();
  window().OnClickAchivement3();
  EXPECT_EQ(GV::Achivement[2], 10);
  Seconds(0.5);
  EXPECT_TRUE(Coins(Coin::kJewel).empty());
}

TEST_F(AchievementTest, HeroLevelsLightTheWindowAtOnceButTheBadgeOnlyAfterARestart) {
  Build();
  Seconds(0.1);
  EXPECT_FALSE(Shown("NotifiAchieve"));
  // The levels add up to 60 + 40 = 100, exactly the goal of row 7.
  HeroProperties::HeroLevel[0] = 60;
  HeroProperties::HeroLevel[1] = 40;
  Seconds(0.1);
  EXPECT_FALSE(Shown("NotifiAchieve"));
  Open();
  EXPECT_EQ(Mission(7), "100 / 100");
  EXPECT_EQ(Button(7), "ui_btn_green_normal");
  Close();
  Restart();
  Seconds(0.1);
  EXPECT_TRUE(Shown("NotifiAchieve"));
  // Another counter lights it too, at once.
  GV::Achivement[7] = 150;
  Seconds(0.1);
  EXPECT_FALSE(Shown("NotifiAchieve"));
  GV::TapAngel = 10;
  Seconds(0.1);
  EXPECT_TRUE(Shown("NotifiAchieve"));
}

TEST_F(AchievementTest, SummaryBadgesFollowTheRowBadgesUnderThem) {
  Build();
  HudLayout::BuildSpendingTabs(scene());
  auto& badges = *Any("UIController").GetComponent<Notification>();
  ASSERT_EQ(badges.AllNotifi->size(), 9u + 60u);
  GV::Gold = 0;
  GV::Diamond = 0;
  Seconds(0.1);
  EXPECT_FALSE(Any("NotifiSlider").activeSelf());
  EXPECT_FALSE(Any("NotifiPlayer").activeSelf());
  EXPECT_FALSE(Any("NotifiHero").activeSelf());

  // The character's next level is affordable: its row lights, then the handle and its tab.
  GV::Gold = 1e6;
  Seconds(0.1);
  EXPECT_TRUE(Any("NotifiSlider").activeSelf());
  EXPECT_TRUE(Any("NotifiPlayer").activeSelf());

  // A hero's souls for its unlock light its row while the hero tab shows (a hidden tab's rows
  // keep what they showed last), and with it the hero tab's badge.
  GV::Gold = 0;
  HeroProperties::HeroSoul[3] = 10;
  // Each tab has to be shown for its rows to refresh: first the hero tab to light its badge, then
  // the character tab to put out the one lit by the earlier gold.
  hud().SetButtonSelected(1);
  Seconds(0.1);
  hud().SetButtonSelected(0);
  Seconds(0.1);
  EXPECT_TRUE(Any("NotifiSlider").activeSelf());
  EXPECT_FALSE(Any("NotifiPlayer").activeSelf());
  EXPECT_TRUE(Any("NotifiHero").activeSelf());
  HeroProperties::HeroSoul[3] = 0;
  // The hero row still holds its lit badge, so its tab must show again before the lost souls
  // count.
  hud().SetButtonSelected(1);
  Seconds(0.1);
  EXPECT_FALSE(Any("NotifiSlider").activeSelf());
  EXPECT_FALSE(Any("NotifiPlayer").activeSelf());
  EXPECT_FALSE(Any("NotifiHero").activeSelf());
}

TEST_F(AchievementTest, SummaryBadgesFollowARowBadgeShownHiddenOrDestroyedByAnyone) {
  Build();
  HudLayout::BuildSpendingTabs(scene());
  auto& badges = *Any("UIController").GetComponent<Notification>();
  GV::Gold = 0;
  GV::Diamond = 0;
  GV::Jewel = 0;
  Seconds(0.1);
  ASSERT_FALSE(Any("NotifiHero").activeSelf());
  // The hero tab is hidden, so no row refreshes its own badge: only the summaries move.
  engine::GameObject* rowBadge = (*badges.AllNotifi)[Notification::kFirstHero + 4].get();
  ASSERT_NE(rowBadge, nullptr);
  rowBadge->SetActive(true);
  Seconds(0.05);
  EXPECT_TRUE(Any("NotifiHero").activeSelf());
  EXPECT_TRUE(Any("NotifiSlider").activeSelf());
  // A destroyed badge counts as not shown, although nobody hid it first.
  scene().Destroy(*rowBadge);
  Seconds(0.05);
  EXPECT_FALSE(Any("NotifiHero").activeSelf());
  EXPECT_FALSE(Any("NotifiSlider").activeSelf());

  // Wired anew: the new list counts, though nothing was shown or hidden.
  engine::GameObject& lit = scene().CreateObject("lit");
  // This is a copy of the list; changing it has no effect until it is assigned back whole.
  auto rewired = *badges.AllNotifi;
  rewired.back() = lit;
  badges.AllNotifi = rewired;
  Seconds(0.05);
  EXPECT_TRUE(Any("NotifiHero").activeSelf());
  // A summary badge hidden from outside comes back, as it did when the walk ran every frame.
  Any("NotifiHero").SetActive(false);
  Seconds(0.05);
  EXPECT_TRUE(Any("NotifiHero").activeSelf());
}

}  // namespace
}  // namespace game::testing
