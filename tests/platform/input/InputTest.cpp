/*
 * Checks how injected touches, mouse events and back key presses are spread over the frames of a
 * scene, and how a camera maps pixels to world points. Injected events wait for the next step, and
 * a step takes only what one frame can show: a press keeps its frame, and later events of the same
 * finger or button wait their turn. TouchLog reads the touches in its Update, as game code would,
 * and the tests compare its entries or query the input after a step. The camera test stands apart
 * and builds its own scene.
 */
#include "platform/input/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::string PhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "B";
    case TouchPhase::Moved: return "M";
    case TouchPhase::Stationary: return "S";
    case TouchPhase::Ended: return "E";
    case TouchPhase::Canceled: return "C";
  }
  // Reached only by a value outside the listed phases; with no default case a compiler can warn
  // when a phase is added.
  return "?";
}

// What a game component sees of the touches in its Update, one entry per frame:
// "finger:phase" for each touch, oldest first, "-" when there is none.
struct TouchLog : Component {
  std::vector<std::string> frames;
  // With finger 7 ending while finger 2 begins, the entry is "7:E 2:B".
  void Update(float) override {
    Input& in = Input::Of(scene());
    std::string s;
    for (int i = 0; i < in.touchCount(); ++i) {
      const Touch& t = in.GetTouch(i);
      s += (s.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + PhaseName(t.phase);
    }
    frames.push_back(s.empty() ? "-" : s);
  }
};

struct InputFixture : ::testing::Test {
  Scene scene;
  Input& input = Input::Of(scene);
  // Made together with the fixture, so each step adds an entry once its Updates have started;
  // tests that compare entries clear the log after a first frame.
  TouchLog& log = scene.CreateObject("log").AddComponent<TouchLog>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step(1.0f / 60);
  }
};

}  // namespace

TEST_F(InputFixture, ATapBetweenTwoFramesShowsItsBeginAndItsEndInFramesOfTheirOwn) {
  Frames(1);  // the log starts its Updates
  log.frames.clear();
  // Both events are queued before any step, yet the end is held back a frame, so an Update cannot
  // miss a short tap.
  input.InjectTouch(3, TouchPhase::Began, {10, 20});
  input.InjectTouch(3, TouchPhase::Ended, {10, 20});
  Frames(3);
  EXPECT_EQ(log.frames, (std::vector<std::string>{"3:B", "3:E", "-"}));
}

TEST_F(InputFixture, AHeldTouchMovesStandsStillAndEnds) {
  Frames(1);
  log.frames.clear();
  input.InjectTouch(0, TouchPhase::Began, {100, 100});
  input.InjectTouch(0, TouchPhase::Moved, {110, 100});  // waits: the begin has this frame
  Frames(1);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(100, 100)) << "a tap lands where it began";
  input.InjectTouch(0, TouchPhase::Moved, {120, 105});  // both moves merge into one frame
  Frames(1);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(120, 105));
  // The delta is measured from the position of the last frame, (100, 100), and not from the merged
  // move to (110, 100).
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(20, 5));
  Frames(1);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(0, 0));
  // A cancelled touch is still listed for one frame, like an ended one, and is gone in the next.
  input.InjectTouch(0, TouchPhase::Canceled, {120, 105});
  Frames(2);
  EXPECT_EQ(log.frames, (std::vector<std::string>{"0:B", "0:M", "0:S", "0:C", "-"}));
}

TEST_F(InputFixture, FingersKeepTheOrderTheyBeganIn) {
  input.InjectTouch(7, TouchPhase::Began, {0, 0});
  Frames(1);
  input.InjectTouch(2, TouchPhase::Began, {5, 5});
  // Only events of the same finger wait for each other, so this end and the begin of finger 2
  // share a frame.
  input.InjectTouch(7, TouchPhase::Ended, {0, 0});
  Frames(1);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 7);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
  Frames(1);
  ASSERT_EQ(input.touchCount(), 1);
  // Finger 2 has moved from index 1 to index 0. An index holds for one frame only; follow a finger
  // by its fingerId.
  EXPECT_EQ(input.GetTouch(0).fingerId, 2);
  EXPECT_THROW(input.GetTouch(1), std::out_of_range);
  EXPECT_THROW(input.GetTouch(-1), std::out_of_range);
}

