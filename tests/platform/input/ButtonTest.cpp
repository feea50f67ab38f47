/*
 * Checks how presses injected into a scene are routed through the interface camera to buttons, and
 * when a pointer counts as being over the interface. The fixture holds the scene, its input and a
 * tagged camera; MakeButton places a button with a collider and a click counter, and Tap injects a
 * press and steps one frame. Tap never lifts the finger, so a test uses a new finger id for a
 * further tap. The cases vary what stands between press and click: panels, layer masks, inactive
 * objects, handlers that change the scene, and a missing camera.
 */
#include "platform/input/Button.h"
#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// An interface camera at the origin, 10 units tall: pixel (360, 640) is world (0, 0) and one
// world unit is 128 pixels.
struct ButtonFixture : ::testing::Test {
  // Members are initialised in order of declaration, and both input and ui use the scene, so it
  // must stay first.
  Scene scene;
  Input& input = Input::Of(scene);
  Camera& ui = [this]() -> Camera& {
    GameObject& o = scene.CreateObject("UICamera");
    o.tag = Cameras::kInterfaceTag;
    return o.AddComponent<Camera>();
  }();

  // World y goes up and pixel y goes down, hence the minus: Px(1, 1) is pixel (488, 512).
  static glm::vec2 Px(float x, float y) { return {360 + 128 * x, 640 - 128 * y}; }

  // Presses find the button through its collider. The handler keeps a reference to the caller's
  // counter, so the counter must outlive the last step that can click.
  Button& MakeButton(glm::vec2 at, int& clicks, int layer = Layers::UI) {
    GameObject& o = scene.CreateObject("button");
    o.layer = layer;
    o.transform().SetLocalPosition({at, 0});
    Collider2D::AddBox(o, {1, 1});
    Button& b = o.AddComponent<Button>();
    b.onClick = [&clicks] { ++clicks; };
    return b;
  }
  void Tap(int finger, glm::vec2 px) {
    input.InjectTouch(finger, TouchPhase::Began, px);
    scene.Step(1.0f / 60);
  }
};

}  // namespace

TEST_F(ButtonFixture, APressOnAButtonClicksItOnceAndKeepsItFromTheBattlefield) {
  int clicks = 0;
  MakeButton({1, 1}, clicks);
  Tap(0, Px(1.2f, 0.9f));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(input.IsPointerOverUI(0));
  EXPECT_FALSE(input.IsPointerOverUI(Input::kMouse));
  scene.Step(1.0f / 60);  // held: no second click, and no longer a press of this frame
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(input.IsPointerOverUI(0));

  // The finger is lifted over the button and the count stays at 1: a click comes from the press,
  // not from the release.
  input.InjectTouch(0, TouchPhase::Ended, Px(1.2f, 0.9f));
  Tap(1, Px(-1, -1));  // elsewhere
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(input.IsPointerOverUI(1));

  input.InjectMouse(0, true, Px(1, 1));
  scene.Step(1.0f / 60);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(input.IsPointerOverUI(Input::kMouse));

  // One tap that the platform reports both as a touch and as a click presses once.
  input.InjectMouse(0, false, Px(1, 1));
  // The release gets a step of its own, so the mouse press below is a new one.
  scene.Step(1.0f / 60);
  input.InjectTouch(2, TouchPhase::Began, Px(1, 1));
  input.InjectMouse(0, true, Px(1, 1));
  scene.Step(1.0f / 60);
  // The count goes from 2 to 3 and not to 4, yet both pointers report that they are over the
  // interface.
  EXPECT_EQ(clicks, 3);
  EXPECT_TRUE(input.IsPointerOverUI(2) && input.IsPointerOverUI(Input::kMouse));
}

