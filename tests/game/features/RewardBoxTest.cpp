// The reward boxes: the box window, the one-prize and the ten-prize windows.
#include <algorithm>
#include <set>

#include "game/features/WindowsEggBeater.h"
#include "game/features/WindowsUI30.h"
#include "game/features/WindowsUI50.h"
#include "game/screens/HudFixture.h"

namespace game::testing {
namespace {

using GV = GameVariables;
using HP = HeroProperties;

// Drives the reward boxes through their real buttons and checks what is charged, shown and paid. A
// test sets GV::Jewel, opens the box window, presses Btn30 or Btn500, and then searches the scene
// for the prize window that the press created. The prize is random, so expectations come from the
// fields of that window and not from fixed amounts. Souls and currencies are compared after
// LandPickups, because they reach the balances as pickups. A prize window destroys itself after
// OK, so whatever is needed later has to be copied first.
class RewardBoxTest : public HudFixture {
 protected:
  void OpenBox() {
    Tap("BtnEggBeater");
    Seconds(0.3);
  }
  engine::GameObject& BoxButton(const char* name) { return Child(Any("UI_EggBeater"), (std::string("Content/") + name).c_str()); }
  // Walks all scene objects and returns the first W whose object is not already marked for
  // destruction, or nullptr. A window that is on its way out but still listed therefore counts as
  // gone.
  template <class W>
  W* Prize() {
    for (auto* o : scene().AllObjects())
      if (auto* w = o->GetComponent<W>(); w && !o->pendingDestroy()) return w;
    return nullptr;
  }
  // Clicks the button component directly and ignores the result, so a press that is refused does
  // not fail the test by itself. The ten-prize test uses this to press OK while its object is
  // still inactive.
  void PressOk(engine::GameObject& window) {
    auto* b = Child(window, "Content/BtnOK").GetComponent<engine::Button>();
    b->Click();
  }
};

TEST_F(RewardBoxTest, SmallBoxWithExactly30PaysOnceAndBringsTheBoxBack) {
  Build();
  // The balance equals the price, which is the boundary: a check that asked for more than 30 would
  // refuse here.
  GV::Jewel = 30;
  OpenBox();
  Tap(BoxButton("Btn30"));
  EXPECT_EQ(GV::Jewel, 0);
  WindowsUI30* prize = Prize<WindowsUI30>();
  ASSERT_NE(prize, nullptr);
  Seconds(0.3);
  EXPECT_FALSE(Shown("UI_EggBeater"));
  EXPECT_EQ(Child(prize->gameObject(), "Content/item").GetComponent<engine::SpriteRenderer>()->sprite, prize->NameItem);
  EXPECT_EQ(Text("number_item"), std::to_string(prize->NumberItem));
  // Copied before OK is pressed, since the prize pointer must not be read once the window has
  // destroyed itself.
  const int type = prize->Type, number = prize->NumberItem, hero = prize->HeroID;

  Tap(Child(prize->gameObject(), "Content/BtnOK"));
  Tap(Child(prize->gameObject(), "Content/BtnOK"));  // a second press while it closes
  Seconds(0.3);
  EXPECT_EQ(Prize<WindowsUI30>(), nullptr) << "the prize window destroys itself";
  EXPECT_TRUE(Shown("UI_EggBeater")) << "and the box window opens again";
  LandPickups();
  // Crystals are kept in GV::Diamond and diamonds in GV::Jewel, so the first two cases cross over.
  // Comparing with number alone needs balances that start at zero; for Jewel that is 30 - 30. A
  // payout doubled by the second press would show here as twice the number.
  switch (type) {
    case WindowsUI30::kCrystals: EXPECT_EQ(GV::Diamond, number); break;
    case WindowsUI30::kDiamonds: EXPECT_EQ(GV::Jewel, number); break;
    default: EXPECT_EQ(HP::HeroSoul[static_cast<size_t>(hero)], number);
  }
}

TEST_F(RewardBoxTest, SmallPrizesComeFromTheirTables) {
  Build();
  std::set<int> types;
  // The kind is drawn at random, so many rounds are needed before the set can be expected to hold
  // all three kinds.
  for (int i = 0; i < 60; ++i) {
    // Refilled each round, because every box costs the full 30.
    GV::Jewel = 30;
    hud().onClickEggBeater();
    Frames(1);
    BoxButton("Btn30").GetComponent<engine::Button>()->Click();
    WindowsUI30* prize = Prize<WindowsUI30>();
    ASSERT_NE(prize, nullptr);
    types.insert(prize->Type);
    if (prize->Type == WindowsUI30::kSouls) {
      EXPECT_GE(prize->HeroID, 0);
      EXPECT_LT(prize->HeroID, 10);
      EXPECT_EQ(prize->NameItem, HP::HeroName[static_cast<size_t>(prize->HeroID)]);
    }
    // Each kind has its own amounts, so the table follows the type: 50 passes for diamonds but
    // fails for crystals or souls.
    const auto& table = prize->Type == WindowsUI30::kCrystals   ? std::vector<int>{1, 3, 5}
                        : prize->Type == WindowsUI30::kDiamonds ? std::vector<int>{10, 50}
                                                                : std::vector<int>{1, 3};
    EXPECT_NE(std::find(table.begin(), table.end(), prize->NumberItem), table.end());
    // Removed without pressing OK, as only the draw matters here. The wait lets the old window
    // leave before the next round opens a box.
    scene().Destroy(prize->gameObject());
    Seconds(0.3);
  }
  EXPECT_EQ(types.size(), 3u);
}

TEST_F(RewardBoxTest, TooFewDiamondsOpenTheNotEnoughDialog) {
  // Each balance is one diamond short of its price: 29 against 30 and 499 against 500.
  for (auto [button, jewel] : {std::pair{"Btn30", 29.0}, std::pair{"Btn500", 499.0}}) {
    SCOPED_TRACE(button);
    Restart();
    GV::Jewel = jewel;
    OpenBox();
    Tap(BoxButton(button));
    EXPECT_FALSE(Shown("UI_EggBeater")) << "gone at once";
    EXPECT_TRUE(Shown("UI_DialogNotEnough"));
    EXPECT_EQ(Any("UI_DialogNotEnough").GetComponent<DialogController>()->strMessage, UIController::kNotEnoughMessage);
    EXPECT_EQ(GV::Jewel, jewel);
    EXPECT_EQ(Prize<WindowsUI30>(), nullptr);
    EXPECT_EQ(Prize<WindowsUI50>(), nullptr);
  }
}

TEST_F(RewardBoxTest, BoxWindowIgnoresPressesWhileItCloses) {
  Build();
  // Enough for all three presses together (30 + 30 + 500 = 560), so a refusal cannot come from a
  // lack of diamonds. No time passes between the clicks, and 1000 - 30 = 970 shows that just the
  // first one counted.
  GV::Jewel = 1000;
  OpenBox();
  auto* small = BoxButton("Btn30").GetComponent<engine::Button>();
  small->Click();
  small->Click();
  BoxButton("Btn500").GetComponent<engine::Button>()->Click();
  EXPECT_EQ(GV::Jewel, 970);
}

TEST_F(RewardBoxTest, BigBoxDealsTenCardsByTheCountRules) {
  Build();
  for (uint64_t seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE(seed);
    // A fixed seed per round makes a failing deal repeatable, and the trace names the seed.
    random_.Reseed(seed);
    GV::Jewel = 500;
    // Hero items pile up from seed to seed, so the expected record starts from this snapshot and
    // not from zero.
    const auto items = HP::HeroItem;
    hud().onClickEggBeater();
    Seconds(0.3);
    BoxButton("Btn500").GetComponent<engine::Button>()->Click();
    EXPECT_EQ(GV::Jewel, 0);
    EXPECT_FALSE(Shown("UI_EggBeater"));
    WindowsUI50* w = Prize<WindowsUI50>();
    ASSERT_NE(w, nullptr);
    // Dealing starts after the opening zoom; OK waits for the tenth card.
    Seconds(1.0);
    EXPECT_LT(w->dealt(), 10);
    EXPECT_FALSE(w->OK->activeSelf());
    // The object of OK is still inactive, yet the click goes straight to its button, so the window
    // itself has to hold back the payout.
    PressOk(w->gameObject());
    EXPECT_FALSE(w->paid()) << "no payout before every card lies";
    Seconds(0.5);
    ASSERT_EQ(w->dealt(), 10);
    EXPECT_TRUE(w->OK->activeSelf());

    std::array<int, 5> kinds{};
    for (const ItemTemp& t : w->ListTemp) {
      ++kinds[static_cast<size_t>(t.Type)];
      // Relies on the order of the type constants: those up to TypeHeroItem carry a hero index
      // from 0 to 29, and the later ones carry -1.
      if (t.Type <= ItemTemp::TypeHeroItem) {
        EXPECT_GE(t.ID, 0);
        EXPECT_LT(t.ID, 30);
      } else {
        EXPECT_EQ(t.ID, -1);
      }
    }
    // The upper limits for souls, hero items and jewels add up to 4 + 1 + 3 = 8 of the ten cards,
    // which agrees with the floor of 2 for TypeDiamond.
    EXPECT_GE(kinds[ItemTemp::TypeHeroSoul], 2);
    EXPECT_LE(kinds[ItemTemp::TypeHeroSoul], 4);
    EXPECT_LE(kinds[ItemTemp::TypeHeroItem], 1);
    EXPECT_LE(kinds[ItemTemp::TypeJewel], 3);
    EXPECT_GE(kinds[ItemTemp::TypeDiamond], 2);
    // The cards show what was dealt, in order, where they belong.
    std::vector<engine::GameObject*> cards;
    // Content also holds other children such as BtnOK, so the cards are picked by name. Their
    // order among the children is taken as the order of dealing.
    for (auto* c : w->Content->children())
      if (c->name == "UI_Item") cards.push_back(c);
    ASSERT_EQ(cards.size(), 10u);
    for (int i = 0; i < 10; ++i) {
      const ItemTemp& t = w->ListTemp[static_cast<size_t>(i)];
      EXPECT_EQ(cards[static_cast<size_t>(i)]->transform().localPosition(), WindowsUI50::CardPosition(i));
      EXPECT_EQ(Child(*cards[static_cast<size_t>(i)], "txt").GetComponent<engine::Label>()->text, std::to_string(t.Number));
      if (t.Type == ItemTemp::TypeHeroItem) {
        EXPECT_EQ(cards[static_cast<size_t>(i)]->GetComponent<engine::SpriteRenderer>()->sprite, "ui_icon_frame_purple");
        EXPECT_EQ(Child(*cards[static_cast<size_t>(i)], "item").GetComponent<engine::SpriteRenderer>()->sprite,
                  WindowsUI50::ReturnString(t.ID) + "0008");
      }
    }

    const std::vector<ItemTemp> dealt = w->ListTemp;
    // The expected totals are built before OK from the current balances, because these carry over
    // between seeds.
    auto souls = HP::HeroSoul;
    auto heroItems = items;
    double jewel = GV::Jewel, diamond = GV::Diamond;
    for (const ItemTemp& t : dealt) {
      // An ID of -1 would turn into a huge index, so it is raised to 0. Slot 0 gains nothing from
      // this, since h is used for the two hero types alone.
      const auto h = static_cast<size_t>(std::max(t.ID, 0));
      if (t.Type == ItemTemp::TypeHeroSoul) souls[h] += t.Number;
      if (t.Type == ItemTemp::TypeHeroItem) heroItems[h] += t.Number;
      if (t.Type == ItemTemp::TypeJewel) jewel += t.Number;
      if (t.Type == ItemTemp::TypeDiamond) diamond += t.Number;
    }
    PressOk(w->gameObject());
    PressOk(w->gameObject());  // the second press pays nothing
    EXPECT_EQ(HP::HeroItem, heroItems) << "hero items go straight into the record";
    Seconds(0.3);
    EXPECT_EQ(Prize<WindowsUI50>(), nullptr);
    EXPECT_TRUE(Shown("UI_EggBeater"));
    LandPickups();
    EXPECT_EQ(HP::HeroSoul, souls);
    EXPECT_EQ(GV::Jewel, jewel);
    EXPECT_EQ(GV::Diamond, diamond);
  }
}

// Closed before the tenth card, the window deals no more into nothing.
TEST_F(RewardBoxTest, AWindowGoneWhileDealingStopsDealing) {
  Build();
  GV::Jewel = 500;
  OpenBox();
  BoxButton("Btn500").GetComponent<engine::Button>()->Click();
  WindowsUI50* w = Prize<WindowsUI50>();
  ASSERT_NE(w, nullptr);
  // Half a second falls in the middle of the deal, and the two assertions below confirm it.
  Seconds(0.5);
  ASSERT_GT(w->dealt(), 0);
  ASSERT_LT(w->dealt(), 10);
  scene().Destroy(w->gameObject());
  // Longer than a whole deal, which is done 1.5 s after the press, so a leftover deal step would
  // have had time to create a UI_Item.
  Seconds(2);
  for (auto* o : scene().AllObjects()) EXPECT_NE(o->name, "UI_Item");
  EXPECT_EQ(GV::Jewel, 0);
}

TEST(RewardBoxItems, ReturnStringNamesTheItemIcons) {
  // The cases sit on both sides of the break: up to hero 21 the prefix is 2001 plus the index (21
  // gives 2022), and from 22 it is 1981 plus the index (22 gives 2003). Two heroes can share a
  // prefix, as 8 and 28 do with 2009.
  const std::pair<int, const char*> cases[] = {{0, "2001"}, {8, "2009"}, {9, "2010"}, {21, "2022"},
                                               {22, "2003"}, {25, "2006"}, {28, "2009"}, {29, "2010"}};
  for (auto [hero, prefix] : cases) EXPECT_EQ(WindowsUI50::ReturnString(hero), prefix) << hero;
  EXPECT_EQ(WindowsUI50::ReturnString(25) + "0008", "20060008");
}

}  // namespace
}  // namespace game::testing