TEST_F(InputFixture, EventsOfAFingerThatNeverBeganAreDropped) {
  // Without a Began there is no touch to move or end, so neither event opens one.
  input.InjectTouch(4, TouchPhase::Moved, {1, 1});
  input.InjectTouch(4, TouchPhase::Ended, {1, 1});
  Frames(2);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputFixture, AClickBetweenTwoFramesIsDownInOneAndUpInTheNext) {
  input.InjectMouse(0, true, {30, 40});
  // The move comes after the press in the queue, so it waits with the release: the first frame
  // reports (30, 40), the second (50, 60).
  input.InjectMouseMove({50, 60});
  input.InjectMouse(0, false, {50, 60});
  Frames(1);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), glm::vec2(30, 40)) << "the press is seen where it went down";
  ASSERT_TRUE(input.PrimaryPress());
  EXPECT_EQ(input.PrimaryPress()->pointerId, Input::kMouse);
  Frames(1);
  // The down and up flags each last one frame, while GetMouseButton tells whether the button is
  // held, so it is already false in the frame of the release.
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), glm::vec2(50, 60));
  EXPECT_FALSE(input.PrimaryPress());
  Frames(1);
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButtonDown(7)) << "an unknown button is never pressed";
}

TEST_F(InputFixture, APressOfATouchComesBeforeTheMouse) {
  // The mouse press is injected first and still loses: the kind of pointer decides, not the order
  // of arrival.
  input.InjectMouse(0, true, {1, 1});
  input.InjectTouch(5, TouchPhase::Began, {2, 2});
  Frames(1);
  ASSERT_TRUE(input.PrimaryPress());
  EXPECT_EQ(input.PrimaryPress()->pointerId, 5);
  EXPECT_EQ(input.PrimaryPress()->position, glm::vec2(2, 2));
}

TEST_F(InputFixture, TheBackKeyIsDownForOneFramePerPress) {
  // Two presses before one step are not merged: each gets a frame, and the third frame shows none.
  input.InjectBackKey();
  input.InjectBackKey();
  std::vector<bool> seen;
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    seen.push_back(input.GetBackKeyDown());
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

TEST(Camera, ScreenAndWorldPointsMapBothWays) {
  Scene scene;
  GameObject& obj = scene.CreateObject("cam");
  obj.transform().SetLocalPosition({2, -1, -10});
  Camera& cam = obj.AddComponent<Camera>();
  cam.orthographicSize = 5;  // 10 units tall on 1280 pixels
  // The width follows the screen's shape: 10 * 720 / 1280 = 5.625.
  EXPECT_EQ(cam.viewSize(), glm::vec2(5.625f, 10.0f));
  // Screen y goes down, world y goes up; the plane of the game is z = 0.
  EXPECT_EQ(cam.ScreenToWorldPoint({360, 640}), glm::vec3(2, -1, 0));
  // The top left corner lies half a view from the camera, 2.8125 to the left and 5 up, which gives
  // (-0.8125, 4). The camera's own z of -10 does not enter the result.
  EXPECT_EQ(cam.ScreenToWorldPoint({0, 0}), glm::vec3(2 - 2.8125f, -1 + 5, 0));
  EXPECT_EQ(cam.ScreenToWorldPoint({720, 1280}), glm::vec3(2 + 2.8125f, -1 - 5, 0));
  for (glm::vec2 px : {glm::vec2(0, 0), glm::vec2(123, 987), glm::vec2(719, 1)}) {
    // Going to the world and back may lose a little float precision, so the checks allow a
    // thousandth of a pixel.
    const glm::vec2 back = cam.WorldToScreenPoint(cam.ScreenToWorldPoint(px));
    EXPECT_NEAR(back.x, px.x, 1e-3);
    EXPECT_NEAR(back.y, px.y, 1e-3);
  }
  cam.screenSize = {0, 0};  // a minimised window maps without dividing by zero
  // With no screen size the pixel is ignored and the camera's centre comes back, on the plane z =
  // 0.
  EXPECT_EQ(cam.ScreenToWorldPoint({50, 50}), glm::vec3(2, -1, 0));
}
