#include "platform/input/Button.h"
#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/input/Input.h"
#include "platform/input/ScrollView.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace engine;

namespace {

// An interface camera 10 units tall (128 pixels a unit) and a list of ten rows, one unit apart,
// seen through a 4 x 4 window at the origin over a background: rows 0 to 3 show, row i at
// y = 1.5 - i while the list is at its top.
struct ScrollFixture : ::testing::Test {
  Scene scene;
  Input& input = Input::Of(scene);
  ScrollView* view = nullptr;
  GameObject* content = nullptr;
  std::vector<GameObject*> rows;
  std::vector<int> clicks = std::vector<int>(10, 0);

  void SetUp() override {
    GameObject& cam = scene.CreateObject("UICamera");
    cam.tag = Cameras::kInterfaceTag;
    cam.AddComponent<Camera>();
    GameObject& background = scene.CreateObject("Background");
    background.layer = Layers::UI;
    Collider2D::AddBox(background, {4, 4});
    GameObject& list = scene.CreateObject("List");
    list.layer = Layers::UI;
    view = &list.AddComponent<ScrollView>();
    content = &scene.CreateObject("Content", &list);
    for (int i = 0; i < 10; ++i) {
      GameObject& row = scene.CreateObject("Row", content);
      row.layer = Layers::UI;
      row.transform().SetLocalPosition({0, -static_cast<float>(i), 0});
      row.AddComponent<SpriteRenderer>().size = {4, 0.8f};
      Collider2D::AddBox(row, {4, 0.8f});
      row.AddComponent<Button>().onClick = [this, i] { ++clicks[static_cast<size_t>(i)]; };
      rows.push_back(&row);
    }
    view->content.Reset(content);
    view->dragArea.Reset(&background);
    view->viewport = {-2, -2, 4, 4};
    view->topY = 1.5f;  // row 0's top edge (0.5) at the window's top (2)
    view->contentHeight = 10;
    Frame();
  }
  static glm::vec2 Px(float x, float y) { return {360 + 128 * x, 640 - 128 * y}; }
  void Frame() { scene.Step(1.0f / 60); }
  // A finger down at `from`, moved in steps to `to`, lifted there.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
    input.InjectTouch(0, TouchPhase::Began, Px(from.x, from.y));
    Frame();
    for (int s = 1; s <= steps; ++s) {
      const glm::vec2 at = from + (to - from) * (static_cast<float>(s) / steps);
      input.InjectTouch(0, TouchPhase::Moved, Px(at.x, at.y));
      Frame();
    }
    input.InjectTouch(0, TouchPhase::Ended, Px(to.x, to.y));
    Frame();
    Frame();
  }
  void Tap(glm::vec2 at) { Drag(at, at, 0); }
  int TotalClicks() const {
    int n = 0;
    for (int c : clicks) n += c;
    return n;
  }
};

}  // namespace

TEST_F(ScrollFixture, ADragMovesTheListAndStopsAtBothEnds) {
  Drag({0, -0.5f}, {0, 2.5f});  // up three units
  EXPECT_FLOAT_EQ(view->scroll(), 3.0f);
  EXPECT_FLOAT_EQ(content->transform().localPosition().y, 4.5f);
  Drag({0, -1.5f}, {0, 2.5f});  // four more, but only six rows lie below the window
  EXPECT_FLOAT_EQ(view->maxScroll(), 6.0f);
  EXPECT_FLOAT_EQ(view->scroll(), 6.0f);  // the last row's bottom at the window's bottom
  Drag({0, 1.5f}, {0, -1.9f}, 2);  // back down past the top
  Drag({0, 1.5f}, {0, -1.9f}, 2);
  EXPECT_FLOAT_EQ(view->scroll(), 0.0f);
  EXPECT_EQ(TotalClicks(), 0) << "a drag pressed a row it passed over";
}

