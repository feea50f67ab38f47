// The auto-tap robot: renting, pausing, replacing, running out, and coming back after a restart.
#include "game/features/WindowsAutotap.h"
#include "game/screens/HudFixture.h"

namespace game::testing {
namespace {

using GV = GameVariables;
using PP = PlayerProperties;

// Rents, pauses, replaces and resumes the auto-tap robots through the robot window, and checks the
// countdown, the gold bonus and the captions as time passes. Robots are numbered 1 to 3 in the
// window, while GV::AutoTime and GV::indexStatic count from 0. The state lives in static
// variables, so anything a robot should find at start is set before Build. Tests with several
// cases call TearDown and SetUp between them to get a fresh scene and fresh values.
class RobotTest : public HudFixture {
 protected:
  engine::GameObject& window() { return Any("UI_Robot"); }
  engine::GameObject& slot(int robot) { return Child(window(), ("Content/Robot" + std::to_string(robot)).c_str()); }
  void Press(int robot) { Tap(Child(slot(robot), "BtnOpen")); }
  std::string Caption(int robot) { return Child(slot(robot), "BtnOpen/Caption").GetComponent<engine::Label>()->text; }
  std::string Look(int robot) { return Child(slot(robot), "BtnOpen").GetComponent<engine::SpriteRenderer>()->sprite; }
  void Open() {
    Tap("BtnRobot");
    Seconds(0.3);
    ASSERT_TRUE(window().activeSelf());
  }
  // The same dialog object asks about replacing a robot and about missing diamonds, so tests tell
  // the two apart by IndexDialog and the message text.
  DialogController& dialog() { return *Any("UI_Message").GetComponent<DialogController>(); }
  engine::GameObject& light() { return Child(window(), "Content/Light"); }
};

TEST_F(RobotTest, RentingChargesAtOnceAndTheFirstTickRunsAtOnce) {
  struct Case {
    int robot;
    double jewel;
    int left;
    const char* shown;
    float gold;
  };
  // Every balance is exactly the price. The times are 600, 3600 and 36000 seconds less the one
  // that the first tick takes at once, so robot 1 shows 599, or 00:09:59.
  for (const Case c : {Case{1, 100, 599, "00:09:59", 1.05f}, Case{2, 500, 3599, "00:59:59", 1.1f},
                       Case{3, 1000, 35999, "09:59:59", 1.2f}}) {
    SCOPED_TRACE(c.robot);
    GV::Jewel = c.jewel;
    Build();
    Open();
    Press(c.robot);
    EXPECT_EQ(GV::Jewel, 0);
    EXPECT_EQ(GV::AutoTime[static_cast<size_t>(c.robot - 1)], c.left);
    EXPECT_EQ(GV::indexStatic, c.robot - 1);
    EXPECT_TRUE(PP::isAuto);
    EXPECT_EQ(GV::AutoRewardGold, c.gold);
    EXPECT_TRUE(Shown("UI_AutoTime"));
    EXPECT_EQ(Text("UI_AutoTime"), c.shown);
    EXPECT_EQ(Caption(c.robot), "PAUSE");
    EXPECT_EQ(Look(c.robot), "ui_tavern_btn_free_3");
    EXPECT_TRUE(light().activeSelf());
    EXPECT_EQ(light().transform().localPosition(), slot(c.robot).transform().localPosition());
    // Three more ticks are due, so robot 1 goes from 599 to 596. A second chain of ticks would
    // take off more.
    Seconds(3);
    EXPECT_EQ(GV::AutoTime[static_cast<size_t>(c.robot - 1)], c.left - 3) << "a second a second";
    EXPECT_GT(GV::MonsterKilled, 0) << "the robot strikes";
    EXPECT_EQ(GV::TapCount, 0) << "and its strikes are not taps";
    // The fixture is rebuilt by hand inside one test. The calls stay paired, because the framework
    // runs the last TearDown after the final SetUp.
    TearDown();
    SetUp();
  }
}

TEST_F(RobotTest, TooFewDiamondsChargeNothingAndLeadToTheShopDialog) {
  // One diamond below the price of robot 1.
  GV::Jewel = 99;
  Build();
  Open();
  Press(1);
  EXPECT_EQ(GV::Jewel, 99);
  EXPECT_FALSE(PP::isAuto);
  // The refusal takes effect after a short delay: the robot window is still there at 0.2 s and has
  // gone by 0.3 s, so both waits are needed to pin it down.
  Seconds(0.2);
  EXPECT_TRUE(window().activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(window().activeSelf()) << "gone at once, without its zoom";
  ASSERT_TRUE(dialog().gameObject().activeSelf());
  EXPECT_EQ(dialog().IndexDialog, GV::DialogNotEnough);
  EXPECT_EQ(Text("txtMessage"), "Not enough diamond. Are you buy more diamond?");
  EXPECT_EQ(GV::AutoTime, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(RobotTest, PauseAndContinueKeepTheTimeAndTheBonus) {
  GV::Jewel = 500;
  Build();
  Open();
  Press(2);  // 3599 at once, then a tick every second
  // Stops halfway between two ticks, so the count does not depend on a single frame: 3599, then
  // ticks at 1 s and 2 s give 3597.
  Seconds(2.5);
  EXPECT_EQ(GV::AutoTime[1], 3597);
  // Repeated because a tick chain that outlived its pause would add up over the rounds and show in
  // the final count.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    Press(2);  // pause
    EXPECT_FALSE(PP::isAuto);
    EXPECT_EQ(GV::AutoRewardGold, 1.0f);
    EXPECT_EQ(Caption(2), "CONTINUE");
    EXPECT_FALSE(light().activeSelf());
    const int kept = GV::AutoTime[1];
    Seconds(10);
    EXPECT_EQ(GV::AutoTime[1], kept) << "a paused robot keeps its time";
    Press(2);  // continue
    EXPECT_TRUE(PP::isAuto);
    EXPECT_EQ(GV::AutoRewardGold, 1.1f) << "the bonus once, not stacked";
    EXPECT_EQ(Caption(2), "PAUSE");
    EXPECT_TRUE(light().activeSelf());
  }
  // Only the working time counts, in whole seconds after the first: 2.5 s and a frame, two
  // frames between each continue and the next pause, then ten seconds and a frame.
  Seconds(10);
  // Counted in frames at 60 per second: 2.5 s and one frame is 151, three gaps of two frames are
  // 6, and ten seconds and one frame is 601. The sum 758 / 60 is 12 in whole numbers, so 3587 is
  // left. The paused stretches add nothing.
  EXPECT_EQ(GV::AutoTime[1], 3599 - (151 + 3 * 2 + 601) / 60);
}

TEST_F(RobotTest, ReplacingAWorkingRobotDiscardsItsTimeAndRunsOneCountdown) {
  // Exactly the price of both robots, 100 + 500, so the balance shows which of them has been paid
  // for.
  GV::Jewel = 600;
  Build();
  Open();
  Press(1);
  Seconds(5);
  Press(2);
  EXPECT_EQ(GV::Jewel, 500) << "nothing yet: the dialog asks first";
  ASSERT_TRUE(dialog().gameObject().activeSelf());
  EXPECT_EQ(dialog().IndexDialog, GV::DialogAutoRobot);
  EXPECT_EQ(Text("txtMessage"), "Other Robot is working. Do you want open this?");
  // Gives the dialog time to open before its button is tapped.
  Seconds(0.3);
  Tap(Child(dialog().gameObject(), "Content/BtnOK"));
  EXPECT_EQ(GV::Jewel, 0);
  // The time left of robot 1 is wiped and not kept for later, unlike after a pause.
  EXPECT_EQ(GV::AutoTime, (std::array<int, 3>{0, 3599, 0}));
  EXPECT_EQ(GV::AutoRewardGold, 1.1f);
  EXPECT_EQ(Caption(1), "OPEN");
  EXPECT_EQ(Look(1), "ui_tavern_btn_free_1");
  EXPECT_EQ(Caption(2), "PAUSE");
  EXPECT_EQ(light().transform().localPosition(), slot(2).transform().localPosition());
  // Ten ticks lead from 3599 to 3589. If the chain of robot 1 were still running, about twice as
  // much would be gone.
  Seconds(10);
  EXPECT_EQ(GV::AutoTime[1], 3589) << "one chain of ticks, not two";
}

TEST_F(RobotTest, TheRobotStopsWhenItsTimeRunsOut) {
  GV::Jewel = 100;
  Build();
  Open();
  Press(1);
  // Cuts the countdown short while it runs, so the end comes within seconds instead of after ten
  // minutes.
  GV::AutoTime[0] = 2;
  Seconds(3.5);
  EXPECT_EQ(GV::AutoTime[0], 0);
  EXPECT_FALSE(PP::isAuto);
  EXPECT_EQ(GV::AutoRewardGold, 1.0f);
  EXPECT_FALSE(Shown("UI_AutoTime"));
  EXPECT_EQ(Caption(1), "OPEN");
  EXPECT_FALSE(light().activeSelf());
}

TEST_F(RobotTest, AtStartARobotResumesOnlyWithTimeLeftAndWithItsBonus) {
  struct Case {
    std::array<int, 3> time;
    bool isAuto;
    bool resumes;
    int index;
    float gold;
  };
  const Case cases[] = {
      {{0, 0, 0}, true, false, 0, 1.0f},     // a save that would tap for free forever
      {{-5, 0, 0}, true, false, 0, 1.0f},    // time below zero is none
      {{0, 120, 0}, true, true, 1, 1.1f},    // working when the game was left
      {{0, 120, 0}, false, false, 1, 1.0f},  // paused when it was left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.time[0] << "," << c.time[1] << " " << c.isAuto);
    // Must come before Build, since the start of the scene decides from these values whether a
    // robot resumes.
    GV::AutoTime = c.time;
    PP::isAuto = c.isAuto;
    Build();
    EXPECT_EQ(PP::isAuto, c.resumes);
    EXPECT_EQ(GV::AutoRewardGold, c.gold);
    // With no time left the index is 0; with time on robot 2 it is 1, even when that robot is
    // paused.
    EXPECT_EQ(GV::indexStatic, c.index);
    const bool hasTime = c.time[1] > 0;
    EXPECT_EQ(Shown("UI_AutoTime"), hasTime);
    // A resumed robot takes its first tick at once, so 120 shows as 00:01:59, while a paused one
    // still shows the full 00:02:00.
    if (hasTime) EXPECT_EQ(Text("UI_AutoTime"), c.resumes ? "00:01:59" : "00:02:00");
    Seconds(2);
    // Resumed: 120 less the tick at start and two more is 117. Otherwise the time stays as it was.
    EXPECT_EQ(GV::AutoTime[1], c.resumes ? 117 : std::max(c.time[1], 0));
    // Checks that the saved -5 has been raised to zero or more and has not stayed negative.
    EXPECT_GE(GV::AutoTime[0], 0);
    if (hasTime) {
      Open();
      EXPECT_EQ(Caption(2), c.resumes ? "PAUSE" : "CONTINUE");
      EXPECT_EQ(light().transform().localPosition(), slot(2).transform().localPosition());
    }
    TearDown();
    SetUp();
  }
}

TEST_F(RobotTest, AReplacementWithTooFewDiamondsKeepsTheWorkingRobotAndAsksForMore) {
  // Pays for robot 1 and leaves 50, well short of the 500 for robot 2. The shortage comes to light
  // after the player has agreed to the replacement.
  GV::Jewel = 150;
  Build();
  Open();
  Press(1);
  Press(2);
  Seconds(0.3);
  Tap(Child(dialog().gameObject(), "Content/BtnOK"));
  EXPECT_EQ(GV::Jewel, 50);
  EXPECT_GT(GV::AutoTime[0], 0) << "the working robot goes on";
  EXPECT_EQ(GV::AutoTime[1], 0);
  Seconds(0.5);
  // After the short wait the robot window goes and the dialog asks for diamonds instead.
  EXPECT_FALSE(window().activeSelf());
  ASSERT_TRUE(dialog().gameObject().activeSelf());
  EXPECT_EQ(dialog().IndexDialog, GV::DialogNotEnough);
  EXPECT_EQ(Text("txtMessage"), "Not enough diamond. Are you buy more diamond?");
  // The dialog that OK has just dismissed is used again for the new message, so it must not still
  // be finishing its earlier close.
  EXPECT_FALSE(dialog().closing());
}

}  // namespace
}  // namespace game::testing
