// What a player meets in the window: presses reach the control under them, and what is drawn
// in front is what takes the press.
#include <gtest/gtest.h>

#include "FrontEndBattleFixture.h"
#include "game/battle/HP.h"
#include "game/battle/Hero.h"
#include "game/core/EventManager.h"
#include "platform/input/Button.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using game::GameVariables;
using game::HeroProperties;

// The helpers turn objects of the running scene into points on the screen, so a test presses where
// a player would: an object's world position goes through its camera, the result goes to Tap(),
// and counters and flags are read afterwards.
struct WindowPlay : FrontEndBattle {
  // Hires a hero as its row's unlock does.
  void Hire(int hero) {
    // Both values are written before the listener fires, so a handler that reads them finds the
    // hero unlocked and at level 1.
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
  // The camera is chosen for each object, because interface and battlefield need not share one;
  // the result is the point that Tap() takes.
  glm::vec2 OnScreen(const engine::GameObject& o) {
    return CameraOf(o).WorldToScreenPoint(o.transform().position());
  }
  game::GameController& Controller() {
    return *scene().FindWithTag(game::GameController::kTag)->GetComponent<game::GameController>();
  }
  engine::Renderer& RendererOf(const char* path) {
    engine::GameObject* o = scene().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->GetComponent<engine::Renderer>();
  }
};

TEST_F(WindowPlay, TouchingAHerosUltimateFiresItAndDoesNotStrike) {
  Hire(3);
  game::Hero& hero = TheHero();
  engine::GameObject& icon = *hero.IconUltimate.get();
  // Shown by hand, so the test does not depend on what brings the icon up in play.
  icon.SetActive(true);
  Step(2);
  // Read after the hiring and the steps, so that only the presses below can change it.
  const int taps = GameVariables::TapCount;
  Tap(OnScreen(icon));
  EXPECT_FALSE(icon.activeSelf()) << "the press reached the ultimate";
  EXPECT_TRUE(hero._bUltimate);
  EXPECT_EQ(GameVariables::TapCount, taps) << "a press on a button is no strike";
  // The counter-check: the same kind of press on the battlefield does count, so the unchanged
  // count above was not just a counter standing still.
  Tap(BelowTheEnemy());
  EXPECT_EQ(GameVariables::TapCount, taps + 1);
}

TEST_F(WindowPlay, EveryBannersTextIsDrawnAboveItsBand) {
  game::GameController& gc = Controller();
  // The prefabs are optionals, so each is checked before it is dereferenced. The braces hold
  // pointers, which keeps the loop from copying them.
  for (auto* banner : {&gc.SceneBossText, &gc.SceneUnlockBg, &gc.SceneSpcFinish, &gc.SceneSpcFailure}) {
    ASSERT_TRUE(banner->has_value());
    engine::GameObject& b = scene().Instantiate(**banner, glm::vec3(0, 1.5f, 0));
    Step(40);  // past the boss banner's zoom and the new-scene banner's slide
    const std::string name = b.name;
    // Counted so that a banner without labels fails below, where the inner loop alone would pass
    // by never running.
    int drawnTexts = 0;
    for (engine::Label* text : b.GetComponentsInChildren<engine::Label>()) {
      ASSERT_FALSE(text->text.empty()) << name;
      const Box box = Projected(*text);
      // The first count is how much of the text shows within its box, widened by 40 on each side.
      // A band drawn in front would bring it down to nothing.
      const auto [inside, outside] = Footprint(*text, box.Grown(40));
      EXPECT_GT(inside, 50) << name << ": \"" << text->text << "\" is hidden behind its band";
      ++drawnTexts;
    }
    EXPECT_GT(drawnTexts, 0) << name << " has no text";
    // Removed and stepped before the next banner comes, since all four appear at the same place
    // and one could cover another's text.
    scene().Destroy(b);
    Step(1);
  }
}

TEST_F(WindowPlay, TheQuitDialogsBodyHidesWhatLiesUnderItAndItsShadeTakesPressesBesideIt) {
  engine::Input::Of(scene()).InjectBackKey();
  Step(30);
  engine::GameObject& quit = *scene().Find("Dialog_Quit");
  ASSERT_TRUE(quit.activeSelf());
  const Box body = Projected(*quit.FindChild("Content")->GetComponent<engine::Renderer>());
  // With a body from 100 to 500 the inner box runs from 124 to 476, so the corners, where the
  // background may rightly show, are not measured.
  const Box inner{body.x0 + 24, body.y0 + 24, body.x1 - 24, body.y1 - 24};  // inside the rounded rim
  engine::Renderer& enemy = *TheEnemy().gameObject().GetComponent<engine::Renderer>();
  const Box under = Projected(enemy);
  // Two spans overlap when each begins before the other ends: 300 to 500 meets 400 to 900, but not
  // 500 to 900. Without this check the zero below would also hold for an enemy standing clear of
  // the dialog.
  ASSERT_TRUE(under.y0 < inner.y1 && under.y1 > inner.y0) << "the enemy stands behind the dialog";
  EXPECT_EQ(Footprint(enemy, inner).first, 0) << "the enemy shows through the dialog's body";

  const int taps = GameVariables::TapCount;
  const double hp = TheEnemy().fCurrentHp;
  // The very spot that counts as a strike in the ultimate's test, so an unchanged count here is
  // the dialog's doing.
  Tap(BelowTheEnemy());
  EXPECT_FALSE(quit.activeSelf()) << "a press beside the dialog hides it";
  EXPECT_EQ(GameVariables::TapCount, taps) << "and does not strike";
  EXPECT_EQ(TheEnemy().fCurrentHp, hp);
}

TEST_F(WindowPlay, TapNumbersAndHeroNumbersLookDifferent) {
  // Finds the first number still alive. Objects waiting to be destroyed remain in the list, and
  // one of them could otherwise be taken for the new number.
  auto number = [&] {
    for (engine::GameObject* o : scene().AllObjects())
      if (o->GetComponent<game::HP>() && !o->pendingDestroy()) return o->GetComponent<engine::Label>();
    // The cast gives both returns one type, which the lambda needs to deduce its result; a bare
    // nullptr would not compile.
    return static_cast<engine::Label*>(nullptr);
  };
  // Run before each hit, so that number() can find only the one that hit makes. The step lets the
  // destruction take effect.
  auto clear = [&] {
    for (engine::GameObject* o : scene().AllObjects())
      if (o->GetComponent<game::HP>()) scene().Destroy(*o);
    Step(1);
  };
  clear();
  TheEnemy().EnemyHit(1, 0.25);
  engine::Label* tap = number();
  ASSERT_NE(tap, nullptr);
  // Colour and size are copied out because the next clear() destroys the label that tap points to.
  const engine::Color tapColour = tap->color;
  const float tapSize = tap->fontSize;
  clear();
  // Only the first argument differs from the hit above, so a different look comes from the kind of
  // hit and not from its strength.
  TheEnemy().EnemyHit(2, 0.25);
  engine::Label* hero = number();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->color != tapColour || hero->fontSize != tapSize) << "one look for both kinds of hit";
  EXPECT_LT(hero->fontSize, tapSize) << "a tap's number stands out";
}

