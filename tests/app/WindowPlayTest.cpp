// What a player meets in the window: presses reach the control under them, and what is drawn
// in front is what takes the press.
#include <gtest/gtest.h>

#include "FrontEndBattleFixture.h"
#include "game/battle/Hero.h"
#include "game/core/EventManager.h"
#include "platform/input/Button.h"

namespace {

using game::GameVariables;
using game::HeroProperties;

struct WindowPlay : FrontEndBattle {
  // Hires a hero as its row's unlock does.
  void Hire(int hero) {
    HeroProperties::HeroUnlock[static_cast<size_t>(hero)] = 1;
    HeroProperties::HeroLevel[static_cast<size_t>(hero)] = 1;
    game::EventManager::FireHeroUnlockListener(hero);
    Step(2);
  }
  game::Hero& TheHero() {
    engine::GameObject* o = scene().FindWithTag("Hero");
    EXPECT_NE(o, nullptr);
    return *o->GetComponent<game::Hero>();
  }
  glm::vec2 OnScreen(const engine::GameObject& o) {
    return CameraOf(o).WorldToScreenPoint(o.transform().position());
  }
};

TEST_F(WindowPlay, TouchingAHerosUltimateFiresItAndDoesNotStrike) {
  Hire(3);
  game::Hero& hero = TheHero();
  engine::GameObject& icon = *hero.IconUltimate.get();
  icon.SetActive(true);
  Step(2);
  const int taps = GameVariables::TapCount;
  Tap(OnScreen(icon));
  EXPECT_FALSE(icon.activeSelf()) << "the press reached the ultimate";
  EXPECT_TRUE(hero._bUltimate);
  EXPECT_EQ(GameVariables::TapCount, taps) << "a press on a button is no strike";
  Tap(BelowTheEnemy());
  EXPECT_EQ(GameVariables::TapCount, taps + 1);
}

}  // namespace
