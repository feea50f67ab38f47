#include "game/content/HudLayout.h"

#include <string>

#include "game/battle/GameController.h"
#include "game/battle/Index.h"
#include "game/battle/Player.h"
#include "game/content/AchievementLayout.h"
#include "game/content/AdsLayout.h"
#include "game/content/BattleTemplates.h"
#include "game/content/ContentNodes.h"
#include "game/content/GamePlayScene.h"
#include "game/content/RewardTemplates.h"
#include "game/content/StatisticsTemplates.h"
#include "game/content/ShopTemplates.h"
#include "game/content/SpendingTemplates.h"
#include "game/core/HeroProperties.h"
#include "game/features/AudioController.h"
#include "game/features/Data_Collection.h"
#include "game/features/Loading.h"
#include "game/features/SceneBossText.h"
#include "game/features/SceneUnlockBg.h"
#include "game/screens/UIController.h"
#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/input/ScrollView.h"
#include "platform/render/ClippedSprite.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"

namespace game {

using content::Control;
using content::Node;
using content::On;
using content::Sprite;
using content::Text;
using engine::GameObject;

namespace {

constexpr int O = HudLayout::kOrder;
constexpr int P = HudLayout::kPanelOrder;

// The panel's parent is stretched twice in x, so that the panel's own short travel (from
// -0.15 to -3.6) carries a screen-wide drawer fully in and out; its parts shrink back by half.
constexpr float kStretch = 2.0f;
constexpr glm::vec3 kUnstretch{1.0f / kStretch, 1.0f, 1.0f};
// Open, the panel's body runs from the screen's left edge to past its right; closed, it lies
// just beyond the right edge, and only the handle shows.
constexpr glm::vec3 kAnchor{10.48f, -1.7f, 0.0f};

struct WindowButton {
  const char* name;
  const char* sprite;
  void (UIController::*click)();
};

}  // namespace

void HudLayout::EnsureAudio(engine::Scene& scene) {
  if (AudioController::Instance) return;
  scene.CreateObject("AudioController").AddComponent<AudioController>();
}

UIController& HudLayout::Build(engine::Scene& scene, GameController& gc) {
  EnsureAudio(scene);
  GameObject& root = Node(scene, "UIController", nullptr, {});
  root.tag = UIController::kTag;
  auto& hud = root.AddComponent<UIController>();
  if (GameObject* p = scene.Find("Player")) hud.PlayerScript.Reset(p->GetComponent<Player>());

  // Below the heroes' rows, so no figure stands on them.
  hud.UI_TapDamage = &Text(Node(scene, "UI_TapDamage", nullptr, {-1.8f, -4.6f, 0.0f}), 22, O, engine::Align::Center);
  hud.UI_DPS = &Text(Node(scene, "UI_DPS", nullptr, {1.8f, -4.6f, 0.0f}), 22, O, engine::Align::Center);

  // Window buttons down the left edge, far enough in for the open panel to cover them.
  const WindowButton windows[] = {{"BtnAchivement", "ui_btn_achievement", &UIController::onClickAchivement},
                                  {"BtnEverday", "ui_btn_calendar", &UIController::onClickEverday},
                                  {"BtnEggBeater", "ui_btn_box", &UIController::onClickEggBeater},
                                  {"BtnRobot", "ui_btn_robot", &UIController::onClickRobot},
                                  {"BtnVIP", "ui_btn_vip", &UIController::onClickVIP},
                                  {"BtnWindowsAds", "ui_btn_video", &UIController::onClickWindowsAds},
                                  {"BtnBuyGold", "ui_btn_buy_gold", &UIController::onClickBuyGold}};
  float y = 2.15f;
  for (const WindowButton& w : windows) {
    auto click = w.click;
    Control(scene, w.name, nullptr, {-2.95f, y, 0.0f}, w.sprite, {0.65f, 0.65f}, O,
            On(hud, [click](UIController& h) { (h.*click)(); }));
    y -= 0.75f;
  }
  GameObject& badge = Node(scene, "Notifi_DailyGift", scene.Find("BtnEverday"), {0.25f, 0.25f, 0.0f});
  Sprite(badge, "ui_badge", {0.22f, 0.22f}, O + 1);
  hud.Notifi_DailyGift = badge;
  GameObject& autoTime = Node(scene, "UI_AutoTime", scene.Find("BtnRobot"), {0.0f, -0.42f, 0.0f});
  hud.UI_AutoTime = &Text(autoTime, 16, O + 1, engine::Align::Center);
  autoTime.SetActive(false);
  // The shop shortcut beside the diamond counter.
  Control(scene, "BtnBar", nullptr, {-1.55f, 5.9f, 0.0f}, "ui_btn_plus", {0.4f, 0.4f}, O,
          On(hud, [](UIController& h) { h.onClickOnBar(); }));

  // The unlock track: the next hero's head and the bosses still to kill.
  GameObject& unlock = Node(scene, "UnlockDisplay", nullptr, {2.85f, 1.3f, 0.0f});
  Sprite(unlock, "ui_unlock_frame", {0.8f, 0.8f}, O);
  hud.UI_IconHero = &Sprite(Node(scene, "UI_IconHero", &unlock, {}), "", {0.65f, 0.65f}, O + 1);
  // Wrapped in a box that ends inside the screen's right edge, however many bosses it names.
  hud.UI_TextNotice =
      &Text(Node(scene, "UI_TextNotice", &unlock, {0.0f, -0.7f, 0.0f}), 16, O + 1, engine::Align::Center);
  hud.UI_TextNotice->box = {1.4f, 0.5f};

  BuildSkills(scene, hud);
  BuildDialogs(scene, hud, gc);  // the hero skill window first: the hero rows open it
  BuildPanel(scene, hud, gc);
  ShopTemplates::Build(scene, hud, gc);  // the bank goes on the panel's shop tab
  BuildOptions(scene);
  AchievementLayout::BuildWindow(scene, hud, gc);
  AchievementLayout::BuildBadges(scene, hud);
  RewardTemplates::Build(scene, hud, gc);  // the gifts on the third tab, the calendar, robot and offline windows
  StatisticsTemplates::Build(scene, hud);  // under the gifts

  gc.SceneBossText = BossBanner();
  gc.SceneUnlockBg = UnlockBanner();
  auto call = [&hud](void (UIController::*fn)()) { return On(hud, [fn](UIController& h) { (h.*fn)(); }); };
  // The battle's start routine runs before the HUD's first frame: the state is set there too.
  gc.seams.hudStart = [] { UIController::SetStartState(); };
  gc.seams.setUIIconUnlockWithBoss = call(&UIController::SetUIIconUnlockWithBoss);
  gc.seams.setUITextUnlockWithBoss = call(&UIController::SetUITextUnlockWithBoss);
  gc.seams.disableUnlockWithBoss = call(&UIController::DisableUnlockWithBoss);
  gc.seams.onClickOutSlider = call(&UIController::onClickOutSlider);
  gc.seams.onClickFreezeTime = call(&UIController::onClickFreezeTime);
  AdsLayout::Build(scene, hud, gc);
  return hud;
}

void HudLayout::BuildSkills(engine::Scene& scene, UIController& hud) {
  for (int k = 0; k < UIController::kSkills; ++k) {
    const auto i = static_cast<size_t>(k);
    const std::string name = "Skill" + std::to_string(k);
    GameObject& button = Control(scene, name, nullptr, {-2.75f + 1.1f * static_cast<float>(k), -5.55f, 0.0f},
                                 "ui_skill_" + std::to_string(k + 1), {0.95f, 0.95f}, O, nullptr);
    button.AddComponent<Index>().index = k;
    engine::ObjectRef<> item(button);
    button.GetComponent<engine::Button>()->onClick = On(hud, [item](UIController& h) {
      if (GameObject* b = item.get()) h.OnClickSkill(*b);
    });
    GameObject& lock = Node(scene, "Lock", &button, {});
    Sprite(lock, "ui_skill_lock", {0.95f, 0.95f}, O + 1);
    hud.UI_SkinLock[i] = lock;
    GameObject& load = Node(scene, "Load", &button, {});
    Text(Node(scene, "Text", &load, {}), 20, O + 3, engine::Align::Center);  // the first child: the countdown
    Sprite(load, "ui_skill_load", {0.95f, 0.95f}, O + 2);
    load.SetActive(false);
    hud.UI_SkinLoad[i] = load;
  }
}

void HudLayout::BuildPanel(engine::Scene& scene, UIController& hud, GameController& gc) {
  GameObject& anchor = Node(scene, "SliderAnchor", nullptr, kAnchor);
  anchor.transform().SetLocalScale({kStretch, 1.0f, 1.0f});
  GameObject& slider = Node(scene, "Slider", &anchor, {UIController::kSliderClosedX, 0.0f, 0.0f});
  hud.Slider = slider;

  // The body stops presses from reaching what lies under the open panel.
  // Its top edge hides behind the tab buttons, so nothing of the HUD shows between them.
  GameObject& body = Node(scene, "Body", &slider, {UIController::kTabShownX, -0.3f, 0.0f});
  body.transform().SetLocalScale(kUnstretch);
  Sprite(body, "ui_panel_bg", {7.2f, 9.0f}, P);
  engine::Collider2D::AddBox(body, {7.2f, 9.0f});

  GameObject& handle = Control(scene, "BtnSlider", &slider, {-3.4f, 0.5f, 0.0f}, "ui_btn_slider", {0.3f, 1.0f},
                               P + 1, On(hud, [](UIController& h) { h.onClickOutSlider(); }));
  handle.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  hud.BtnSlider = handle.GetComponent<engine::SpriteRenderer>();

  for (int i = 0; i < UIController::kTabs; ++i) {
    const auto n = static_cast<size_t>(i);
    GameObject& tab = Control(scene, "Tab" + std::to_string(i), &slider,
                              {UIController::kTabShownX + kListX / kStretch + 0.7f * static_cast<float>(i - 2), 4.0f, 0.0f},
                              "ui_btn_bg_a", {1.3f, 0.7f}, P + 1, nullptr);
    tab.transform().SetLocalScale(kUnstretch);
    tab.AddComponent<Index>().index = i;
    engine::ObjectRef<> item(tab);
    tab.GetComponent<engine::Button>()->onClick = On(hud, [item](UIController& h) {
      if (GameObject* t = item.get()) h.onClickButtonSwitch(*t);
    });
    // The first child is the icon.
    Sprite(Node(scene, "Icon", &tab, {}), hud.IconNames[n].first, {0.5f, 0.5f}, P + 2);
    hud.SwitchButtons.emplace_back(tab);

    GameObject& content = Node(scene, "TabContent" + std::to_string(i), &slider,
                               {UIController::kTabHiddenX, UIController::kTabY, 0.0f});
    content.transform().SetLocalScale(kUnstretch);
    hud.TabContents.emplace_back(content);
  }
  hud.UI_Remaining = &Text(Node(scene, "UI_Remaining", hud.TabContents[3].get(), {}), 24, P + 2, engine::Align::Center);
  Text(Node(scene, "Caption", hud.TabContents[4].get(), {}), 26, P + 2, engine::Align::Center, "Shop");
  for (auto& c : hud.TabContents) c->SetActive(false);
  (void)gc;
}

GameObject& HudLayout::BuildList(engine::Scene& scene, GameObject& tab, int rows) {
  GameObject& list = Node(scene, "List", &tab, {kListX, 0.0f, 0.0f});
  auto& view = tab.AddComponent<engine::ScrollView>();
  view.content.Reset(&list);
  // Presses between and beside the rows land on the panel's body: they drag too.
  if (GameObject* body = scene.Find("Body")) view.dragArea.Reset(body);
  view.viewport = {kListLeft, kListBottom, kListRight - kListLeft, kListTop - kListBottom};
  // The first row's top edge at the window's top; the last row's bottom edge ends the list.
  view.topY = kListTop - SpendingTemplates::kRowHeight * 0.5f + kRowGap;
  view.contentHeight = SpendingTemplates::kRowHeight * static_cast<float>(rows) - 2.0f * kRowGap;
  view.SetScroll(0);
  return list;
}

void HudLayout::BuildSpendingTabs(engine::Scene& scene) {
  GameObject* root = scene.Find("UIController");
  UIController* hud = root ? root->GetComponent<UIController>() : nullptr;
  if (!hud || hud->TabContents.size() < 2) return;
  GameObject* tab0 = hud->TabContents[0].get();
  GameObject* tab1 = hud->TabContents[1].get();
  if (!tab0 || !tab1) return;
  SpendingTemplates::BuildPlayerRows(scene, BuildList(scene, *tab0, 7), hud->PlayerScript.get());
  SpendingTemplates::BuildHeroRows(scene, BuildList(scene, *tab1, HeroProperties::kHeroCount),
                                   hud->UI_HeroSkillPanel.get());
  AchievementLayout::ConnectRowBadges(scene);
  // The special fights belong on their tab, whose buttons close the panel when a fight starts;
  // left on the battlefield they sat over the skill buttons.
  if (hud->TabContents.size() > 3 && hud->TabContents[3])
    if (GameObject* bosses = scene.Find("BossPanel")) {
      bosses->SetParent(hud->TabContents[3].get());
      bosses->transform().SetLocalPosition({kListX, kBossPanelY, 0.0f});
      // Drawn and pressed over the panel's body now.
      for (auto* r : bosses->GetComponentsInChildren<engine::Renderer>(true)) r->sortingOrder += P + 2 - O;
    }
}

engine::Template HudLayout::BossBanner() {
  return {"SceneBossText", [](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            obj.transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
            GameObject& sprite = Node(obj.scene(), "Sprite", &obj);
            Sprite(sprite, "banner_boss", {6.0f, 1.6f}, BattleTemplates::kBannerOrder);
            BattleTemplates::BannerText(sprite, "Boss!");
            obj.AddComponent<SceneBossText>()._Sprite = sprite;
          }};
}

engine::Template HudLayout::UnlockBanner() {
  return {"SceneUnlockBg", [](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            obj.transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
            auto& banner = obj.AddComponent<SceneUnlockBg>();
            const char* halves[] = {"banner_new_scene_left", "banner_new_scene_right"};
            for (int i = 0; i < 2; ++i) {
              GameObject& half =
                  Node(obj.scene(), i == 0 ? "Sprite_1" : "Sprite_2", &obj, {i == 0 ? -1.5f : 1.5f, 0.0f, 0.0f});
              Sprite(half, halves[i], {3.0f, 1.6f}, BattleTemplates::kBannerOrder);
              // Each half carries its half of the text, so the words slide in with it.
              BattleTemplates::BannerText(half, i == 0 ? "New" : "Scene");
              (i == 0 ? banner.Sprite_1 : banner.Sprite_2) = half;
            }
          }};
}

void RegisterLoadingScene(engine::Scene& scene) {
  RegisterGamePlayScene(scene);
  scene.RegisterScene("Loading", [](engine::Scene& s) {
    HudLayout::EnsureAudio(s);
    AdsLayout::EnsureAds(s);
    GameObject& camera = Node(s, "Main Camera", nullptr, {0.0f, 0.0f, -10.0f}, engine::Layers::Default);
    camera.tag = engine::Cameras::kMainTag;
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.orthographicSize = 6.4f;
    GameObject& data = Node(s, "Data_Collection", nullptr, {});
    auto& collection = data.AddComponent<Data_Collection>();
    for (const char* bg : GameController::bg_name) collection.BG.emplace_back(bg);
    GameObject& screen = Node(s, "Loading", nullptr, {});
    Sprite(screen, "ui_loading", {7.2f, 12.8f}, 0);
    screen.AddComponent<Loading>();
    // The game's name under the emblem, and a bar that fills over the wait: it is loading.
    engine::Label& title = Text(Node(s, "Title", &screen, {0.0f, -1.9f, 0.0f}), 84, 2, engine::Align::Center, "Tenfold");
    title.font = "font_title";
    title.color = {1.0f, 0.84f, 0.3f, 1.0f};
    Text(Node(s, "TxtLoading", &screen, {0.0f, -4.35f, 0.0f}), 28, 2, engine::Align::Center, "Loading...");
    Sprite(Node(s, "LoadingFrame", &screen, {0.0f, -3.7f, 0.0f}), "ui_hp_frame", {4.4f, 0.45f}, 1);
    GameObject& barObj = Node(s, "LoadingBar", &screen, {0.0f, -3.7f, 0.0f});
    auto& bar = barObj.AddComponent<engine::ClippedSprite>();
    bar.sprite = "ui_time_bar";
    bar.size = {4.2f, 0.3f};
    bar.sortingOrder = 2;
    bar.clipRect = {-1.0f, 0.0f, 1.0f, 1.0f};
    engine::ObjectRef<engine::ClippedSprite> barRef(bar);
    engine::Tweens::Value(barObj, -1.0f, 0.0f, static_cast<float>(Loading::kSeconds), [barRef](float x) {
      if (auto* b = barRef.get()) b->clipRect.x = x;
    }).SetEase(engine::Ease::Linear);
  });
}

}  // namespace game
