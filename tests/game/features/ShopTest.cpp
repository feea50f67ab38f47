// The bank on the shop tab, the VIP window and the gold window, in the real battle scene.
#include <cmath>

#include "game/features/UI_BuyGold.h"
#include "game/features/WindowsBank.h"
#include "game/features/WindowsVIP.h"
#include "game/screens/HudFixture.h"

namespace game::testing {
namespace {

using GV = GameVariables;

// Buys in the shop, the VIP window and the gold window, and compares balances, labels and save
// counts. Payments fly as coins, so a test can check the amount in the air first and the balance
// after LandPickups. GV::Jewel is the diamond balance that exchanges spend, and GV::Diamond holds
// the crystals. Save counts are taken just before a press, so that only the saves it causes are
// measured. VipTest builds on the same helpers and walks through the VIP steps.
class ShopTest : public HudFixture {
 protected:
  void OpenShop() {
    hud().onClickOnBar();
    Seconds(0.5);
  }
  // Adds all three amount fields of each coin, so one helper serves every coin kind. This needs
  // the fields that a coin does not use to be zero.
  double InAir(int id) {
    double sum = 0;
    for (Coin* c : Coins(id)) sum += c->GoldNumber + c->JewelNumber + c->DiamondNumber;
    return sum;
  }
  engine::Label& Price(int k) { return *Child(Any(k == 1 ? "BtnChange1" : "BtnChange2"), "Text").GetComponent<engine::Label>(); }
};

TEST_F(ShopTest, GoldExchangeScalesWithTheStageAndLeavesNothingOfExactly100) {
  struct Case {
    int stage;
    double gold;
    const char* label;
  };
  // Each stage multiplies the gold by 1.6: stage 2 gives 2960 * 1.6 = 4736, which the label rounds
  // to 4.74K.
  for (const Case& c : {Case{1, 2960, "Get <#ffff00ff>2.96K</color> Gold"}, Case{2, 4736, "Get <#ffff00ff>4.74K</color> Gold"}}) {
    SCOPED_TRACE(c.stage);
    Restart();
    GV::Stage = c.stage;
    GV::Jewel = 100;
    GV::Gold = 0;
    OpenShop();
    EXPECT_EQ(Text("TxtGet"), c.label);
    const int savesBefore = saves;
    Tap("BtnChange1");
    EXPECT_EQ(GV::Jewel, 0);
    EXPECT_EQ(Coins(Coin::kGold).size(), 20u);
    EXPECT_NEAR(InAir(Coin::kGold), c.gold, 1e-9);
    EXPECT_EQ(saves, savesBefore + 1) << "saved at once";
    LandPickups();
    // The coins carry the plain amount, and the gold bonus is applied when they land.
    EXPECT_NEAR(GV::Gold, c.gold * GV::IncreaseGoldPercent, 1e-9);
    EXPECT_EQ(saves, savesBefore + 2) << "and again once the gold has landed";
  }
}

TEST_F(ShopTest, GoldLabelIsRewrittenEachTimeTheShopComesIntoView) {
  Build();
  OpenShop();
  EXPECT_EQ(Text("TxtGet"), "Get <#ffff00ff>2.96K</color> Gold");
  // Leaves the shop tab, changes the stage out of view and returns, because the label is refreshed
  // on coming into view. Stage 3 then stands for 2960 * 1.6 * 1.6 = 7577.6 gold.
  hud().SetButtonSelected(0);
  Frames(2);
  GV::Stage = 3;
  hud().SetButtonSelected(4);
  Frames(2);
  EXPECT_EQ(Text("TxtGet"), "Get <#ffff00ff>" + UltilG::DoubleConvert(2960 * 1.6 * 1.6, 2) + "</color> Gold");
}

TEST_F(ShopTest, CrystalExchangeAndRefusals) {
  Build();
  // Covers one exchange of 100 and leaves 99, one diamond short for either button in the refusals
  // that follow.
  GV::Jewel = 199;
  OpenShop();
  Tap("BtnChange2");
  EXPECT_EQ(GV::Jewel, 99);
  LandPickups();
  EXPECT_EQ(GV::Diamond, 30);

  // Too few diamonds: nothing charged, nothing paid, the price blinks out and back.
  const int savesBefore = saves;
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    Tap(k == 1 ? "BtnChange1" : "BtnChange2");
    EXPECT_LT(Price(k).color.a, 1.0f);
    Seconds(0.2);
    EXPECT_EQ(Price(k).color.a, 1.0f);
  }
  EXPECT_EQ(GV::Jewel, 99);
  EXPECT_TRUE(Coins(Coin::kGold).empty());
  EXPECT_EQ(saves, savesBefore);
}

TEST_F(ShopTest, PacksPayTheirDiamondsSwitchAdsOffAndSave) {
  const double totals[] = {540, 1500, 3600, 9280, 19500, 42000};
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    Restart();
    GV::Jewel = 0;
    GV::m_RemoveAds = 0;
    OpenShop();
    const int savesBefore = saves;
    Tap(("BtnPack" + std::to_string(k)).c_str());
    // The number of coins grows with the pack, 10 for the first and 60 for the sixth, but the
    // split must not change the sum. The ten coins of pack 1 have to add up to exactly 540.
    EXPECT_EQ(Coins(Coin::kJewel).size(), static_cast<size_t>(k * 10));
    EXPECT_EQ(GV::m_RemoveAds, 1);
    EXPECT_EQ(saves, savesBefore + 1);
    LandPickups();
    EXPECT_EQ(GV::Jewel, totals[k - 1]);
  }
}

