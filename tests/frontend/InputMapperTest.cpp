/*
 * Feeds made-up SDL events to the mapper and checks what the game then reads from its input. Mouse
 * points are scaled to output pixels, then shifted past the letterbox bar into the 720 by 1280
 * design area; fingers arrive as fractions of the window and end in the same space. Presses,
 * touches, scrolling and the back key are read after a scene step, which makes them last one
 * frame. Pause, resume and quit reach the components at once, without a step.
 */
#include "frontend/sdl/InputMapper.h"

#include "platform/input/Button.h"
#include "platform/input/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace engine;
using frontend::InputMapper;
using frontend::Viewport;

namespace {

// Writes to a list owned by the fixture, so the order of calls and any repeats can be compared in
// one go.
struct LifeLog : Component {
  std::vector<std::string>* log;
  explicit LifeLog(std::vector<std::string>* l) : log(l) {}
  void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
  void OnApplicationQuit() override { log->push_back("quit"); }
};

// The event is a union: the type must match the member filled in. A which of SDL_TOUCH_MOUSEID
// marks a mouse event that SDL made from a finger.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
// SDL gives finger positions as 0 to 1 across the window, not in pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
SDL_Event Key(SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}

struct InputMapperFixture : ::testing::Test {
  Scene scene;
  InputMapper mapper{scene};
  std::vector<std::string> life;
  // A window twice as wide as its 9:16 area on a 2x screen: 280 output pixels of bar each side.
  Viewport viewport = Viewport::Fit({1280 * 9 / 16 + 560, 1280});
  // Output pixels for each window point, so this window measures 640 by 640 points and 1280 by
  // 1280 pixels.
  glm::vec2 ratio{2, 2};
  Input& input = Input::Of(scene);

  void SetUp() override { scene.CreateObject("life").AddComponent<LifeLog>(&life); }
  // Hands the event to the mapper only; the scene has to be stepped before the input shows it.
  InputMapper::Result Send(const SDL_Event& e) { return mapper.Handle(e, viewport, ratio); }
};

TEST_F(InputMapperFixture, MouseIsMappedThroughTheLetterboxAndHighDpiToDesignPixels) {
  // Window point (320, 320) is output (640, 640): 360 pixels into the design area, its middle.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 320, 320));
  scene.Step(0.016f);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_NEAR(input.mousePosition().x, 360, 0.01);
  EXPECT_NEAR(input.mousePosition().y, 640, 0.01);
  Send(Mouse(SDL_MOUSEBUTTONUP, 320, 320));
  scene.Step(0.016f);
  EXPECT_TRUE(input.GetMouseButtonUp(0));

  // Point 60 is output pixel 120, short of the 280 where the design area begins, so neither the
  // press nor its release may arrive.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 60, 320));  // in the left bar
  Send(Mouse(SDL_MOUSEBUTTONUP, 60, 320));
  scene.Step(0.016f);
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST_F(InputMapperFixture, TheMouseWheelBecomesScrollNotchesForOneFrame) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = -2;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  Send(e);
  // A flipped wheel reports the opposite sign, so this counts as -0.5 and adds to the -2 of the
  // same frame, giving -2.5.
  e.wheel.preciseY = 0.5f;
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Send(e);
  scene.Step(0.016f);
  EXPECT_FLOAT_EQ(input.mouseScrollDelta(), -2.5f);
  scene.Step(0.016f);
  EXPECT_FLOAT_EQ(input.mouseScrollDelta(), 0.0f);
}

TEST_F(InputMapperFixture, FingersBecomeTouchesAndTheirMouseEchoIsIgnored) {
  // Half of 1280 is 640, less the bar of 280 is 360; a quarter of the height is 320. The mouse
  // echo below names the same spot.
  Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 320, 160, SDL_TOUCH_MOUSEID));
  scene.Step(0.016f);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_NEAR(input.GetTouch(0).position.x, 360, 0.01);
  EXPECT_NEAR(input.GetTouch(0).position.y, 320, 0.01);
  EXPECT_FALSE(input.GetMouseButtonDown(0)) << "one tap is one press";
  // Kept to compare at the end: a touch must hold one id from its beginning to its lift, whatever
  // number the game is given for finger 77.
  const int id = input.GetTouch(0).fingerId;

  Send(Finger(SDL_FINGERDOWN, 99, 0.02f, 0.5f));  // starts in the bar: never reaches the game
  // Lifted over the design area, yet still ignored: where a finger starts decides for its whole
  // life. Only finger 77's lift is left in this frame.
  Send(Finger(SDL_FINGERUP, 99, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
  scene.Step(0.016f);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).fingerId, id);
}

TEST_F(InputMapperFixture, BackKeyPauseResumeAndQuit) {
  Send(Key(SDLK_ESCAPE));
  Send(Key(SDLK_ESCAPE, true));  // held: no second press
  scene.Step(0.016f);
  EXPECT_TRUE(input.GetBackKeyDown());
  scene.Step(0.016f);
  EXPECT_FALSE(input.GetBackKeyDown());
  Send(Key(SDLK_AC_BACK));
  scene.Step(0.016f);
  EXPECT_TRUE(input.GetBackKeyDown());

  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  // Losing focus and being minimized often come together; the second must not pause again. The
  // same holds for the two events that resume, so the log has one entry for each.
  Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(mapper.paused());
  Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_FALSE(mapper.paused());
  EXPECT_EQ(Send(WindowEvent(SDL_WINDOWEVENT_CLOSE)), InputMapper::Result::Quit);
  EXPECT_EQ(life, (std::vector<std::string>{"pause", "resume", "quit"}));
}

TEST_F(InputMapperFixture, AClickOnAnInterfaceButtonPressesItAndNotTheBattlefield) {
  GameObject& camObj = scene.CreateObject("UI Camera");
  camObj.tag = "UICamera";
  // Half the height is 6.4 units, so 12.8 units fill 1280 pixels, 100 to a unit. A button 3.2
  // units up is then 320 pixels above the middle, at 640 - 320 = 320.
  camObj.AddComponent<Camera>().orthographicSize = 6.4f;
  GameObject& btn = scene.CreateObject("button");
  btn.layer = Layers::UI;
  btn.transform().SetLocalPosition({0, 3.2f, 0});  // design pixel (360, 320)
  Collider2D::AddBox(btn, {2, 1});
  int clicks = 0;
  btn.AddComponent<Button>().onClick = [&] { ++clicks; };

  Send(Mouse(SDL_MOUSEBUTTONDOWN, 320, 160));
  scene.Step(0.016f);
  // The click comes with the press; the release is sent only later and must not add a second one.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(input.IsPointerOverUI(Input::kMouse));
  Send(Mouse(SDL_MOUSEBUTTONUP, 320, 160));
  // Three quarters down is design pixel 960, well below the button. The pointer check that follows
  // asks about this finger's own id, since the mouse was over the button a frame earlier.
  Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.75f));  // the battlefield below
  scene.Step(0.016f);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(input.IsPointerOverUI(input.GetTouch(0).fingerId));
}

}  // namespace