TEST_F(ScrollFixture, APressClicksOnReleaseUnlessItWanders) {
  struct Case {
    const char* what;
    glm::vec2 to;  // where the finger lifts, from row 1's centre (0, 0.5)
    int clicks;
  };
  const Case cases[] = {{"lifted in place", {0, 0.5f}, 1},
                        {"a few pixels off", {0.05f, 0.45f}, 1},
                        {"dragged and brought back", {0, 0.5f}, 0},
                        {"lifted over another row", {0, -0.5f}, 0}};
  for (const Case& c : cases) {
    clicks.assign(10, 0);
    view->SetScroll(0);
    if (std::string(c.what) == "dragged and brought back") {
      input.InjectTouch(0, TouchPhase::Began, Px(0, 0.5f));
      Frame();
      input.InjectTouch(0, TouchPhase::Moved, Px(1.5f, 0.5f));
      Frame();
      EXPECT_EQ(clicks[1], 0) << c.what << ": clicked while held";
      input.InjectTouch(0, TouchPhase::Moved, Px(c.to.x, c.to.y));
      Frame();
      input.InjectTouch(0, TouchPhase::Ended, Px(c.to.x, c.to.y));
      Frame();
    } else {
      input.InjectTouch(0, TouchPhase::Began, Px(0, 0.5f));
      Frame();
      EXPECT_EQ(clicks[1], 0) << c.what << ": clicked on landing";
      input.InjectTouch(0, TouchPhase::Ended, Px(c.to.x, c.to.y));
      Frame();
      Frame();
    }
    EXPECT_EQ(clicks[1], c.clicks) << c.what;
    EXPECT_EQ(TotalClicks(), c.clicks) << c.what;
  }
  // The mouse likewise.
  clicks.assign(10, 0);
  input.InjectMouse(0, true, Px(0, 1.5f));
  Frame();
  EXPECT_EQ(clicks[0], 0);
  input.InjectMouse(0, false, Px(0, 1.5f));
  Frame();
  EXPECT_EQ(clicks[0], 1);
}

TEST_F(ScrollFixture, RowsOutsideTheWindowAreClippedAndTakeNoPresses) {
  // Row 5 sits at -3.5, below the window: drawn clipped, never pressed there.
  Tap({0, -3.5f});
  EXPECT_EQ(clicks[5], 0);
  const auto* r = rows[5]->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(r->clip.has_value());
  EXPECT_EQ(*r->clip, (Rect{-2, -2, 4, 4}));
  // From code it still presses (bots and tools do not aim through the window).
  EXPECT_TRUE(rows[5]->GetComponent<Button>()->Click());
  EXPECT_EQ(clicks[5], 1);
  // Scrolled into view, it takes the tap where it shows.
  view->ScrollToShow(-5.5f, -4.5f);
  EXPECT_FLOAT_EQ(view->scroll(), 2.0f);
  Frame();
  Tap({0, -1.5f});
  EXPECT_EQ(clicks[5], 2);
}

TEST_F(ScrollFixture, APressOutsideTheWindowOrOnSomethingInFrontDoesNotDrag) {
  GameObject& dialog = scene.CreateObject("Dialog");  // newer: in front of the rows
  dialog.layer = Layers::UI;
  dialog.transform().SetLocalPosition({0, 1, 0});
  Collider2D::AddBox(dialog, {4, 1});
  Drag({0, 1}, {0, 4});     // on the dialog
  Drag({0, -2.5f}, {0, 1});  // below the window
  EXPECT_FLOAT_EQ(view->scroll(), 0.0f);
  scene.Destroy(dialog);
  Drag({0, 1}, {0, 3});
  EXPECT_FLOAT_EQ(view->scroll(), 2.0f);
}

TEST_F(ScrollFixture, WhatJoinsTheListLaterAndAMovedWindowAreClippedAgain) {
  // A row added after the list settled, and a label given to an old row.
  GameObject& late = scene.CreateObject("Late", content);
  late.transform().SetLocalPosition({0, -10, 0});
  auto& lateSprite = late.AddComponent<SpriteRenderer>();
  auto& badge = rows[2]->AddComponent<SpriteRenderer>();
  Frame();
  ASSERT_TRUE(lateSprite.clip.has_value());
  EXPECT_EQ(*lateSprite.clip, (Rect{-2, -2, 4, 4}));
  ASSERT_TRUE(badge.clip.has_value());
  // The panel slides: the window follows it.
  view->gameObject().transform().SetLocalPosition({1, 0, 0});
  Frame();
  EXPECT_EQ(*lateSprite.clip, (Rect{-1, -2, 4, 4}));
  EXPECT_EQ(*rows[9]->GetComponent<Collider2D>()->clip, (Rect{-1, -2, 4, 4}));
}

