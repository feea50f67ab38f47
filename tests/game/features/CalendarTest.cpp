// The weekly calendar: today's reward once a calendar day, by the day of the week.
#include "game/features/WindowsDailyGift.h"
#include "game/screens/HudFixture.h"

namespace game::testing {
namespace {

using GV = GameVariables;

class CalendarTest : public HudFixture {
 protected:
  engine::GameObject& window() { return Any("UI_Everday"); }
  engine::GameObject& accept() { return Child(window(), "Content/BtnAccept"); }
  std::string AcceptSprite() { return accept().GetComponent<engine::SpriteRenderer>()->sprite; }
  void Open() {
    Tap("BtnEverday");
    Seconds(0.3);
    ASSERT_TRUE(window().activeSelf());
  }
  void Close() {
    Tap(Child(window(), "Content/BtnClose"));
    Seconds(0.3);
    ASSERT_FALSE(window().activeSelf());
  }
};

TEST_F(CalendarTest, TodaysRewardIsTakenOnceADayAndTheBadgeFollows) {
  clock_.Set(2024, 1, 1, 9);  // a Monday, and no "day" yet: never accepted
  Build();
  EXPECT_TRUE(Shown("Notifi_DailyGift"));
  Open();
  EXPECT_EQ(Text("txt"), "Today: <#ffff00ff>Monday</color>\nReward: <#ffff00ff>Diamond x50</color>");
  EXPECT_EQ(AcceptSprite(), "ui_btn_upgrade_star_normal");
  EXPECT_EQ(Child(window(), "Content/GiftLight").transform().localPosition(),
            Child(window(), "Content/Day0").transform().localPosition());

  Tap(accept());
  auto coins = Coins(Coin::kJewel);
  ASSERT_EQ(coins.size(), 10u);
  for (Coin* c : coins) EXPECT_EQ(c->JewelNumber, 5);
  EXPECT_EQ(store_.GetInt("day"), 1);
  EXPECT_EQ(AcceptSprite(), "ui_btn_upgrade_star_disable");
  Tap(accept());  // its hit area is off: the press lands on the window
  EXPECT_TRUE(Shown("Notifi_DailyGift")) << "the badge changes when the window closes";
  Close();
  EXPECT_FALSE(Shown("Notifi_DailyGift"));
  LandPickups();
  EXPECT_EQ(GV::Jewel, 50);
  window().GetComponent<WindowsDailyGift>()->OnClickAccept();  // even from code: once a day
  EXPECT_TRUE(Coins(Coin::kJewel).empty());

  // The same day of the month is the same day, even a month later; the next day is new.
  for (auto [month, day, taken] : {std::tuple{1, 1, true}, std::tuple{2, 1, true}, std::tuple{2, 2, false}}) {
    SCOPED_TRACE(::testing::Message() << month << "/" << day);
    clock_.Set(2024, month, day, 9);
    Restart();
    EXPECT_EQ(Shown("Notifi_DailyGift"), !taken);
    Open();
    EXPECT_EQ(AcceptSprite(), taken ? "ui_btn_upgrade_star_disable" : "ui_btn_upgrade_star_normal");
    Close();
  }
}

TEST_F(CalendarTest, EachWeekdayGivesItsOwnReward) {
  struct Case {
    int day;  // of January 2024, which began on a Monday
    const char* text;
    int coinId;
    int each;
  };
  const Case cases[] = {
      {1, "Today: <#ffff00ff>Monday</color>\nReward: <#ffff00ff>Diamond x50</color>", Coin::kJewel, 5},
      {2, "Today: <#ffff00ff>Tuesday</color>\nReward: <#00ffffff>Crystal x10</color>", Coin::kDiamond, 1},
      {3, "Today: <#ffff00ff>Wednesday</color>\nReward: <#00ffffff>Diamond x100</color>", Coin::kJewel, 10},
      {4, "Today: <#ffff00ff>Thursday</color>\nReward: <#00ffffff>Heroes Soul x5</color>", -1, 0},
      {5, "Today: <#ffff00ff>Friday</color>\nReward: <#00ffffff>Crystal x20</color>", Coin::kDiamond, 2},
      {6, "Today: <#ffff00ff>Saturday</color>\nReward: <#00ffffff>Diamond x200</color>", Coin::kJewel, 20},
      {7, "Today: <#ffff00ff>Sunday</color>\nReward: <#00ffffff>Heroes Soul x5</color>", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    clock_.Set(2024, 1, c.day, 12);
    Build();
    Open();
    EXPECT_EQ(Text("txt"), c.text);
    EXPECT_EQ(Child(window(), "Content/GiftLight").transform().localPosition(),
              Child(window(), ("Content/Day" + std::to_string(c.day - 1)).c_str()).transform().localPosition());
    const auto soulsBefore = Souls().size();
    Tap(accept());
    if (c.coinId < 0) {
      // Five souls of one hero drawn from the whole roster, unlocked or not.
      auto souls = Souls();
      ASSERT_EQ(souls.size() - soulsBefore, 5u);
      for (Soul* s : souls) {
        EXPECT_EQ(s->ID, souls.front()->ID);
        EXPECT_EQ(s->Number, 1);
      }
    } else {
      auto coins = Coins(c.coinId);
      ASSERT_EQ(coins.size(), 10u);
      for (Coin* coin : coins) EXPECT_EQ(c.coinId == Coin::kJewel ? coin->JewelNumber : coin->DiamondNumber, c.each);
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace game::testing
