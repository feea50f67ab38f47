/*
 * Covers what the OK, close and back-key paths of the message, freeze and quit dialogs do,
 * including who is charged and how often. Open sets a dialog's kind and text and then activates
 * it, and a tap on OK acts according to that kind. Closing is a short zoom, so an object stays
 * active just after a press and is gone 0.3 s later. Several cases press OK twice within that gap
 * to prove that the action runs once.
 */
#include "game/screens/HudFixture.h"
#include "game/screens/WindowsNewHero.h"

namespace game::testing {
namespace {

using GV = GameVariables;

class DialogTest : public HudFixture {
 protected:
  DialogController& Open(const char* name, int kind) {
    auto* d = Any(name).GetComponent<DialogController>();
    // Kind and message are written before activation, so the opening already finds them.
    d->IndexDialog = kind;
    d->strMessage = "Question?";
    d->gameObject().SetActive(true);
    Frames(1);
    return *d;
  }
  engine::GameObject& Ok(DialogController& d) { return Child(d.gameObject(), "Content/BtnOK"); }
  std::vector<WindowsNewHero*> NewHeroWindows() {
    std::vector<WindowsNewHero*> out;
    for (auto* o : scene().AllObjects())
      if (auto* w = o->GetComponent<WindowsNewHero>(); w && !o->pendingDestroy()) out.push_back(w);
    return out;
  }
};

// Kinds 0 and 5 send the player to a tab of the panel, opening it when it is closed.
TEST_F(DialogTest, MessageAndNotEnoughLeadToTheirTab) {
  Build();
  for (auto [kind, tab] : {std::pair{GV::DialogMessage, 0}, std::pair{GV::DialogNotEnough, 4}}) {
    SCOPED_TRACE(kind);
    // The flag is static and still true from the previous kind, so it is put back for the press to
    // have something to change.
    UIController::_bSlider = false;
    auto& d = Open("UI_Message", kind);
    EXPECT_EQ(Child(d.gameObject(), "Content/txtMessage").GetComponent<engine::Label>()->text, "Question?");
    Tap(Ok(d));
    EXPECT_TRUE(UIController::_bSlider);
    EXPECT_TRUE(Shown(("TabContent" + std::to_string(tab)).c_str()));
    Seconds(0.3);
    EXPECT_FALSE(d.gameObject().activeSelf());
  }
}

TEST_F(DialogTest, HeroGiftsChargeOnceOrShowTheAlert) {
  struct Case {
    int kind;
    double jewel;
    double left;
    int firstHero, endHero;
  };
  // The gifts cost 180 and 450, whatever the numbers in the kind names suggest: 200 - 180 leaves
  // 20 and 450 - 450 leaves 0. The refused cases are one diamond short. Hero ranges exclude their
  // end, so they are 0 to 9 and 10 to 29.
  for (const Case& c : {Case{GV::DialogOpenHero80, 200, 20, 0, 10}, Case{GV::DialogOpenHero80, 179, 179, 0, 0},
                        Case{GV::DialogOpenHero160, 450, 0, 10, 30}, Case{GV::DialogOpenHero160, 449, 449, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.kind << " with " << c.jewel);
    // The recorded alerts outlive Restart and would otherwise be counted in the next case.
    native_.alerts.clear();
    Restart();
    GV::Jewel = c.jewel;
    auto& d = Open("UI_Message", c.kind);
    Tap(Ok(d));
    // A second charge would leave 200 - 360 = -160, and a second window would break the count
    // below.
    Tap(Ok(d));  // a second press while it closes
    EXPECT_EQ(GV::Jewel, c.left);
    auto windows = NewHeroWindows();
    // A smaller balance marks the paid cases; in the refused ones it is unchanged and the alert is
    // expected instead.
    if (c.left < c.jewel) {
      ASSERT_EQ(windows.size(), 1u);
      EXPECT_GE(windows[0]->iD, c.firstHero);
      EXPECT_LT(windows[0]->iD, c.endHero);
      EXPECT_TRUE(native_.alerts.empty());
    } else {
      EXPECT_TRUE(windows.empty());
      ASSERT_EQ(native_.alerts.size(), 1u);
      EXPECT_EQ(native_.alerts[0].title, "Opps!");
      EXPECT_EQ(native_.alerts[0].message, "Not enough diamond!");
      EXPECT_EQ(native_.alerts[0].button, "OK");
    }
    Seconds(0.3);
    EXPECT_FALSE(d.gameObject().activeSelf()) << "the dialog closes either way";
  }
}

TEST_F(DialogTest, TheFreezeOfferChargesOnlyWhenABossClockCanBeFrozen) {
  // At wave 9 the next kill brings the boss, which lets the same game be tried first without a
  // boss clock and then with one.
  GV::Wave = 9;
  Build();
  GV::Jewel = 250;
  // No boss yet: nothing to freeze, nothing charged, the dialog still closes.
  auto& d = Open("UI_FreezeTimeDialog", GV::DialogFreezeTime);
  Tap(Ok(d));
  EXPECT_EQ(GV::Jewel, 250);
  Seconds(0.3);
  EXPECT_FALSE(d.gameObject().activeSelf());

  KillAndStep();
  ASSERT_TRUE(gc->isBoss);
  Tap("UI_FreezeTime");  // the battle's freeze button opens the offer
  EXPECT_TRUE(d.gameObject().activeSelf());
  EXPECT_EQ(d.strMessage, "You need 100 Diamond to freeze BOSS");
  Frames(1);
  Tap(Ok(d));
  Tap(Ok(d));
  EXPECT_EQ(GV::Jewel, 150);
  // Freezing stops the repeating countdown call. The price of 100 is taken once, from 250 to 150,
  // although OK was pressed twice.
  EXPECT_FALSE(gc->IsInvoking("CountDownTimeBoss"));

  // One diamond short of the price, so the balance must stay as it is.
  GV::Jewel = 99;
  Seconds(0.3);
  Open("UI_FreezeTimeDialog", GV::DialogFreezeTime);
  Tap(Ok(d));
  EXPECT_EQ(GV::Jewel, 99);
}

TEST_F(DialogTest, TheRobotKindAsksTheRobotWindowAndUnknownKindsStayOpen) {
  Build();
  struct Robot : engine::Component {
    int asked = 0;
    // The dialog reaches its window by message name, so this handler has to be registered under
    // exactly that name.
    Robot() { Message("NewAuto", [this] { ++asked; }); }
  };
  auto& robot = scene().CreateObject("Robot window").AddComponent<Robot>();
  auto& d = Open("UI_Message", GV::DialogAutoRobot);
  d._windowsAutotap = robot.gameObject();
  Tap(Ok(d));
  EXPECT_EQ(robot.asked, 1);
  Seconds(0.3);

  // No action belongs to kind 6, so OK neither acts nor closes and only the close button ends it.
  auto& odd = Open("UI_Message", 6);
  Tap(Ok(odd));
  Seconds(0.3);
  EXPECT_TRUE(odd.gameObject().activeSelf());
  Tap(Child(odd.gameObject(), "Content/BtnClose"));
  Seconds(0.3);
  EXPECT_FALSE(odd.gameObject().activeSelf());
}

TEST_F(DialogTest, ADialogStepsAsideOfTheOpenPanel) {
  Build();
  auto& d = Open("UI_Message", GV::DialogMessage);
  EXPECT_FLOAT_EQ(Child(d.gameObject(), "Content").transform().localPosition().x, 0.0f);
  // The dialog is closed before the panel slides out, because the shift is checked on a new
  // opening: 0 with the panel shut, -1.5 with it open.
  d.OnClickClose();
  Seconds(0.3);
  hud().onClickOutSlider();
  Open("UI_Message", GV::DialogMessage);
  EXPECT_FLOAT_EQ(Child(d.gameObject(), "Content").transform().localPosition().x, -1.5f);
}

TEST_F(DialogTest, TheBackKeyOpensTheQuitDialogAndAPressBesideItHidesIt) {
  Build();
  auto& quit = Any("Dialog_Quit");
  engine::Input::Of(scene()).InjectBackKey();
  Frames(2);
  ASSERT_TRUE(quit.activeSelf());
  Tap(Child(quit, "Content"));
  EXPECT_TRUE(quit.activeSelf()) << "a press on the dialog keeps it";
  TapAt({100.0f, 1000.0f});  // beside it, on the battlefield
  EXPECT_FALSE(quit.activeSelf()) << "hidden at once, without the zoom";
  // Hiding without the zoom must leave the content at full size.
  EXPECT_FLOAT_EQ(Child(quit, "Content").transform().localScale().x, 1.0f);

  engine::Input::Of(scene()).InjectBackKey();
  Frames(2);
  Seconds(0.3);
  Tap(Child(quit, "Content/BtnClose"));
  // The close button starts the zoom, so the dialog is still active at this point and gone 0.3 s
  // later.
  EXPECT_TRUE(quit.activeSelf());
  Seconds(0.3);
  EXPECT_FALSE(quit.activeSelf());
  EXPECT_FALSE(native_.quit);

  engine::Input::Of(scene()).InjectBackKey();
  Frames(2);
  Tap(Child(quit, "Content/BtnYes"));
  EXPECT_TRUE(native_.quit);
}

TEST_F(DialogTest, TheBackKeyClosesTheOpenQuitDialogAsNoDoes) {
  Build();
  auto& quit = Any("Dialog_Quit");
  // The key must not count as a strike on the battlefield, so the tap count is compared at the
  // end.
  const int taps = GV::TapCount;
  engine::Input::Of(scene()).InjectBackKey();
  Frames(2);
  ASSERT_TRUE(quit.activeSelf()) << "the key that opens it does not also close it";
  Seconds(0.3);
  engine::Input::Of(scene()).InjectBackKey();
  Frames(2);
  EXPECT_TRUE(quit.activeSelf()) << "it zooms out";
  Seconds(0.3);
  EXPECT_FALSE(quit.activeSelf());
  EXPECT_FALSE(native_.quit);
  // Extra frames would show a key press that was handled twice, once to close the dialog and once
  // to open it again.
  Frames(5);
  EXPECT_FALSE(quit.activeSelf()) << "and does not open again by itself";
  EXPECT_EQ(GV::TapCount, taps);
}

}  // namespace
}  // namespace game::testing