TEST_F(ShopTest, PackLabelsShowWhatIsPaid) {
  Build();
  // 9280 is the same amount that the fourth entry of the pack totals expects to be paid.
  EXPECT_EQ(Child(Any("BtnPack4"), "Text").GetComponent<engine::Label>()->text,
            "9280 <sprite=" + std::to_string(GV::Sticker[30]) + ">");
}

class VipTest : public ShopTest {
 protected:
  WindowsVIP& vip() { return *Any("UI_VIP").GetComponent<WindowsVIP>(); }
  void Upgrade() {
    Tap(Child(Any("UI_VIP"), "Content/BtnUpgrade"));
    Frames(1);
  }
};

TEST_F(VipTest, ThreeStepsInOrderThenNothing) {
  Build();
  Tap("BtnVIP");
  Seconds(0.3);
  ASSERT_TRUE(Shown("UI_VIP"));
  EXPECT_TRUE(Child(Any("UI_VIP"), "Content/TitleVip0").activeSelf());
  EXPECT_FALSE(Child(Any("UI_VIP"), "Content/TitleAward0/Item0").activeSelf());
  for (int i = 0; i < 3; ++i) Upgrade();
  EXPECT_EQ(GV::Vip, 3);
  // Single-precision sums from the defaults 1, 0, 1, 1, 1.
  const std::array<float, 5> expected{1.0f + 0.2f + 0.5f + 1.0f, 0.0f + 1.0f + 1.0f + 1.0f, 1.0f + 0.05f + 0.1f + 0.2f,
                                      1.0f - 0.05f - 0.1f - 0.2f, 1.0f - 0.05f - 0.1f - 0.2f};
  EXPECT_EQ(GV::VipProperty, expected);
  EXPECT_FLOAT_EQ(GV::VipProperty[0], 2.7f);
  EXPECT_FLOAT_EQ(GV::VipProperty[2], 1.35f);
  EXPECT_FLOAT_EQ(GV::VipProperty[3], 0.65f);
  EXPECT_EQ(GV::m_RemoveAds, 1);
  // Three steps end on the title with index 2; there is no further title for tier 3.
  EXPECT_TRUE(Child(Any("UI_VIP"), "Content/TitleVip2").activeSelf());
  EXPECT_FALSE(Child(Any("UI_VIP"), "Content/TitleVip0").activeSelf());
  for (int row = 0; row < 3; ++row)
    EXPECT_TRUE(Child(Any("UI_VIP"), ("Content/TitleAward" + std::to_string(row) + "/Item2").c_str()).activeSelf());
  EXPECT_EQ(vip().UI_BtnUp->sprite, WindowsVIP::kSpentLook);
  EXPECT_EQ(vip().UI_BtnDown->sprite, WindowsVIP::kSpentLook);

  const int savesBefore = saves;
  Upgrade();  // a fourth press
  EXPECT_EQ(GV::Vip, 3);
  EXPECT_EQ(GV::VipProperty, expected);
  EXPECT_EQ(saves, savesBefore);
  // Lands the coins after the fourth press too, so an extra award from that press would show in
  // the totals.
  LandPickups();
  EXPECT_EQ(GV::Jewel, 80);
  EXPECT_EQ(GV::Diamond, 80);
  EXPECT_NEAR(GV::Gold, 90000.0 * GV::IncreaseGoldPercent, 1e-6);
}

TEST_F(VipTest, ReopenedWindowShowsTheTierReached) {
  GV::Vip = 3;
  Build();
  Tap("BtnVIP");
  Seconds(0.3);
  EXPECT_TRUE(Child(Any("UI_VIP"), "Content/TitleVip2").activeSelf());
  EXPECT_EQ(vip().UI_BtnUp->sprite, WindowsVIP::kSpentLook);
  Tap(Child(Any("UI_VIP"), "Content/BtnClose"));
  Seconds(0.3);
  EXPECT_FALSE(Shown("UI_VIP"));
}

// The angel's wait divides by entry 3: a step never takes it to 0 or below.
TEST_F(VipTest, AHostileFactorIsNeverPushedToZero) {
  // The third step takes 0.2 from entry 3, which would turn 0.1 into -0.1. That entry has to keep
  // its value while the rest of the step goes ahead, as entry 0 shows by rising from 1 to 2.
  GV::Vip = 2;
  GV::VipProperty = {1, 0, 1, 0.1f, 0.1f};
  Build();
  Tap("BtnVIP");
  Seconds(0.3);
  Upgrade();
  EXPECT_EQ(GV::Vip, 3);
  EXPECT_EQ(GV::VipProperty[3], 0.1f);
  EXPECT_EQ(GV::VipProperty[0], 2.0f);
}

TEST_F(ShopTest, GoldWindowOpensClosesAndLeadsToTheBank) {
  Build();
  Tap("BtnBuyGold");
  Seconds(0.3);
  ASSERT_TRUE(Shown("UI_BuyGold"));
  EXPECT_EQ(Text("TxtGoldOffer"), "Exchange 100 Diamond for <#ffff00ff>2.96K</color> Gold in the Shop");
  Tap(Child(Any("UI_BuyGold"), "Content/BtnClose"));
  Seconds(0.3);
  EXPECT_FALSE(Shown("UI_BuyGold"));
  Tap("BtnBuyGold");
  Seconds(0.3);
  // The second way out: the button closes this window and brings up the bar on the shop tab.
  Tap(Child(Any("UI_BuyGold"), "Content/BtnShop"));
  Seconds(0.5);
  EXPECT_FALSE(Shown("UI_BuyGold"));
  EXPECT_TRUE(UIController::_bSlider);
  EXPECT_TRUE(Shown("TabContent4"));
}

}  // namespace
}  // namespace game::testing
