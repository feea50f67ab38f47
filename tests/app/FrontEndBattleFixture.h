/*
 * Plays a battle, draws it into a 720 x 1280 offscreen window and measures the pixels that come
 * out. Scene objects are projected through their camera to pixel boxes, and frames are read back
 * and compared with those boxes. Drawing does not advance the game, only stepping does, so two
 * frames taken in a row differ just by what the test changed between them.
 */
#pragma once
// The real battle drawn by the real renderer offscreen, one output pixel per design pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "frontend/sdl/SceneRenderer.h"
#include "frontend/sdl/Window.h"
#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/input/Input.h"
#include "platform/render/ClippedSprite.h"
#include "platform/render/Label.h"
#include "platform/scene/Scene.h"

struct Box {
  int x0, y0, x1, y1;  // pixels, inclusive-exclusive
  // A negative result is harmless to Holds, which only compares: a box from 0 to 10 grown by 3
  // spans -3 up to, not including, 13.
  Box Grown(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
  bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

struct FrontEndBattle : ::testing::Test {
  using GameVariables = game::GameVariables;

  std::unique_ptr<app::GameSession> session;
  std::unique_ptr<frontend::Window> window;
  std::unique_ptr<frontend::SceneRenderer> renderer;

  void SetUp() override {
    // The game's state is static and outlives a session, so it is reset before the new session is
    // built, or one test would start from another's gold and stage.
    game::HeroProperties::ResetToDefaults();
    GameVariables::ResetToDefaults();
    session = std::make_unique<app::GameSession>(app::SessionConfig{});
    // The enemy does not exist until the first frame has run, so the battle is stepped before a
    // test looks for it.
    Step(30);
    frontend::WindowOptions o;
    o.width = 720;
    o.height = 1280;
    o.offscreen = true;
    o.vsync = false;
    std::string error;
    window = frontend::Window::Open(o, &error);
    ASSERT_TRUE(window) << error;
    renderer = std::make_unique<frontend::SceneRenderer>(window->renderer(), TENFOLD_FONT);
    // Anything the sprite code logs fails the test.
    renderer->sprites().log = [](const std::string& line) { ADD_FAILURE() << line; };
  }
  void TearDown() override {
    // The scene renderer draws through the window's renderer, so it has to go before the window.
    renderer.reset();
    window.reset();
    session.reset();
  }

  engine::Scene& scene() { return session->scene(); }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) session->Step();
  }
  game::Enemy& TheEnemy() {
    engine::GameObject* o = scene().FindWithTag(game::Enemy::kTag);
    EXPECT_NE(o, nullptr);
    return *o->GetComponent<game::Enemy>();
  }
  engine::Camera& CameraOf(const engine::GameObject& o) {
    engine::Camera* cam = o.layer == engine::Layers::UI ? engine::Cameras::Interface(scene()) : engine::Cameras::Main(scene());
    EXPECT_NE(cam, nullptr);
    return *cam;
  }
  // Where a renderer's world box lands on the 720 x 1280 output, which is the design screen.
  Box Projected(const engine::Renderer& r) {
    const engine::Rect w = r.WorldBounds();
    const engine::Camera& cam = CameraOf(r.gameObject());
    // Screen y grows downwards, so the world box's top left corner (x, yMax) gives x0 and y0. The
    // + 1 makes the cut-off far edge exclusive: 10.4 to 20.3 becomes 10 to 21, which still holds
    // pixel 20.
    const glm::vec2 a = cam.WorldToScreenPoint({w.x, w.yMax(), 0}), b = cam.WorldToScreenPoint({w.xMax(), w.y, 0});
    return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x + 1), static_cast<int>(b.y + 1)};
  }
  std::vector<Uint32> Frame() {
    renderer->Draw(scene(), window->viewport());
    std::vector<Uint32> px(720 * 1280);
    // The last argument is the length of a row in bytes, four for each pixel.
    SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 720 * 4);
    return px;
  }
  // Pixels that change when the renderer is hidden: inside its box, and anywhere else.
  std::pair<int, int> Footprint(engine::Renderer& r, Box box) {
    // Pixels covered by something else, or of the same colour as what lies behind, do not count.
    // The renderer is left visible, whatever it was before.
    const std::vector<Uint32> shown = Frame();
    r.visible = false;
    const std::vector<Uint32> hidden = Frame();
    r.visible = true;
    int inside = 0, outside = 0;
    for (int y = 0; y < 1280; ++y)
      for (int x = 0; x < 720; ++x)
        if (shown[size_t(y) * 720 + x] != hidden[size_t(y) * 720 + x]) ++(box.Holds(x, y) ? inside : outside);
    return {inside, outside};
  }
  void Tap(glm::vec2 px) {
    auto& input = engine::Input::Of(scene());
    // Both touch phases are queued before a frame runs; the steps after them let the game act on
    // the tap.
    input.InjectTouch(0, engine::TouchPhase::Began, px);
    input.InjectTouch(0, engine::TouchPhase::Ended, px);
    Step(20);
  }
  glm::vec2 BelowTheEnemy() {
    const glm::vec3 feet = TheEnemy().transform().position();
    return engine::Cameras::Main(scene())->WorldToScreenPoint(feet + glm::vec3(0, -1, 0));
  }
  engine::ClippedSprite& Bar() { return *scene().Find("HealthBar")->GetComponent<engine::ClippedSprite>(); }
  // Width of the red run in the bar's middle row, drawn with the bar's text hidden, and where
  // it starts.
  int DrawnBarWidth(int* firstX = nullptr) {
    engine::Label* text = scene().Find("TxtHealth")->GetComponent<engine::Label>();
    text->visible = false;
    const Box box = Projected(Bar());
    const std::vector<Uint32> px = Frame();
    text->visible = true;
    const int y = (box.y0 + box.y1) / 2;
    int n = 0;
    for (int x = std::max(0, box.x0 - 4); x < std::min(720, box.x1 + 4); ++x) {
      const Uint32 v = px[size_t(y) * 720 + x];
      const int r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
      // Red must be bright and more than twice the other two: (200, 50, 40) counts, (200, 120, 40)
      // does not, as 2 * 120 exceeds 200. With no such pixel the result is 0 and firstX stays
      // untouched.
      if (r > 120 && r > 2 * g && r > 2 * b) {
        if (n == 0 && firstX) *firstX = x;
        ++n;
      }
    }
    return n;
  }
};
