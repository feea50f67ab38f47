/*
 * Builds the ad banner and the bonus window as live objects, and describes the gold window, the
 * angel and its gift box as templates that are put together when spawned. Build makes sure the ad
 * component exists, hands the banner and the window to the HUD, registers the templates and ends
 * with Connect. Connect fills the callbacks of the HUD and the controller, which find the
 * templates by name when they fire. The buttons reach their window through On, so a press after
 * the window has gone does nothing.
 */
#include "game/content/AdsLayout.h"

#include "game/battle/Angel.h"
#include "game/battle/GameController.h"
#include "game/content/ContentNodes.h"
#include "game/content/HudLayout.h"
#include "game/features/AdsController.h"
#include "game/features/WindowsAds.h"
#include "game/features/WindowsRewardGold.h"
#include "game/screens/UIController.h"
#include "platform/anim/ClipSet.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game {

using content::Control;
using content::Node;
using content::On;
using content::Sprite;
using content::Text;
using engine::GameObject;

namespace {

// Base of the draw orders within a window: the shade at 70, the body at 71, labels, icons and
// answer buttons at 72, and the close button at 73.
constexpr int W = AdsLayout::kWindowOrder;
constexpr const char* kRewardGoldName = "UI_RewardGold";
constexpr const char* kAngelName = "Angel";

// A window's frame: an inactive root that dims the screen and swallows presses beside the
// body, and the body "Content" that the zoom scales.
GameObject& WindowFrame(engine::Scene& scene, GameObject& root, glm::vec2 size, GameObject*& content) {
  // The shade and the body are siblings under the root, so scaling the body leaves the shade at
  // full size. The root's active state is left to the caller.
  GameObject& dim = Node(scene, "Shade", &root, {});
  Sprite(dim, "ui_dim", {7.2f, 12.8f}, W);
  // The box matches the 7.2 by 12.8 shade, so presses beside the body land on it instead of on
  // controls drawn below.
  engine::Collider2D::AddBox(dim, {7.2f, 12.8f});
  content = &Node(scene, "Content", &root, {});
  Sprite(*content, "ui_window_bg", size, W + 1);
  return root;
}

void BuildBanner(engine::Scene& scene, UIController& hud) {
  // Hidden, the banner lies just beyond the left edge; shown, it sits under the options.
  GameObject& anchor = Node(scene, "AdWarningAnchor", nullptr, {-2.4f, 3.1f, 0.0f});
  // The banner's position is relative to the anchor, so sliding it means changing its local x
  // only; moving the anchor shifts the hidden and the shown place together.
  GameObject& banner = Node(scene, "UI_AdWarning", &anchor, {UIController::kAdBannerHiddenX, 0.0f, 0.0f});
  Sprite(banner, "ui_ads_warning", {2.0f, 0.6f}, AdsLayout::kBannerOrder);
  hud.UI_AdWarning = banner;
  // The countdown label is a child of the banner and slides with it, one order above its picture.
  hud.UI_TxtAdCD =
      &Text(Node(scene, "UI_TxtAdCD", &banner, {}), 26, AdsLayout::kBannerOrder + 1, engine::Align::Center, "ADS 5");
}

// Builds the window once per scene and leaves it closed, to be shown by activating its root. The
// component is added before the buttons because their handlers need it as a target.
WindowsAds& BuildBonusWindow(engine::Scene& scene, GameController& gc) {
  GameObject& root = Node(scene, "UI_WindowsAds", nullptr, {});
  GameObject* content = nullptr;
  WindowFrame(scene, root, {5.6f, 4.6f}, content);
  auto& window = root.AddComponent<WindowsAds>();
  window.Content = *content;
  window._gamecontroller = gc;
  engine::Label& mess = Text(Node(scene, "txtMess", content, {0.0f, 1.5f, 0.0f}), 24, W + 2, engine::Align::Center);
  mess.box = {5.0f, 1.0f};
  window.txtMess = &mess;
  window.SpriteIcon = &Sprite(Node(scene, "SpriteIcon", content, {0.0f, 0.45f, 0.0f}), "", {1.1f, 1.1f}, W + 2);
  window.txtBonus = &Text(Node(scene, "txtBonus", content, {0.0f, -0.45f, 0.0f}), 28, W + 2, engine::Align::Center);
  Control(scene, "BtnOK", content, {-1.2f, -1.5f, 0.0f}, "ui_btn_ok", {1.8f, 0.7f}, W + 2,
          On(window, [](WindowsAds& w) { w.OnClickOK(); }));
  Control(scene, "BtnNo", content, {1.2f, -1.5f, 0.0f}, "ui_btn_no", {1.8f, 0.7f}, W + 2,
          On(window, [](WindowsAds& w) { w.OnClickNo(); }));
  Control(scene, "BtnClose", content, {2.3f, 1.95f, 0.0f}, "ui_btn_close", {0.8f, 0.45f}, W + 3,
          On(window, [](WindowsAds& w) { w.OnClickClose(); }));
  // The root is switched off last, when the fields and handlers are already set, so the window
  // starts closed but complete.
  root.SetActive(false);
  return window;
}

}  // namespace

void AdsLayout::EnsureAds(engine::Scene& scene) {
  // An existing component is kept, so building another battle scene does not add a second one.
  if (AdsController::instance) return;
  scene.CreateObject("AdsController").AddComponent<AdsController>();
}

void AdsLayout::Build(engine::Scene& scene, UIController& hud, GameController& gc) {
  EnsureAds(scene);
  BuildBanner(scene, hud);
  // The HUD gets the window's root object, not the component, because the root is what opens and
  // closes.
  hud.UI_WindowsAds = BuildBonusWindow(scene, gc).gameObject();
  scene.templates().Register(RewardGoldWindow());
  scene.templates().Register(AngelFigure());
  scene.templates().Register(GiftBoxFigure());
  Connect(scene, hud, gc);
}

