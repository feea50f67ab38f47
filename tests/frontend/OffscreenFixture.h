/*
 * Gives renderer tests a scene, an offscreen window and ways to read back what was painted. A test
 * fills the scene through AddCamera and AddSprite, calls Draw, then samples the output with Pixel
 * or CountInRow and compares colours with Near. Pixels show the scene as of the last Draw, so a
 * change made after it is not seen until the next one. Lines logged by the sprite store gather in
 * one list for the whole test.
 */
#pragma once
#include "frontend/sdl/SceneRenderer.h"
#include "frontend/sdl/Window.h"
#include "platform/input/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A 720 x 1280 offscreen window drawing a scene with the software renderer, so one output pixel
// is one design pixel: world (x, y) through a camera at the origin with the default view lands
// on pixel (360 + 100 x, 640 - 100 y).
struct OffscreenFixture : ::testing::Test {
  std::unique_ptr<frontend::Window> window;
  std::unique_ptr<frontend::SceneRenderer> renderer;
  engine::Scene scene;
  std::vector<std::string> logged;

  void SetUp() override {
    std::string error;
    frontend::WindowOptions o;
    o.width = 720;
    o.height = 1280;
    o.offscreen = true;
    o.vsync = false;
    window = frontend::Window::Open(o, &error);
    ASSERT_TRUE(window) << error;
    renderer = std::make_unique<frontend::SceneRenderer>(window->renderer(), TENFOLD_FONT);
    // The callback holds a pointer to the fixture, so the renderer must not outlive it; TearDown
    // sees to that.
    renderer->sprites().log = [this](const std::string& line) { logged.push_back(line); };
  }
  void TearDown() override {
    // The scene renderer was built on the window's SDL renderer, so it goes first, while that
    // still exists.
    renderer.reset();
    window.reset();
  }

  engine::Camera& AddCamera(const char* tag, unsigned mask, glm::vec2 eye = {0, 0}, float depth = 0) {
    engine::GameObject& o = scene.CreateObject(tag);
    o.tag = tag;
    o.transform().SetLocalPosition({eye, -10});
    auto& cam = o.AddComponent<engine::Camera>();
    // Half the view height in units: 12.8 units over 1280 pixels give the 100 pixels per unit that
    // the tests count on.
    cam.orthographicSize = 6.4f;
    cam.cullingMask = mask;
    cam.depth = depth;
    return cam;
  }
  template <class R = engine::SpriteRenderer>
  R& AddSprite(const char* sprite, glm::vec2 at, glm::vec2 size, engine::Color color, int order = 0,
               int layer = engine::Layers::Default) {
    engine::GameObject& o = scene.CreateObject(sprite);
    o.layer = layer;
    o.transform().SetLocalPosition({at, 0});
    auto& r = o.AddComponent<R>();
    r.sprite = sprite;
    r.size = size;
    r.color = color;
    r.sortingOrder = order;
    return r;
  }

  void Draw() { renderer->Draw(scene, window->viewport()); }

  struct Px {
    int r, g, b;
  };
  Px Pixel(int x, int y) {
    Uint32 v = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(window->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &v, 4);
    // Alpha, the top byte, is dropped: 0xFFFF0000 becomes 255, 0, 0.
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
  }
  // Pixels of row y whose colour is close to (r, g, b).
  int CountInRow(int y, Px want, int x0 = 0, int x1 = 720, int tolerance = 40) {
    std::vector<Uint32> row(720);
    const SDL_Rect r{0, y, 720, 1};
    // The whole row is read whatever the range; x0 and x1 only narrow the count and must stay
    // within 0 and 720.
    SDL_RenderReadPixels(window->renderer(), &r, SDL_PIXELFORMAT_ARGB8888, row.data(), 720 * 4);
    int n = 0;
    for (int x = x0; x < x1; ++x) {
      const Uint32 v = row[static_cast<size_t>(x)];
      const int pr = (v >> 16) & 0xff, pg = (v >> 8) & 0xff, pb = v & 0xff;
      if (std::abs(pr - want.r) <= tolerance && std::abs(pg - want.g) <= tolerance && std::abs(pb - want.b) <= tolerance) ++n;
    }
    return n;
  }
};

inline bool Near(OffscreenFixture::Px p, int r, int g, int b, int tolerance = 30) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}
