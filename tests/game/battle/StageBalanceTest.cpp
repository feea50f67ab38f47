#include "game/battle/StageBalance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/GameVariables.h"
#include "game/core/PlayerProperties.h"

namespace game {
namespace {

class StageBalanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameVariables::ResetToDefaults();
    PlayerProperties::ResetToDefaults();
  }
  void TearDown() override { SetUp(); }
};

TEST_F(StageBalanceTest, WorkedExamples) {
  struct Row {
    int stage;
    double health, gold, relTol;
  };
  const Row rows[] = {
      {1, 29.045, 0.59397025, 1e-15},
      {2, 45.60065, 0.953053585, 1e-15},
      {10, 1683.326, 41.2414, 1e-5},  // truncated in the table
      {150, 4.48869e30, 3.92760e29, 1e-5},
      {157, 7.86508e31, 6.88195e30, 1e-5},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.stage);
    EXPECT_NEAR(StageBalance::StageHealth(r.stage), r.health, r.health * r.relTol);
    EXPECT_NEAR(StageBalance::StageGold(r.stage), r.gold, r.gold * r.relTol);
  }
}

TEST_F(StageBalanceTest, HealthIsTheFormulaInItsOrder) {
  // Bit for bit: the same operations in the same order.
  for (int s : {3, 77, 156, 157, 400, 3000}) {
    const double expected = std::pow(1.57, std::min(s, 156)) * 18.5 * std::pow(1.17, std::max(s - 156, 0));
    EXPECT_EQ(StageBalance::StageHealth(s), expected) << s;
  }
}

TEST_F(StageBalanceTest, BossHealthByStageAndVip) {
  const double base = StageBalance::StageHealth(12);
  EXPECT_EQ(StageBalance::BossHealth(base, 12), base * 6);  // 12 mod 5 = 2
  EXPECT_EQ(StageBalance::BossHealth(base, 10), base * 2);
  EXPECT_EQ(StageBalance::BossHealth(base, 14), base * 10);
  EXPECT_EQ(StageBalance::BossHealth(base, -1), base * 10);  // a stored negative stage stays in range

  GameVariables::VipProperty[4] = 0.5f;
  EXPECT_EQ(StageBalance::BossHealth(base, 12), base * 6);  // no VIP tier yet
  GameVariables::Vip = 1;
  EXPECT_EQ(StageBalance::BossHealth(base, 12), base * 6 * 0.5);
  EXPECT_EQ(StageBalance::SpecialFightHealth(12), base * 6 * 0.5);
}

TEST_F(StageBalanceTest, GoldMultiplierIsFormedInFloat) {
  PlayerProperties::PlayerSkinPercentage[5] = 1.1f;
  GameVariables::IncreaseGoldPercent = 1.3f;
  GameVariables::AutoRewardGold = 1.7f;
  GameVariables::VipProperty[2] = 2.0f;
  const float noVip = 1.1f * 1.3f * 1.7f;
  EXPECT_EQ(StageBalance::GoldMultiplier(), noVip);
  GameVariables::Vip = 2;
  const float withVip = noVip * 2.0f;
  EXPECT_EQ(StageBalance::GoldMultiplier(), withVip);
  EXPECT_EQ(StageBalance::BossKillGold(20), StageBalance::StageGold(20) * static_cast<double>(withVip));
}

TEST_F(StageBalanceTest, AmountsStayFiniteFarOut) {
  GameVariables::Vip = 1;
  GameVariables::VipProperty[4] = 1e30f;
  GameVariables::IncreaseGoldPercent = std::numeric_limits<float>::infinity();
  double previous = 0;
  for (int s : {4000, 4075, 4150, 4200, 4250, 10000, 1000000, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(s);
    const double h = StageBalance::StageHealth(s);
    ASSERT_TRUE(std::isfinite(h));
    EXPECT_GE(h, previous);  // never drops as the stage grows
    previous = h;
    EXPECT_TRUE(std::isfinite(StageBalance::StageGold(s)));
    EXPECT_TRUE(std::isfinite(StageBalance::BossKillGold(s)));
    EXPECT_TRUE(std::isfinite(StageBalance::BossHealth(h, s)));
    EXPECT_TRUE(std::isfinite(StageBalance::SpecialFightHealth(s)));
    // Room left to subtract and add such amounts without reaching infinity.
    EXPECT_TRUE(std::isfinite(StageBalance::BossHealth(h, s) * 1000.0));
  }
  EXPECT_EQ(StageBalance::StageHealth(5000), StageBalance::kStageHealthCeiling);
  EXPECT_TRUE(std::isfinite(StageBalance::StageHealth(std::numeric_limits<int>::min())));
  EXPECT_EQ(StageBalance::LimitAmount(std::nan("")), 0.0);
}

TEST_F(StageBalanceTest, PayoutsNeverMakeACounterInfiniteOrNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(StageBalance::AddAmount(10, 5), 15);
  EXPECT_EQ(StageBalance::AddAmount(StageBalance::kAmountCeiling, StageBalance::kAmountCeiling),
            StageBalance::kAmountCeiling);
  EXPECT_EQ(StageBalance::AddAmount(3, inf), StageBalance::kAmountCeiling);
  EXPECT_EQ(StageBalance::AddAmount(3, std::nan("")), 3);
  // A counter already past the ceiling (an old save) keeps what it has; payouts stop there.
  EXPECT_EQ(StageBalance::AddAmount(1e305, 1e300), 1e305);
}

TEST_F(StageBalanceTest, GoldDivisors) {
  using V = std::vector<int>;
  EXPECT_EQ(StageBalance::GoldDivisors(12), (V{2, 3, 4, 6}));
  EXPECT_EQ(StageBalance::GoldDivisors(7), (V{7}));
  EXPECT_EQ(StageBalance::GoldDivisors(1), V{});
  EXPECT_EQ(StageBalance::GoldDivisors(11), V{});
  EXPECT_EQ(StageBalance::GoldDivisors(11.6), (V{2, 3, 4, 6}));  // rounds to 12
  // Ties go to the even neighbour.
  EXPECT_EQ(StageBalance::GoldDivisorBase(2.5), 2);
  EXPECT_EQ(StageBalance::GoldDivisorBase(3.5), 4);
  EXPECT_EQ(StageBalance::GoldDivisorBase(0.59397025), 1);
  // Beyond 32 bits, or not finite: one coin.
  for (double big : {2147483648.0, 3e9, 1e299, -3e9, std::numeric_limits<double>::infinity(),
                     std::nan("")}) {
    SCOPED_TRACE(big);
    EXPECT_EQ(StageBalance::GoldDivisorBase(big), 2147483647);
    EXPECT_EQ(StageBalance::GoldDivisors(big), V{});
  }
  // The float just below 2^31 is still a whole number in range.
  EXPECT_EQ(StageBalance::GoldDivisorBase(2147483520.0), 2147483520);
}

}  // namespace
}  // namespace game