TEST_F(ButtonFixture, APanelInFrontBlocksTheButtonBehindIt) {
  int clicks = 0;
  MakeButton({0, 0}, clicks);
  GameObject& panel = scene.CreateObject("panel");  // newer, so in front
  panel.layer = Layers::UI;
  Collider2D::AddBox(panel, {4, 4});
  Tap(0, Px(0, 0));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(input.IsPointerOverUI(0)) << "an interface panel takes the tap even without a button";

  // The panel still stops the press, so the count stays 0: the front collider decides, even when
  // its layer makes the pointer not count as over the interface.
  panel.layer = Layers::Default;  // a battlefield collider is not the interface
  Tap(1, Px(0, 0));
  EXPECT_FALSE(input.IsPointerOverUI(1));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonFixture, AnInterfaceCameraLimitedToTheTutorialLayerReachesOnlyThatLayer) {
  int plain = 0, highlighted = 0;
  MakeButton({-1, 0}, plain);
  MakeButton({1, 0}, highlighted, Layers::Tutorial);
  // The mask filters what a press can hit, so the button on the UI layer neither clicks nor marks
  // the pointer as over the interface.
  ui.eventMask = Layers::Mask(Layers::Tutorial);
  Tap(0, Px(-1, 0));
  Tap(1, Px(1, 0));
  EXPECT_EQ(plain, 0);
  EXPECT_FALSE(input.IsPointerOverUI(0));
  EXPECT_EQ(highlighted, 1);

  ui.eventMask = Layers::Everything;
  Tap(2, Px(-1, 0));
  EXPECT_EQ(plain, 1);
}

TEST_F(ButtonFixture, AClickThatChangesTheMaskHoldsForTheNextPressOfTheSameFrame) {
  int first = 0, second = 0;
  Button& a = MakeButton({-1, 0}, first);
  a.onClick = [&] {
    ++first;
    ui.eventMask = Layers::Mask(Layers::Tutorial);
  };
  MakeButton({1, 0}, second);
  // Both presses are queued before a single step and handled in turn, so the mask set by the first
  // click already hides the second button.
  input.InjectTouch(0, TouchPhase::Began, Px(-1, 0));
  input.InjectTouch(1, TouchPhase::Began, Px(1, 0));
  scene.Step(1.0f / 60);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(ButtonFixture, AButtonThatDestroysItselfOnClickIsGoneForTheNextPress) {
  int clicks = 0;
  Button& b = MakeButton({0, 0}, clicks);
  b.onClick = [&] {
    ++clicks;
    // The body goes on to use its captured b after this assignment, so the running function has to
    // stay alive until it returns.
    b.onClick = nullptr;  // replacing the handler while it runs is safe
    scene.Destroy(b.gameObject());
  };
  input.InjectTouch(0, TouchPhase::Began, Px(0, 0));
  // The touch is handled before the mouse, so the mouse press meets a button already marked for
  // destruction and must not click it.
  input.InjectMouse(0, true, Px(0, 0));  // same frame, after the object is pending destroy
  scene.Step(1.0f / 60);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scene.Find("button"), nullptr);
  Tap(1, Px(0, 0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, OnlyAnActiveInteractableButtonIsPressed) {
  int clicks = 0;
  Button& b = MakeButton({0, 0}, clicks);
  b.interactable = false;
  Tap(0, Px(0, 0));
  // A direct Click obeys the same conditions as a press and returns whether the button was
  // clicked.
  EXPECT_FALSE(b.Click());
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(input.IsPointerOverUI(0)) << "a greyed-out button still shields the battlefield";

  b.interactable = true;
  b.gameObject().SetActive(false);
  Tap(1, Px(0, 0));
  EXPECT_FALSE(b.Click());
  EXPECT_EQ(clicks, 0);

  b.gameObject().SetActive(true);
  EXPECT_TRUE(b.Click());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, WithoutAnInterfaceCameraNothingIsPressed) {
  int clicks = 0;
  MakeButton({0, 0}, clicks);
  // Deactivating the camera's object is enough for the lookup to return null, and with no
  // interface camera a press on the button does nothing.
  ui.gameObject().SetActive(false);
  Tap(0, Px(0, 0));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Cameras::Interface(scene), nullptr);
}
