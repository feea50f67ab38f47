#include <set>

#include "game/battle/BattleFixture.h"

namespace game::testing {
namespace {

class LootTest : public BattleFixture {
 protected:
  // Gold coins of one kill: how many, and what each carries.
  std::pair<size_t, std::set<double>> KillForGold(bool chest) {
    const auto before = Coins(Coin::kGold);
    enemy()->TypeOfEnemy = chest ? 0 : 1;
    Kill();
    std::set<double> carried;
    size_t n = 0;
    for (Coin* c : Coins(Coin::kGold))
      if (std::find(before.begin(), before.end(), c) == before.end()) {
        ++n;
        carried.insert(c->GoldNumber);
      }
    return {n, carried};
  }
};

TEST_F(LootTest, GoldIsSplitByARandomDivisor) {
  struct Case {
    double gold;
    bool chest;
    std::set<size_t> counts;
  };
  const Case cases[] = {
      {12, false, {2, 3, 4, 6}}, {12, true, {6, 9, 12, 18}}, {7, false, {7}},  {1, false, {1}},
      {11, false, {1}},          {11, true, {3}},            {1e12, false, {1}}, {1e300, true, {3}},
  };
  Build();
  gc->isModeEndless = true;  // kills that never bring the boss
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    std::set<size_t> seen;
    for (int i = 0; i < 40; ++i) {
      gc->baseGold = c.gold;
      auto [n, carried] = KillForGold(c.chest);
      seen.insert(n);
      ASSERT_EQ(carried.size(), 1u);
      EXPECT_DOUBLE_EQ(*carried.begin(), c.gold / static_cast<double>(n));
      Frames(1);
    }
    EXPECT_EQ(seen, c.counts);
    LandPickups();
  }
}

TEST_F(LootTest, TutorialKillsPayTheirFixedLoot) {
  int opened = 0;
  auto countOpen = [&] { ++opened; };

  GameVariables::TutorialIndex = 2;
  Build();
  EventManager::OpenTutorialListener.Subscribe(engine::HandlerKey::Tagged(this), countOpen);
  KillAndStep();
  EXPECT_EQ(GameManager::Instance().gameState, GameState::Tutorial);
  EXPECT_EQ(opened, 0) << "the step opens when the gold arrives";
  LandPickups();
  EXPECT_DOUBLE_EQ(GameVariables::Gold, 6);
  EXPECT_GE(opened, 1);

  TearDown();
  SetUp();
  GameVariables::TutorialIndex = 5;
  Build();
  opened = 0;
  EventManager::OpenTutorialListener.Subscribe(engine::HandlerKey::Tagged(this), countOpen);
  KillAndStep();
  EXPECT_EQ(Coins(Coin::kDiamond).size(), 1u);
  LandPickups();
  EXPECT_DOUBLE_EQ(GameVariables::Gold, 50);
  EXPECT_EQ(GameVariables::Diamond, 1);
  EXPECT_EQ(opened, 1) << "one diamond arrived";

  TearDown();
  SetUp();
  GameVariables::TutorialIndex = 3;
  Build();
  opened = 0;
  EventManager::OpenTutorialListener.Subscribe(engine::HandlerKey::Tagged(this), countOpen);
  KillAndStep();
  const auto souls = Souls();
  ASSERT_EQ(souls.size(), 1u);
  EXPECT_EQ(souls[0]->ID, 0);
  LandPickups();
  EXPECT_EQ(HeroProperties::HeroSoul[0], 10);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace game::testing
