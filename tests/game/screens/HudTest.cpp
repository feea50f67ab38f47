/*
 * Builds the real battle scene and checks its HUD from outside: a test writes game records, the
 * store or the fake clock, steps frames or taps named objects, then reads labels, sprites and
 * active flags back. The records are static, so what the start should find is written before
 * Build, while later changes show only after Frames or Seconds. Restart builds again over the same
 * records and store, which is how the daily refill and the robot's remaining time are followed
 * from one start to the next.
 */
#include <cmath>

#include "game/screens/HudFixture.h"

namespace game::testing {
namespace {

using GV = GameVariables;
using HP = HeroProperties;

class HudTest : public HudFixture {};

// UI_DPS shows the summed damage of the fielded heroes divided by 5. UI_TapDamage shows the
// player's own damage plus a share of that DPS, so with PlayerDamage 2000 and a share of 0.5 it
// reads 2000 + dps * 0.5.
TEST_F(HudTest, DamageLabelsFollowTheCharacterAndTheHeroesOnTheField) {
  Build();
  EXPECT_EQ(Text("UI_DPS"), "DPS: <#ffff00ff>0</color>");
  EXPECT_EQ(Text("UI_TapDamage"), "Tap Damage: <#ffff00ff>1</color>");

  // Two heroes join the field; the labels follow in the next frame, whatever their damage.
  for (int h : {0, 4}) {
    HP::HeroUnlock[static_cast<size_t>(h)] = 1;
    HP::HeroLevel[static_cast<size_t>(h)] = 1;
    // Fired after both records are written, so a listener that looks the hero up finds it unlocked
    // at level 1.
    EventManager::FireHeroUnlockListener(h);
  }
  Frames(2);
  const double dps = (HP::GetDamageOfHero(0) + HP::GetDamageOfHero(4)) / 5;
  // With a DPS of 0 the checks below would pass on a label that never changed.
  ASSERT_GT(dps, 0);
  EXPECT_DOUBLE_EQ(UIController::GetDPS(), dps);
  EXPECT_EQ(Text("UI_DPS"), "DPS: <#ffff00ff>" + UltilG::DoubleConvert(dps, 2) + "</color>");

  PlayerProperties::PlayerDamagePercentDPS = 0.5f;
  PlayerProperties::PlayerDamage = 2000;
  Frames(1);
  EXPECT_EQ(Text("UI_TapDamage"),
            "Tap Damage: <#ffff00ff>" + UltilG::DoubleConvert(2000 + dps * 0.5, 2) + "</color>");
}

// The amount labels are formatted only when their amount moves; what they show must not lag.
TEST_F(HudTest, AmountLabelsShowTheAmountOfEachFrameEvenAfterAnotherWrite) {
  // Each pointer leads to the static record itself, so a write through it is what the HUD reads in
  // the next frame. 1234 shows as 1.23K and 1235 as 1.24K: one unit is enough to cross the
  // two-decimal rounding, so even the smallest step has to reach the label.
  Build();
  struct Case {
    const char* label;
    double* amount;
  };
  for (const Case& c : {Case{"TxtGold", &GV::Gold}, Case{"TxtDiamond", &GV::Diamond}, Case{"TxtJewel", &GV::Jewel}}) {
    SCOPED_TRACE(c.label);
    *c.amount = 1234;
    Frames(1);
    EXPECT_EQ(Text(c.label), "1.23K");
    *c.amount = 1235;
    Frames(1);
    EXPECT_EQ(Text(c.label), "1.24K");
    // The amount stays at 1235 here, so a HUD that skipped the label whenever the amount stood
    // still would leave this text on screen.
    Any(c.label).GetComponent<engine::Label>()->text = "scribbled";
    Frames(1);
    EXPECT_EQ(Text(c.label), "1.24K") << "written again, though the amount stood";
    *c.amount = -0.0;
    // Negative zero compares equal to 0 but keeps its sign bit, which plain number formatting
    // prints as "-0"; the label has to show a bare 0.
    Frames(1);
    EXPECT_EQ(Text(c.label), "0");
  }
  PlayerProperties::PlayerDamage = 7;
  Frames(1);
  // The tap damage label keeps the same rule as the amounts: emptied from outside, it is filled
  // again within a frame although the damage is still 7.
  Any("UI_TapDamage").GetComponent<engine::Label>()->text = "";
  Frames(1);
  EXPECT_EQ(Text("UI_TapDamage"), "Tap Damage: <#ffff00ff>7</color>");
}

// The notice counts what is left, 5 bosses needed less 2 killed, hence 3. UnlockIndex picks the
// hero whose icon is shown. All four records must be set before Build, since the start reads them.
TEST_F(HudTest, StartSetsTheStateAndTheUnlockTrack) {
  GV::TutorialIndex = 1;
  GV::MaxBossUnlockHero = 5;
  GV::IntCountBossKilledUnlockHero = 2;
  GV::UnlockIndex = 3;
  Build();
  EXPECT_EQ(GameManager::Instance().gameState, GameState::Tutorial);
  EXPECT_EQ(Text("UI_TextNotice"), "Kill <#ff7000ff>3</color> Boss to unlock");
  EXPECT_EQ(Any("UI_IconHero").GetComponent<engine::SpriteRenderer>()->sprite, HP::HeroName[3]);
  EXPECT_TRUE(Shown("UnlockDisplay"));
}

// At UnlockIndex 15 the track has nothing more to offer: the display is hidden and its notice
// stays empty. The tutorial index is left alone here, and the game starts in the Game state.
TEST_F(HudTest, AFinishedUnlockTrackHidesTheDisplay) {
  GV::UnlockIndex = 15;
  Build();
  EXPECT_EQ(GameManager::Instance().gameState, GameState::Game);
  EXPECT_FALSE(Shown("UnlockDisplay"));
  EXPECT_EQ(Text("UI_TextNotice"), "");
}

// The day of the year of the fake clock decides; "DaySave" lives in the store.
TEST_F(HudTest, SpecialFightsAreRefilledOnceADay) {
  clock_.Set(2024, 3, 10);  // day 70
  GV::VipProperty[1] = 2.5f;
  GV::BossFight = 0;
  // No "DaySave" for day 70 is stored yet, so this start refills. The refill is 3 plus the whole
  // part of VipProperty[1]: 2.5 gives 5, and 0 gives 3 further down. 2024 is a leap year, so 10
  // March is 31 + 29 + 10 = 70.
  Build();
  EXPECT_EQ(GV::BossFight, 5);
  EXPECT_EQ(store_.GetInt("DaySave"), 70);
  EXPECT_EQ(hud().Day, 70);

  // Another start on the same day keeps what was left.
  GV::BossFight = 1;
  Restart();
  EXPECT_EQ(GV::BossFight, 1);

  // The next day refills, overwriting rather than adding.
  clock_.Set(2024, 3, 11);
  GV::BossFight = 2;
  GV::VipProperty[1] = 0.0f;
  // The 2 left over and the new refill of 3 would make 5 if they were added; 3 shows that the old
  // count is dropped.
  Restart();
  EXPECT_EQ(GV::BossFight, 3);
  EXPECT_EQ(store_.GetInt("DaySave"), 71);
}

// indexStatic is the slot of AutoTime that holds time, 1 for {0, 120, 0} and 2 for {0, 0, 3}, and
// the slot counts seconds. isAuto decides whether the time runs; a paused robot still shows its
// label.
TEST_F(HudTest, TheRobotIsRestoredAtStart) {
  GV::AutoTime = {0, 120, 0};
  PlayerProperties::isAuto = false;
  Build();
  EXPECT_EQ(GV::indexStatic, 1);
  EXPECT_TRUE(Shown("UI_AutoTime"));
  EXPECT_EQ(Text("UI_AutoTime"), "00:02:00");
  Seconds(3);
  EXPECT_EQ(GV::AutoTime[1], 120) << "a paused robot stays paused";

  GV::AutoTime = {0, 0, 3};
  PlayerProperties::isAuto = true;
  Restart();
  EXPECT_EQ(GV::indexStatic, 2);
  // Two seconds are gone after 1.5, because the first tick comes at the start and the next one a
  // second later: 3, 2, 1.
  Seconds(1.5);
  EXPECT_EQ(GV::AutoTime[2], 1);
  Seconds(3);
  // The count stops at 0 instead of going below it, and reaching 0 also switches the robot off and
  // hides its label.
  EXPECT_EQ(GV::AutoTime[2], 0);
  EXPECT_FALSE(PlayerProperties::isAuto);
  EXPECT_FALSE(Shown("UI_AutoTime"));
}

TEST_F(HudTest, ThePanelSlidesAndItsTabsSwitch) {
  GV::BossFight = 3;
  GV::Vip = 1;
  GV::VipProperty[1] = 1.0f;
  store_.SetInt("DaySave", 1);  // the fake clock's day: no refill
  Build();
  auto& slider = Any("Slider");
  EXPECT_FLOAT_EQ(slider.transform().localPosition().x, UIController::kSliderClosedX);
  EXPECT_EQ(Any("BtnSlider").transform().localScale().x, -1.0f);

  Tap("BtnSlider");
  // Waits out the slide; the position is compared with the open end, which the panel reaches only
  // when the movement is done.
  Seconds(0.3);
  EXPECT_TRUE(UIController::_bSlider);
  EXPECT_FLOAT_EQ(slider.transform().localPosition().x, UIController::kSliderOpenX);
  EXPECT_EQ(Any("BtnSlider").transform().localScale().x, 1.0f);
  EXPECT_TRUE(Shown("TabContent0"));

  Tap("Tab3");
  EXPECT_EQ(Text("UI_Remaining"), "Remaining: 3 (VIP<#ffff00ff>1</color>: <#ffa500ff>+1</color>)");
  // Exactly one tab may be selected, so each is checked for all its signs together: active
  // content, content position, button background and the icon, which is the button's first child.
  // The second name of an IconNames pair is the selected look.
  for (int i = 0; i < UIController::kTabs; ++i) {
    auto& tab = Any(("Tab" + std::to_string(i)).c_str());
    auto& content = Any(("TabContent" + std::to_string(i)).c_str());
    SCOPED_TRACE(i);
    EXPECT_EQ(content.activeSelf(), i == 3);
    EXPECT_FLOAT_EQ(content.transform().localPosition().x, i == 3 ? UIController::kTabShownX : UIController::kTabHiddenX);
    EXPECT_EQ(tab.GetComponent<engine::SpriteRenderer>()->sprite, i == 3 ? "ui_btn_bg_b" : "ui_btn_bg_a");
    const auto& icons = hud().IconNames[static_cast<size_t>(i)];
    EXPECT_EQ(tab.children().front()->GetComponent<engine::SpriteRenderer>()->sprite,
              i == 3 ? icons.second : icons.first);
  }

  // Closing keeps the tab; a tab past the last leaves every content hidden.
  Tap("BtnSlider");
  Seconds(0.3);
  EXPECT_FALSE(UIController::_bSlider);
  EXPECT_FLOAT_EQ(slider.transform().localPosition().x, UIController::kSliderClosedX);
  EXPECT_TRUE(Any("TabContent3").activeSelf());
  hud().SetButtonSelected(5);
  for (auto& c : hud().TabContents) EXPECT_FALSE(c->activeSelf());
}

TEST_F(HudTest, TheShopShortcutOpensThePanelOnTheShop) {
  Build();
  // Sounds made while the scene was built are dropped, so the count below covers this one tap.
  audio_.ClearSounds();
  Tap("BtnBar");
  EXPECT_TRUE(UIController::_bSlider);
  EXPECT_TRUE(Shown("TabContent4"));
  EXPECT_FALSE(Any("TabContent0").activeSelf());
  EXPECT_EQ(Clicks(), 3) << "the toggle, tab 0 on opening, then tab 4";

  Tap("BtnBar");
  EXPECT_TRUE(UIController::_bSlider) << "an open panel stays open";
  EXPECT_TRUE(Shown("TabContent4"));
}

// Every window button has its window now; one set in place by hand opens from its button too.
TEST_F(HudTest, AWindowSetInPlaceOpensFromItsButton) {
  Build();
  auto& window = scene().CreateObject("Robot window");
  // Inactive before it is handed to the HUD, so that only the button can have made it active.
  window.SetActive(false);
  hud().UI_Robot = window;
  Tap("BtnRobot");
  EXPECT_TRUE(window.activeSelf());
  EXPECT_EQ(GV::TapCount, 0) << "no press reached the battlefield";
}

TEST_F(HudTest, TheCalendarBadgeShowsUntilTodaysRewardIsTaken) {
  Build();
  EXPECT_TRUE(Shown("Notifi_DailyGift"));
  // The reward is marked as taken in the store under "day", a different key from the "DaySave" of
  // the fight refill. CheckDaily is called by hand to read it again without another start.
  store_.SetInt("day", clock_.Now().Day());
  hud().CheckDaily();
  EXPECT_FALSE(Shown("Notifi_DailyGift"));
}

}  // namespace
}  // namespace game::testing