TEST_F(WindowPlay, EveryLabelIsDrawnAboveTheSpritesOfItsObjectAndItsParents) {
  // Opened once, so their labels are in the scene: the panel, its tabs, the skill window.
  for (const char* name : {"BtnSlider", "Tab1"}) {
    // Clicked directly, without a screen press, as this test is about drawing order and not about
    // reaching the button. Each click gets 20 steps before the next.
    scene().Find(name)->GetComponent<engine::Button>()->Click();
    Step(20);
  }
  game::GameController& gc = Controller();
  for (auto* banner : {&gc.SceneBossText, &gc.SceneUnlockBg, &gc.SceneSpcFinish, &gc.SceneSpcFailure})
    scene().Instantiate(**banner, glm::vec3(0));
  Step(1);
  int labels = 0;
  for (engine::GameObject* o : scene().AllObjects()) {
    const auto* label = o->GetComponent<engine::Label>();
    if (!label) continue;
    ++labels;
    // The walk starts at the label's own object and goes up to the root. Sprites on another layer
    // are passed over, and an equal order is enough: a label at 5 passes over a sprite at 5 and
    // fails over one at 6.
    for (const engine::GameObject* up = o; up; up = up->parent())
      if (const auto* sprite = up->GetComponent<engine::SpriteRenderer>(); sprite && up->layer == o->layer)
        EXPECT_GE(label->sortingOrder, sprite->sortingOrder)
            << o->name << " under " << up->name << " would be hidden by the sprite it belongs to";
  }
  // A floor on the count, so that the test cannot pass because the windows failed to open and few
  // labels were looked at.
  EXPECT_GT(labels, 50);
}

}  // namespace
