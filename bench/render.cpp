// Drawing one frame of the busiest battle with the software renderer offscreen, against the
// 16.7 ms frame budget: a background, 30 heroes, an enemy, 200 pick-ups in flight, 30 labels.
#include "RatioReporter.h"

#include "frontend/sdl/SceneRenderer.h"
#include "frontend/sdl/Window.h"
#include "platform/input/Camera.h"
#include "platform/render/ClippedSprite.h"
#include "platform/render/Label.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// Each name is prefixed with "hero_" to form a sprite name. BuildBusyBattle indexes this array
// from 0 to 29, so it must keep at least 30 entries.
const char* kHeroes[] = {"baihu", "bingnv", "chaoxi", "chenmo", "chuanzhang", "dayuren", "dianhun", "emowushi",
                         "fenghuang", "fengxing", "fuwang", "gangbeizhu", "guangfa", "heiniao", "huonv", "huoqiang",
                         "jiansheng", "jumo", "quannengqishi", "renma", "shuangtoulong", "siwangxianzhi", "wuyi",
                         "xiaolu", "xiaoxiao", "xiubujiang", "yalong", "yingmo", "zhishengji", "zhousi"};

engine::GameObject& Sprite(engine::Scene& s, const std::string& sprite, glm::vec2 at, glm::vec2 size, int order,
                           int layer = engine::Layers::Default) {
  engine::GameObject& o = s.CreateObject(sprite);
  o.layer = layer;
  o.transform().SetLocalPosition({at, 0});
  auto& r = o.AddComponent<engine::SpriteRenderer>();
  r.sprite = sprite;
  r.size = size;
  r.sortingOrder = order;
  return o;
}

void BuildBusyBattle(engine::Scene& s) {
  // The two masks are complements: the UI layer belongs to the second camera alone and every other
  // layer to the first, so no object is drawn twice.
  for (auto [tag, mask, depth] : {std::tuple{"MainCamera", ~engine::Layers::Mask(engine::Layers::UI), 0.0f},
                                  std::tuple{"UICamera", engine::Layers::Mask(engine::Layers::UI), 1.0f}}) {
    engine::GameObject& o = s.CreateObject(tag);
    o.tag = tag;
    auto& cam = o.AddComponent<engine::Camera>();
    cam.orthographicSize = 6.4f;
    cam.cullingMask = mask;
    cam.depth = depth;
  }
  // The backdrop is 12.8 high, twice the cameras' orthographicSize, and has the 9:16 shape of the
  // 720 by 1280 window. Order -100 puts it below the other sprites.
  Sprite(s, "scene_rongyan", {0, 0}, {7.2f, 12.8f}, -100);
  Sprite(s, "enemy_ogre", {0, -0.5f}, {2.6f, 3.0f}, 0);
  // Five rows of six, each lower row sorted above the one before because the sprites overlap. Hero
  // 13 is in column 1, row 2: x -1.8, y -3.6, order 3.
  for (int i = 0; i < 30; ++i)
    Sprite(s, std::string("hero_") + kHeroes[i], {-3.0f + (i % 6) * 1.2f, -2.0f - (i / 6) * 0.8f}, {1.2f, 1.5f}, 1 + i / 6);
  const char* pickups[] = {"ui_icon_gold", "ui_icon_diamond", "ui_icon_crystal", "fragment_icon_baihu"};
  // Ten rows of twenty, spaced 0.36 apart but 0.4 wide, so neighbours overlap. The sprite changes
  // with every pick-up.
  for (int i = 0; i < 200; ++i) {
    engine::GameObject& p = Sprite(s, pickups[i % 4], {-3.4f + (i % 20) * 0.36f, -1.0f + (i / 20) * 0.5f}, {0.4f, 0.4f}, 10);
    // 17 and 360 share no factor, so all 200 angles differ; pick-up 22 gets 374 % 360 = 14
    // degrees.
    p.transform().SetLocalRotationZ(static_cast<float>(i * 17 % 360));
  }
  auto& bar = Sprite(s, "ui_hp_bar", {0, 4.5f}, {4.2f, 0.3f}, 21, engine::Layers::UI);
  (void)bar;
  // The first ten labels go to the UI camera, the other twenty to the main one. Every third is a
  // level text, the rest are amounts: label 4 reads 4936.5K in yellow.
  for (int i = 0; i < 30; ++i) {
    engine::GameObject& o = s.CreateObject("label");
    o.layer = i < 10 ? engine::Layers::UI : engine::Layers::Default;
    o.transform().SetLocalPosition({-2.5f + (i % 5) * 1.25f, 5.5f - (i / 5) * 1.2f, 0});
    auto& l = o.AddComponent<engine::Label>();
    l.richText = true;
    l.align = engine::Align::Center;
    l.fontSize = 26;
    l.text = i % 3 ? "<#ffff00ff>" + std::to_string(1234 * i) + ".5K</color>" : "Lv <#ffa500ff>" + std::to_string(i) + "</color>";
  }
}

void BM_DrawBusyFrame_VsFrame(benchmark::State& state) {
  std::string error;
  frontend::WindowOptions o;
  o.width = 720;
  o.height = 1280;
  o.offscreen = true;
  // With vsync on, the present inside the timed loop could wait for the display, and the figure
  // would show the refresh rate instead of the drawing cost.
  o.vsync = false;
  auto window = frontend::Window::Open(o, &error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Scene scene;
  BuildBusyBattle(scene);
  frontend::SceneRenderer renderer(window->renderer(), TENFOLD_FONT);
  // Outside the timing: the first frame paints the art, the next ones settle what is kept.
  for (int i = 0; i < 3; ++i) renderer.Draw(scene, window->viewport());
  // The frame as a picture, to compare the look before and after a change of the renderer.
  if (const char* shot = std::getenv("TENFOLD_BENCH_SHOT"); shot && !window->SavePng(shot, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // All 30 labels share the name "label", so Find changes just one of them per iteration; the
  // others keep their text.
  int frame = 0;
  for (auto _ : state) {
    // Floating numbers change every frame, as they do in battle.
    if (auto* l = scene.Find("label")->GetComponent<engine::Label>()) l->text = std::to_string(frame++);
    renderer.Draw(scene, window->viewport());
    SDL_RenderPresent(window->renderer());
  }
}
BENCHMARK(BM_DrawBusyFrame_VsFrame)->Unit(benchmark::kMillisecond);

}  // namespace

TENFOLD_BENCH_MAIN()
