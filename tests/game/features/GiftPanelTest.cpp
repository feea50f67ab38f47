// The hero gifts on the third tab of the panel: countdowns, free gifts, early opening.
#include "game/features/UIDailyGift.h"
#include "game/screens/HudFixture.h"
#include "game/screens/WindowsNewHero.h"

namespace game::testing {
namespace {

using GV = GameVariables;

// Helpers for the two gifts, where true selects the normal one and false the special one.
class GiftPanelTest : public HudFixture {
 protected:
  void ShowPanel() {
    Tap("BtnSlider");
    Tap("Tab2");
    // A failed ASSERT here leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(Shown("GiftPanel"));
  }
  engine::GameObject& Gift(bool normal) { return Any(normal ? "GiftNormal" : "GiftSpecial"); }
  std::string TimeText(bool normal) { return Child(Gift(normal), "Txt_Time").GetComponent<engine::Label>()->text; }
  bool Badge(bool normal) { return Child(Gift(normal), "BtnOpen/Notifi").activeSelf(); }
  std::string Sprite(bool normal, bool pressed) {
    engine::GameObject& b = Child(Gift(normal), "BtnOpen");
    // The picture for the pressed state sits on a child named Down, the resting one on the button
    // itself.
    return (pressed ? Child(b, "Down") : b).GetComponent<engine::SpriteRenderer>()->sprite;
  }
  std::vector<WindowsNewHero*> NewHeroWindows() {
    std::vector<WindowsNewHero*> out;
    for (auto* o : scene().AllObjects())
      if (auto* w = o->GetComponent<WindowsNewHero>(); w && !o->pendingDestroy()) out.push_back(w);
    return out;
  }
  UIDailyGift& gifts() { return *Any("UIDailyGift").GetComponent<UIDailyGift>(); }
};

TEST_F(GiftPanelTest, ACountdownAtOneSecondShowsZeroThenTurnsFreeAndStops) {
  // The tick during the build takes the count from 1 to 0, which shows as zeros but is not yet
  // free. The tick one second later finds 0, turns the badge and button to free and cancels the
  // repeating call.
  GV::NormalTime = 1;
  Build();  // the first tick runs as the panel starts
  EXPECT_EQ(GV::NormalTime, 0);
  EXPECT_EQ(TimeText(true), "00 : 00 : 00");
  EXPECT_FALSE(Badge(true));
  EXPECT_EQ(Sprite(true, false), "ui_tavern_btn_free_3");
  Seconds(1);
  EXPECT_TRUE(Badge(true));
  EXPECT_EQ(Sprite(true, false), "ui_tavern_btn_free_1");
  EXPECT_EQ(Sprite(true, true), "ui_tavern_btn_free_2");
  EXPECT_FALSE(gifts().IsInvoking("Normal_Invoke"));
  Seconds(3);
  EXPECT_EQ(GV::NormalTime, 0);
  // The special gift counts on beside it, in hours within the day.
  EXPECT_EQ(GV::SpecialTime, 21600 - 5);
  // One tick at the start and four in the seconds played make five: 21600 - 5 = 21595 s, which is
  // 5 h 59 min 55 s.
  EXPECT_EQ(TimeText(false), "05 : 59 : 55");
}

TEST_F(GiftPanelTest, AFreeGiftRestartsItsCountdownClosesThePanelAndShowsAHero) {
  for (bool normal : {true, false}) {
    SCOPED_TRACE(normal);
    (normal ? GV::NormalTime : GV::SpecialTime) = 1;
    Build();
    // The count starts at 1, so the gift turns free one second after the build, and 1.2 s is just
    // past that.
    Seconds(1.2);
    ShowPanel();
    Tap(Child(Gift(normal), "BtnOpen"));
    // The countdown starts again at 3 h or 6 h and ticks at once, hence the missing second: 10800
    // - 1 reads 02 : 59 : 59.
    EXPECT_EQ(normal ? GV::NormalTime : GV::SpecialTime, (normal ? 10800 : 21600) - 1);
    EXPECT_EQ(TimeText(normal), normal ? "02 : 59 : 59" : "05 : 59 : 59");
    EXPECT_FALSE(Badge(normal));
    EXPECT_EQ(Sprite(normal, false), "ui_tavern_btn_free_3");
    EXPECT_FALSE(UIController::_bSlider) << "the panel was toggled shut";
    auto windows = NewHeroWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_GE(windows[0]->iD, normal ? 0 : 10);
    EXPECT_LT(windows[0]->iD, normal ? 10 : 30);
    EXPECT_EQ(GV::Jewel, 0) << "a free gift costs nothing";
    Seconds(2);
    // Two more seconds take two more ticks. A second chain running alongside would have taken
    // four, giving - 5 instead of - 3.
    EXPECT_EQ(normal ? GV::NormalTime : GV::SpecialTime, (normal ? 10800 : 21600) - 3) << "one chain of ticks";
    // The fixture is torn down and set up by hand, so the second gift starts from fresh state
    // inside the same test.
    TearDown();
    SetUp();
  }
}

TEST_F(GiftPanelTest, OpeningEarlyForDiamondsLeavesTheCountdownRunning) {
  struct Case {
    bool normal;
    double jewel;
    bool paid;
  };
  // The prices are 180 and 450, each tried with the exact amount and with one diamond less.
  for (const Case c : {Case{true, 180, true}, Case{false, 450, true}, Case{true, 179, false}, Case{false, 449, false}}) {
    SCOPED_TRACE(::testing::Message() << c.normal << " " << c.jewel);
    GV::Jewel = c.jewel;
    Build();
    ShowPanel();
    // This is read after the tick that runs during the build, so only later ticks count. The waits
    // below add up to 1.1 s, which is room for one, hence before - 1.
    const int before = c.normal ? GV::NormalTime : GV::SpecialTime;
    Tap(Child(Gift(c.normal), "BtnOpen"));
    auto* dialog = Any("UI_Message").GetComponent<DialogController>();
    ASSERT_TRUE(dialog->gameObject().activeSelf());
    EXPECT_EQ(dialog->IndexDialog, c.normal ? 1 : 2);
    EXPECT_EQ(Text("txtMessage"), c.normal ? "You need 180 diamonds to open this gift"
                                           : "You need 450 diamonds to open this gift");
    Seconds(0.3);
    Tap(Child(dialog->gameObject(), "Content/BtnOK"));
    Seconds(0.3);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    // The exact price leaves 0, while a refused opening keeps the full balance.
    EXPECT_EQ(GV::Jewel, c.paid ? 0 : c.jewel);
    auto windows = NewHeroWindows();
    ASSERT_EQ(windows.size(), c.paid ? 1u : 0u);
    if (c.paid) {
      EXPECT_GE(windows[0]->iD, c.normal ? 0 : 10);
      EXPECT_LT(windows[0]->iD, c.normal ? 10 : 30);
    } else {
      ASSERT_FALSE(native_.alerts.empty());
      EXPECT_EQ(native_.alerts.back().title, "Opps!");
    }
    Seconds(0.5);  // a second after the panel's first tick
    EXPECT_EQ(c.normal ? GV::NormalTime : GV::SpecialTime, before - 1) << "the countdown goes on";
    EXPECT_FALSE(Badge(c.normal));
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace game::testing
