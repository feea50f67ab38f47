/*
 * Checks when a watching component is told that its object's renderer came into view. The tests
 * build objects in the fixture's scene, move, hide or reparent them, and step the scene before
 * they look at the result. Every CountVisible adds to the one counter of its fixture, so the
 * expected numbers are running totals over all objects of a test.
 */
#include "platform/input/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Visibility.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct CountVisible : Component {
  // Points outside the component, so the total can still be read after the component was
  // destroyed.
  int* count;
  explicit CountVisible(int* c) : count(c) {}
  void Awake() override { Visibility::Watch(*this); }
  void OnBecameVisible() override { ++*count; }
};

struct VisibilityFixture : ::testing::Test {
  Scene scene;
  int seen = 0;
  GameObject& Sprite(glm::vec3 at, int layer = Layers::Default) {
    GameObject& o = scene.CreateObject("thing");
    o.layer = layer;
    o.transform().SetLocalPosition(at);
    o.AddComponent<SpriteRenderer>().size = {1, 1};
    o.AddComponent<CountVisible>(&seen);
    return o;
  }
  Camera& MainCamera() {
    GameObject& o = scene.CreateObject("MainCamera");
    o.tag = "MainCamera";
    o.transform().SetLocalPosition({0, 0, -10});
    auto& cam = o.AddComponent<Camera>();
    // Half the height: the view runs from -5 to 5 in y and from -2.8125 to 2.8125 in x.
    cam.orthographicSize = 5;  // 10 tall, 5.625 wide
    // Every layer bit but that of UI, so a sprite there stays unseen even in the middle of the
    // view.
    cam.cullingMask = ~Layers::Mask(Layers::UI);
    return cam;
  }
};

TEST_F(VisibilityFixture, WithoutACameraEveryShownRendererIsVisibleOnce) {
  GameObject& o = Sprite({100, 0, 0});
  scene.Step(0.016f);
  EXPECT_EQ(seen, 1);
  scene.Step(0.016f);
  EXPECT_EQ(seen, 1);
  // A step runs while the object is hidden, so its return is a new sighting and not a continued
  // one.
  o.SetActive(false);
  scene.Step(0.016f);
  o.SetActive(true);
  scene.Step(0.016f);
  EXPECT_EQ(seen, 2) << "coming back after being hidden tells it again";
}

TEST_F(VisibilityFixture, OnlyInsideTheViewOfACameraThatDrawsTheLayer) {
  MainCamera();
  GameObject& far = Sprite({10, 0, 0});
  Sprite({0, 8, 0});                 // above the view
  Sprite({0, 0, 0}, Layers::UI);     // a layer this camera does not draw
  scene.Step(0.016f);
  EXPECT_EQ(seen, 0);
  // Half of its width of 1 lies to the left: 3.2 - 0.5 = 2.7, just inside the edge at 2.8125.
  far.transform().SetLocalPosition({3.2f, 0, 0});  // its left edge reaches into the view
  scene.Step(0.016f);
  EXPECT_EQ(seen, 1);
  far.transform().SetLocalPosition({20, 0, 0});
  scene.Step(0.016f);
  far.transform().SetLocalPosition({0, 0, 0});
  scene.Step(0.016f);
  EXPECT_EQ(seen, 2);
}

TEST_F(VisibilityFixture, HiddenRendererIsNotSeenAndDestroyInTheHandlerIsSafe) {
  GameObject& o = Sprite({0, 0, 0});
  // Kept because o must not be used once the handler's destroy has gone through.
  const ObjectId id = o.id();
  o.GetComponent<SpriteRenderer>()->visible = false;
  scene.Step(0.016f);
  EXPECT_EQ(seen, 0);

  // It never calls Watch itself: CountVisible on the same object did, and the notice reaches this
  // component as well.
  struct DestroyOnSight : Component {
    void OnBecameVisible() override { scene().Destroy(gameObject()); }
  };
  o.AddComponent<DestroyOnSight>();
  o.GetComponent<SpriteRenderer>()->visible = true;
  scene.Step(0.016f);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(scene.Resolve(id), nullptr);
  scene.Step(0.016f);
}

TEST_F(VisibilityFixture, ARendererAddedAfterTheWatchIsLookedAtToo) {
  GameObject& o = scene.CreateObject("late");
  o.AddComponent<CountVisible>(&seen);
  for (int f = 0; f < 3; ++f) scene.Step(0.016f);  // settled: nothing of its own is looked for
  EXPECT_EQ(seen, 0) << "nothing to draw yet";
  auto& sprite = o.AddComponent<SpriteRenderer>();
  sprite.size = {1, 1};
  scene.Step(0.016f);
  EXPECT_EQ(seen, 1);
  // Seen gives the present state, while the counter does not go down when something leaves the
  // view.
  EXPECT_TRUE(scene.GetSystem<Visibility>()->Seen(o.id()));
  sprite.visible = false;
  scene.Step(0.016f);
  EXPECT_FALSE(scene.GetSystem<Visibility>()->Seen(o.id()));
}

// The pass looks only at the watched that were active when some object last flipped its
// activeInHierarchy: each way of flipping one, and a destroy that shifts the list, must be seen.
TEST_F(VisibilityFixture, WhatTurnsActiveLaterIsLookedAtAgain) {
  GameObject& gone = Sprite({0, 0, 0});  // first in the list: its removal moves the others
  GameObject& panel = scene.CreateObject("panel");
  panel.SetActive(false);
  GameObject& inPanel = Sprite({0, 0, 0});
  // Both are moved under the panel before any step has run, so their short time as active objects
  // is not counted.
  inPanel.SetParent(&panel);
  GameObject& movedOut = Sprite({0, 0, 0});
  movedOut.SetParent(&panel);
  GameObject& outside = Sprite({0, 0, 0});
  for (int f = 0; f < 3; ++f) scene.Step(0.016f);
  EXPECT_EQ(seen, 2) << "the two outside the hidden panel";

  scene.Destroy(gone);
  scene.Step(0.016f);
  auto& sprite = *outside.GetComponent<SpriteRenderer>();
  sprite.visible = false;  // no object flips: the active ones are still looked at every frame
  scene.Step(0.016f);
  sprite.visible = true;
  scene.Step(0.016f);
  EXPECT_EQ(seen, 3);

  movedOut.SetParent(nullptr);
  scene.Step(0.016f);
  EXPECT_EQ(seen, 4) << "taken out of the hidden panel";
  panel.SetActive(true);
  scene.Step(0.016f);
  EXPECT_EQ(seen, 5) << "its panel shown";
  EXPECT_TRUE(scene.GetSystem<Visibility>()->Seen(inPanel.id()));
  panel.SetActive(false);
  scene.Step(0.016f);
  EXPECT_FALSE(scene.GetSystem<Visibility>()->Seen(inPanel.id()));
  // This one was never under the panel, so closing the panel leaves it seen.
  EXPECT_TRUE(scene.GetSystem<Visibility>()->Seen(outside.id()));
}

}  // namespace
