// The real battle drawn by the real renderer offscreen: what the scene places is where the
// pixels are, and the controls on top of the battle take their taps.
#include <gtest/gtest.h>

#include "FrontEndBattleFixture.h"

namespace {

using game::GameVariables;

TEST_F(FrontEndBattle, TheEnemyItsHealthBarAndTheCountersAreDrawnWhereTheSceneHasThem) {
  struct Case {
    const char* object;
    float minCover;  // share of its box that its pixels fill at least
  };
  for (const Case c : {Case{"", 0.25f}, Case{"HealthBar", 0.8f}, Case{"HealthFrame", 0.2f} /* its rim; the bar covers the rest */, Case{"TransGold", 0.5f},
                       Case{"TxtGold", 0.05f}, Case{"TxtJewel", 0.05f}, Case{"TxtDiamond", 0.05f}}) {
    engine::GameObject* o = *c.object ? scene().Find(c.object) : &TheEnemy().gameObject();
    ASSERT_NE(o, nullptr) << c.object;
    engine::Renderer* r = o->GetComponent<engine::Renderer>();
    ASSERT_NE(r, nullptr) << c.object;
    const Box box = Projected(*r);
    const auto [inside, outside] = Footprint(*r, box.Grown(3));
    const int area = (box.x1 - box.x0) * (box.y1 - box.y0);
    EXPECT_GT(inside, c.minCover * area) << o->name << " is not drawn in its box";
    EXPECT_EQ(outside, 0) << o->name << " is drawn outside its box";
  }
}

TEST_F(FrontEndBattle, TheHealthBarsDrawnWidthFollowsItsClipAfterHits) {
  const int full = DrawnBarWidth();
  const Box box = Projected(Bar());
  EXPECT_NEAR(full, box.x1 - box.x0, 4) << "a fresh enemy's bar is full";

  const int taps = GameVariables::TapCount;
  for (int i = 0; i < 3; ++i) Tap(BelowTheEnemy());
  ASSERT_GT(GameVariables::TapCount, taps);
  const game::Enemy& enemy = TheEnemy();
  ASSERT_GT(enemy.fCurrentHp, 0) << "the same enemy still stands";
  const float shown = 1 + Bar().clipRect.x;
  ASSERT_LT(shown, 1.0f) << "the hits shortened the bar";
  int firstX = -1;
  EXPECT_NEAR(DrawnBarWidth(&firstX), shown * static_cast<float>(box.x1 - box.x0), 4);
  EXPECT_LT(DrawnBarWidth(), full);
  EXPECT_NEAR(firstX, box.x0, 4) << "the bar keeps its left part and empties from the right";
}

TEST_F(FrontEndBattle, ATapOnAHudControlDoesNotStrike) {
  // A tap on the battlefield strikes; the same tap on a control that lies over it does not.
  const int before = GameVariables::TapCount;
  Tap(BelowTheEnemy());
  ASSERT_EQ(GameVariables::TapCount, before + 1);
  for (const char* control : {"BtnSetting", "BtnAchivement", "BtnSlider"}) {
    engine::GameObject* o = scene().Find(control);
    ASSERT_NE(o, nullptr) << control;
    const engine::Renderer* r = o->GetComponent<engine::Renderer>();
    ASSERT_NE(r, nullptr) << control;
    const Box box = Projected(*r);
    const double hp = TheEnemy().fCurrentHp;
    const int taps = GameVariables::TapCount;
    Tap({(box.x0 + box.x1) / 2.0f, (box.y0 + box.y1) / 2.0f});
    EXPECT_EQ(TheEnemy().fCurrentHp, hp) << control;
    EXPECT_EQ(GameVariables::TapCount, taps) << control;
  }
}

}  // namespace