// Every pass clips only what joined or changed since the last one, and works the window out
// again only when the list (or its panel) moved or its viewport changed; after any mix of
// scrolls, slides, joins (new objects, whole subtrees moved in, components added) and removals,
// what the content reads must be what clipping all of it again would give.
TEST_F(ScrollFixture, AfterRandomChangesTheListIsClippedAsIfClippedWhole) {
  std::mt19937 rng(19);
  auto pick = [&rng](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  auto subtree = [](GameObject& root) {
    std::vector<GameObject*> all{&root};
    for (size_t i = 0; i < all.size(); ++i)
      for (Transform* t : all[i]->transform().children()) all.push_back(&t->gameObject());
    return all;
  };
  auto decorate = [&](GameObject& obj) {
    switch (pick(3)) {
      case 0: obj.AddComponent<SpriteRenderer>(); break;
      case 1: Collider2D::AddBox(obj, {1, 1}); break;
      default: obj.AddComponent<Button>(); break;
    }
  };
  // A small tree made outside the list, to be moved in whole.
  auto outsideTree = [&]() -> GameObject& {
    GameObject& root = scene.CreateObject("Outside");
    decorate(root);
    GameObject& child = scene.CreateObject("OutsideChild", &root);
    decorate(child);
    decorate(scene.CreateObject("OutsideGrandchild", &child));
    return root;
  };
  GameObject& elsewhere = scene.CreateObject("Elsewhere");
  GameObject& panel = scene.CreateObject("Panel");
  view->gameObject().SetParent(&panel);
  for (int i = 0; i < 4; ++i) outsideTree().SetParent(&elsewhere);
  Frame();
  for (int step = 0; step < 400; ++step) {
    std::vector<GameObject*> inList = subtree(*content);
    const int changes = 1 + static_cast<int>(pick(3));
    for (int c = 0; c < changes; ++c) {
      GameObject& at = *inList[pick(inList.size())];
      switch (pick(8)) {
        case 0: view->SetScroll(static_cast<float>(pick(7))); break;
        case 1:  // the list, its panel or its viewport
          if (pick(3) == 0)
            view->gameObject().transform().SetLocalPosition({static_cast<float>(pick(5)) * 0.25f, 0, 0});
          else if (pick(2) == 0)
            panel.transform().SetLocalPosition({0, static_cast<float>(pick(5)) * 0.25f, 0});
          else
            view->viewport.height = 3.0f + static_cast<float>(pick(3)) * 0.5f;
          break;
        case 2: decorate(scene.CreateObject("New", &at)); break;
        case 3:  // made now, or made (or taken out) in an earlier frame
          if (elsewhere.transform().childCount() > 0 && pick(2) == 0)
            elsewhere.transform().GetChild(pick(elsewhere.transform().childCount()))->SetParent(&at.transform());
          else
            outsideTree().SetParent(&at);
          break;
        case 4: decorate(at); break;
        case 5:
          if (&at != content) scene.Destroy(at);
          break;
        case 6:
          if (&at != content) at.SetParent(&elsewhere);
          break;
        default: {  // moved within the list
          GameObject& to = *inList[pick(inList.size())];
          if (&at != content) at.SetParent(&to);
          break;
        }
      }
    }
    Frame();
    const Rect window = view->WorldViewport();
    for (GameObject* obj : subtree(*content)) {
      if (obj->pendingDestroy()) continue;
      for (auto& comp : obj->components()) {
        if (auto* r = dynamic_cast<Renderer*>(comp.get())) {
          ASSERT_TRUE(r->clip.has_value()) << "step " << step << ": " << obj->name;
          ASSERT_EQ(*r->clip, window) << "step " << step << ": " << obj->name;
        } else if (auto* col = dynamic_cast<Collider2D*>(comp.get())) {
          ASSERT_TRUE(col->clip.has_value()) << "step " << step << ": " << obj->name;
          ASSERT_EQ(*col->clip, window) << "step " << step << ": " << obj->name;
        } else if (auto* b = dynamic_cast<Button*>(comp.get())) {
          ASSERT_TRUE(b->clickOnRelease) << "step " << step << ": " << obj->name;
        }
      }
    }
  }
}

TEST_F(ScrollFixture, AnotherContentLeavesTheOldOneInTheWindowItHad) {
  GameObject& next = scene.CreateObject("Next", &view->gameObject());
  auto& sprite = scene.CreateObject("Row", &next).AddComponent<SpriteRenderer>();
  view->content.Reset(&next);
  Frame();
  EXPECT_EQ(*sprite.clip, (Rect{-2, -2, 4, 4}));
  view->gameObject().transform().SetLocalPosition({1, 0, 0});
  Frame();
  EXPECT_EQ(*sprite.clip, (Rect{-1, -2, 4, 4}));
  EXPECT_EQ(*rows[0]->GetComponent<SpriteRenderer>()->clip, (Rect{-2, -2, 4, 4}));
}