void AdsLayout::Connect(engine::Scene& scene, UIController& hud, GameController& gc) {
  hud.requestInterstitial = [] { AdsController::RequestInterstitial(); };
  // On holds a reference that is checked at each call, so a warning that comes after the HUD has
  // gone is dropped.
  gc.seams.adWarning = On(hud, [](UIController& h) { h.AdWarning(); });
  // A boss's preload keeps an ad that is ready: a new request would throw it away, and a boss
  // that dies within the load would then show none.
  gc.seams.preloadInterstitial = [] {
    if (!AdsController::InterstitialLoaded()) AdsController::RequestInterstitial();
  };
  engine::Scene* s = &scene;  // the seams live in the controller, which lives in the scene
  gc.seams.spawnRewardGold = [s] {
    // The name is looked up at the time of the call; in a scene that was connected without
    // registering the template, nothing spawns.
    if (s->templates().Find(kRewardGoldName)) s->Instantiate(kRewardGoldName, glm::vec3(0.0f));
  };
  gc.seams.spawnAngel = [s] {
    // The spawn point is also the first point of the angel's path, so the flight starts without a
    // jump.
    if (s->templates().Find(kAngelName)) s->Instantiate(kAngelName, kAngelSpawn);
  };
}

// Unlike the bonus window, this one is made anew for each milestone and is not switched off at the
// end, so it shows as soon as it is spawned.
engine::Template AdsLayout::RewardGoldWindow() {
  return {kRewardGoldName, [](GameObject& root) {
            engine::Scene& scene = root.scene();
            // The root comes from the template and not from Node, which would have set the
            // interface layer, so the layer is set by hand here.
            root.layer = engine::Layers::UI;
            GameObject* content = nullptr;
            WindowFrame(scene, root, {5.0f, 3.8f}, content);
            auto& window = root.AddComponent<WindowsRewardGold>();
            window.Content = *content;
            Sprite(Node(scene, "Icon", content, {0.0f, 0.7f, 0.0f}), "ui_jinbi", {1.1f, 1.1f}, W + 2);
            window.Txt_Gold =
                &Text(Node(scene, "Txt_Gold", content, {0.0f, -0.3f, 0.0f}), 30, W + 2, engine::Align::Center);
            Control(scene, "BtnOK", content, {0.0f, -1.25f, 0.0f}, "ui_btn_ok", {1.8f, 0.7f}, W + 2,
                    On(window, [](WindowsRewardGold& w) { w.OnClickOK(); }));
          }};
}

// The set is made on the first call and shared by all angels afterwards; it is const, so no figure
// can change it for the others.
std::shared_ptr<const engine::ClipSet> AdsLayout::AngelClips() {
  static const auto clips = std::make_shared<const engine::ClipSet>(
      engine::ClipSet{{"fly", 0.6f, {}}, {Angel::kCatchAnimation, 0.4f, {}}});
  return clips;
}

std::shared_ptr<const engine::ClipSet> AdsLayout::GiftBoxClips() {
  static const auto clips = std::make_shared<const engine::ClipSet>(engine::ClipSet{{Angel::kOpenAnimation, 0.5f, {}}});
  return clips;
}

engine::Template AdsLayout::AngelFigure() {
  return {kAngelName, [](GameObject& obj) {
            engine::Scene& scene = obj.scene();
            obj.name = kAngelName;
            // Touched through the interface camera: catching it never strikes the enemy.
            obj.layer = engine::Layers::UI;
            constexpr glm::vec2 kSize{1.2f, 1.5f};
            Sprite(obj, "bonus_angel", kSize, kAngelOrder);
            auto& anim = obj.AddComponent<engine::SkeletonAnimation>();
            anim.clips = AngelClips();
            // Loops on track 0 until another clip is set there.
            anim.SetAnimation(0, "fly", true);
            auto& angel = obj.AddComponent<Angel>();
            angel.anim = &anim;
            // The box has the size of the sprite, so the area that can be touched is the picture
            // itself.
            engine::Collider2D::AddBox(obj, kSize);
            auto& touch = obj.AddComponent<engine::Button>();
            touch.onClick = On(angel, [](Angel& a) { a.onTouchAngel(); });
            angel.touchArea = &touch;
            // The anchor is a child half a unit below the angel's centre, so it follows the
            // flight.
            angel.Box = Node(scene, "Box", &obj, {0.0f, -0.5f, 0.0f});
            // The angel carries its own gift box template and does not depend on the registered
            // one.
            angel.GiftBox = GiftBoxFigure();
            // Down across the battlefield under the health bar, with two rests, then back out
            // to the right.
            angel.path = {kAngelSpawn,          {2.8f, 2.5f, 0.0f}, {1.0f, 1.0f, 0.0f},
                          {-1.4f, 1.8f, 0.0f}, {0.4f, 2.5f, 0.0f}, {6.0f, 1.8f, 0.0f}};
            // Time for the whole course of six points. Both ends lie at x = 6, well beyond the
            // edge of a 7.2 wide view at 3.6, so the angel comes and goes out of sight.
            angel.seconds = 9.0f;
          }};
}

// Drawn at order 29, over the angel at 28 and still under the HUD's controls at 30. No clip is
// started here; whoever spawns the box has to play the opening.
engine::Template AdsLayout::GiftBoxFigure() {
  return {"GiftBox", [](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            Sprite(obj, "bonus_gift_box", {0.8f, 0.8f}, kAngelOrder + 1);
            obj.AddComponent<engine::SkeletonAnimation>().clips = GiftBoxClips();
          }};
}

}  // namespace game
