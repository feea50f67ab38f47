// The panel's lists: dragged, clamped, clipped to their window, and pressed only where they show.
#include "game/content/HudLayout.h"
#include "game/content/SpendingTemplates.h"
#include "game/screens/HudFixture.h"
#include "platform/input/ScrollView.h"

#include <limits>

namespace game::testing {
namespace {

class ScrollTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    store_.SetInt("DaySave", 1);
    Build();
    HudLayout::BuildSpendingTabs(scene());
    Frames(2);
    Tap("BtnSlider");
    Seconds(0.3);
    ASSERT_TRUE(UIController::_bSlider);
  }
  engine::ScrollView& View(int tab) { return *hud().TabContents[static_cast<size_t>(tab)]->GetComponent<engine::ScrollView>(); }
  engine::GameObject& Row(int tab, int i) {
    return *hud().TabContents[static_cast<size_t>(tab)]->FindChild("List")->children()[static_cast<size_t>(i)];
  }
  // A finger put down on an object and moved `dy` pixels (up when negative) before it lifts.
  void Drag(engine::GameObject& from, float dy) { DragAt(PixelOf(from), dy); }
  void DragAt(glm::vec2 start, float dy) {
    auto& input = engine::Input::Of(scene());
    input.InjectTouch(0, engine::TouchPhase::Began, start);
    Frames(1);
    for (int s = 1; s <= 5; ++s) {
      input.InjectTouch(0, engine::TouchPhase::Moved, start + glm::vec2(0, dy * static_cast<float>(s) / 5));
      Frames(1);
    }
    input.InjectTouch(0, engine::TouchPhase::Ended, start + glm::vec2(0, dy));
    Frames(2);
  }
};

TEST_F(ScrollTest, TheHeroListIsDraggedToItsEndsWithoutPressingTheRowsItStartsOn) {
  Tap("Tab1");
  engine::ScrollView& view = View(1);
  const float rows = static_cast<float>(HeroProperties::kHeroCount);
  EXPECT_NEAR(view.maxScroll(), SpendingTemplates::kRowHeight * rows - 0.1f - (HudLayout::kListTop - HudLayout::kListBottom),
              1e-3f);
  HeroProperties::HeroSoul[0] = 10;  // enough to unlock the first hero with its button
  Drag(Child(Row(1, 0), "BtnUpgrade"), -270);  // 100 pixels a unit: 2.7 units, two rows
  EXPECT_NEAR(view.scroll(), 2.7f, 0.05f);
  EXPECT_EQ(HeroProperties::HeroUnlock[0], 0) << "the drag pressed the button it began on";
  EXPECT_FALSE(hud().UI_HeroSkillPanel->activeSelf());

  // To the last row and past it; a drag may start anywhere on the list, between its buttons too.
  const glm::vec2 onList = engine::Cameras::Main(scene())->WorldToScreenPoint({-0.5f, -2.0f, 0.0f});
  for (int i = 0; i < 6; ++i) DragAt(onList, -800);
  EXPECT_FLOAT_EQ(view.scroll(), view.maxScroll());
  engine::GameObject& last = Row(1, HeroProperties::kHeroCount - 1);
  EXPECT_TRUE(last.activeInHierarchy());
  const float bottom = last.transform().position().y - 0.625f;  // its background's foot
  EXPECT_NEAR(bottom, hud().TabContents[1]->transform().position().y + HudLayout::kListBottom, 0.06f);
  for (int i = 0; i < 6; ++i) DragAt(onList, 800);
  EXPECT_FLOAT_EQ(view.scroll(), 0.0f);
  EXPECT_EQ(HeroProperties::HeroUnlock[0], 0);

  // A press that stays put still presses.
  Tap(Child(Row(1, 0), "BtnUpgrade"));
  EXPECT_EQ(HeroProperties::HeroUnlock[0], 1);
}

TEST_F(ScrollTest, TheMouseWheelOverAListScrollsItAndNowhereElse) {
  Tap("Tab1");
  engine::ScrollView& view = View(1);
  auto& input = engine::Input::Of(scene());
  const glm::vec2 onList = engine::Cameras::Main(scene())->WorldToScreenPoint({-0.5f, -2.0f, 0.0f});
  auto wheel = [&](glm::vec2 at, float notches) {
    input.InjectMouseMove(at);
    input.InjectScroll(notches);
    Frames(2);
  };
  wheel(onList, -3);  // towards the user: further down the list
  EXPECT_NEAR(view.scroll(), 3 * engine::ScrollView::kWheelStep, 1e-4f);
  wheel({360.0f, 60.0f}, -3);  // over the counters, above the list's window
  EXPECT_NEAR(view.scroll(), 3 * engine::ScrollView::kWheelStep, 1e-4f);
  wheel(onList, 10);
  EXPECT_FLOAT_EQ(view.scroll(), 0.0f) << "clamped at the top";
  wheel(onList, -1000);
  EXPECT_FLOAT_EQ(view.scroll(), view.maxScroll());
  wheel(onList, std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(view.scroll(), view.maxScroll());
}

TEST_F(ScrollTest, ARowScrolledOutOfTheWindowTakesNoTapButCodeMayStillPressIt) {
  GameVariables::Gold = 1000;
  engine::GameObject& buy = Child(Row(0, 0), "BtnUpgrade");
  // Scrolled up until the character's button sits behind the shop tab, above the window.
  const float tabY = Obj("Tab4").transform().position().y;
  View(0).SetScroll(tabY - buy.transform().position().y);
  Frames(1);
  ASSERT_NEAR(buy.transform().position().y, tabY, 1e-3f);
  const double level = PlayerProperties::PlayerLevel;
  Tap(buy);
  EXPECT_EQ(PlayerProperties::PlayerLevel, level) << "a hidden row took the tap";
  EXPECT_TRUE(Shown("TabContent4")) << "the tab in front of it did not";

  // The simulator's bot presses from code, wherever the row is.
  ASSERT_TRUE(buy.GetComponent<engine::Button>()->clickOnRelease);
  Tap("Tab0");
  EXPECT_TRUE(buy.GetComponent<engine::Button>()->Click());
  EXPECT_EQ(PlayerProperties::PlayerLevel, level + 1);
  // Everything of the list is drawn through its window.
  const engine::Rect window = View(0).WorldViewport();
  for (auto* r : Row(0, 0).GetComponentsInChildren<engine::Renderer>(true)) {
    ASSERT_TRUE(r->clip.has_value()) << r->gameObject().name;
    EXPECT_EQ(*r->clip, window);
  }
}

TEST_F(ScrollTest, TheSpecialFightsAreOnTheirTabAndStartingOneClosesThePanel) {
  GameVariables::BossFight = 3;
  EXPECT_FALSE(Shown("UIBoss0"));
  Tap("Tab3");
  ASSERT_TRUE(Shown("UIBoss0"));
  // Clear of the skill buttons, which the open panel covers anyway.
  EXPECT_GT(Obj("UIBoss0").transform().position().y, Obj("Skill0").transform().position().y + 2.0f);
  Tap("UIBoss0");
  EXPECT_EQ(GameVariables::BossFight, 2);
  EXPECT_TRUE(gc->isFight);
  EXPECT_FALSE(UIController::_bSlider);
}

}  // namespace
}  // namespace game::testing
