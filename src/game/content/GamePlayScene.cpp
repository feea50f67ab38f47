#include "game/content/GamePlayScene.h"

#include <functional>

#include "game/battle/EnemyHealth.h"
#include "game/battle/GameController.h"
#include "game/battle/Index.h"
#include "game/battle/Player.h"
#include "game/battle/UIBoss.h"
#include "game/content/BattleTemplates.h"
#include "game/content/ContentNodes.h"
#include "game/content/HeroTemplates.h"
#include "game/content/HudLayout.h"
#include "game/content/PickupTemplates.h"
#include "game/content/TutorialLayout.h"
#include "game/core/GameManager.h"
#include "game/core/GameVariables.h"
#include "game/persistence/LifeCycleGame.h"
#include "platform/input/Button.h"
#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/ClippedSprite.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

using content::Control;
using content::Node;
using content::On;
using content::Sprite;
using content::Text;
using engine::GameObject;
using engine::Layers;

constexpr float kHalfHeight = 6.4f;  // 1280 px at 100 px per unit
// HUD controls are drawn and pressed through the interface camera, so a tap on one never strikes.
constexpr int kControlOrder = 30;
constexpr int kTextOrder = 40;

engine::Camera& MakeCamera(engine::Scene& scene, const char* name, const char* tag, unsigned mask, float depth) {
  GameObject& obj = Node(scene, name, nullptr, {0.0f, 0.0f, -10.0f}, Layers::Default);
  obj.tag = tag;
  auto& cam = obj.AddComponent<engine::Camera>();
  cam.orthographicSize = kHalfHeight;
  cam.cullingMask = mask;
  cam.eventMask = mask;
  cam.depth = depth;
  return cam;
}

// Special fights offered on the boss panel: enemy kind, strength of stage, hero paid.
struct BossEntry {
  int enemy;
  int stage;
  int hero;
};
constexpr BossEntry kBossEntries[] = {{1, 5, 1}, {2, 15, 2}, {3, 30, 3}};

}  // namespace

void BuildGamePlayScene(engine::Scene& scene) {
  RegisterPickupTemplates(scene);
  constexpr unsigned kInterface = Layers::Mask(Layers::UI) | Layers::Mask(Layers::Tutorial);
  MakeCamera(scene, "Main Camera", engine::Cameras::kMainTag, ~kInterface, 0);
  MakeCamera(scene, "UI Camera", engine::Cameras::kInterfaceTag, kInterface, 1);
  // Only shots listen for contacts, and only with an enemy: the interface's many boxes (buttons,
  // shades, the open hero list) would make every shot's flight a walk over them.
  scene.System<engine::PhysicsSystem>(engine::FramePhase::Physics).SetContactLayers(~kInterface);

  GameObject& root = Node(scene, "GameController", nullptr, {}, Layers::Default);
  auto& gc = root.AddComponent<GameController>();
  engine::ObjectRef<GameController> ctrl(gc);

  GameObject& bg = Node(scene, "Background", nullptr, {0.0f, 0.0f, 5.0f}, Layers::Default);
  gc.Background = &Sprite(bg, GameController::bg_name[0], {7.2f, 12.8f}, -100);

  GameObject& anchor = Node(scene, "TransformEnemy", nullptr, {0.8f, -1.0f, 0.0f}, Layers::Default);
  gc.TransformEnemy = anchor;
  gc.Enemys = BattleTemplates::Enemies();
  gc.SmokeEffect = BattleTemplates::Effect("SmokeEffect", "fx_smoke", 0.6, 2.0f);
  gc.SceneBossText = BattleTemplates::Banner("SceneBossText", "banner_boss", "Boss!");
  gc.SceneUnlockBg = BattleTemplates::Banner("SceneUnlockBg", "banner_new_scene", "New Scene");
  gc.SceneSpcFinish = BattleTemplates::Banner("SceneSpcFinish", "banner_special_win", "Victory!");
  gc.SceneSpcFailure = BattleTemplates::Banner("SceneSpcFailure", "banner_special_lose", "Defeated");
  gc.NormalFont = "font_normal";
  gc.FreezeFont = "font_freeze";

  // On the enemy's ground line, beside it; the heroes' rows stand in front of it.
  GameObject& player = scene.Instantiate(BattleTemplates::Character(false), glm::vec3(-1.7f, -1.05f, 0.0f));
  player.name = "Player";

  // Health bar.
  GameObject& health = Node(scene, "EnemyHealth", nullptr, {0.0f, 3.7f, 0.0f});
  auto& eh = health.AddComponent<EnemyHealth>();
  GameObject& frame = Node(scene, "HealthFrame", &health, {});
  Sprite(frame, "ui_hp_frame", {4.4f, 0.45f}, 20);
  GameObject& barObj = Node(scene, "HealthBar", &health, {});
  auto& bar = barObj.AddComponent<engine::ClippedSprite>();
  bar.sprite = "ui_hp_bar";
  bar.size = {4.2f, 0.3f};
  bar.sortingOrder = 21;
  eh.HealthBar = &bar;
  eh.TxtHealth = &Text(Node(scene, "TxtHealth", &health, {0.0f, 0.0f, 0.0f}), 22, kTextOrder, engine::Align::Center);
  gc.EnemyHealthScript = eh;

  // Currency counters: the anchors pick-ups fly to, by pick-up id.
  struct Counter {
    const char* anchor;
    const char* label;
    const char* icon;
    float x;
    engine::ObjectRef<engine::Label> GameController::*txt;
  };
  const Counter counters[] = {{"TransJewel", "TxtJewel", "ui_icon_diamond", -2.4f, &GameController::TxtJewel},
                              {"TransGold", "TxtGold", "ui_icon_gold", 0.0f, &GameController::TxtGold},
                              {"TransDiamond", "TxtDiamond", "ui_icon_crystal", 2.4f, &GameController::TxtDiamond}};
  for (size_t i = 0; i < 3; ++i) {
    const Counter& c = counters[i];
    GameObject& icon = Node(scene, c.anchor, nullptr, {c.x - 0.7f, 5.9f, 0.0f});
    Sprite(icon, c.icon, {0.6f, 0.6f}, 30);
    gc._TransTarget[i] = icon;
    gc.*c.txt =
        &Text(Node(scene, c.label, nullptr, {c.x + 0.2f, 5.9f, 0.0f}), 26, kTextOrder, engine::Align::Center, "0");
  }

  // Stage display, hidden during a special fight.
  GameObject& stage = Node(scene, "UI_Scene", nullptr, {0.0f, 4.8f, 0.0f});
  gc.UI_Scene = stage;
  gc.TxtStage = &Text(Node(scene, "TxtStage", &stage, {0.0f, 0.25f, 0.0f}), 34, kTextOrder, engine::Align::Center, "1");
  gc.TxtWave =
      &Text(Node(scene, "TxtWave", &stage, {0.0f, -0.3f, 0.0f}), 24, kTextOrder, engine::Align::Center, "1/10");

  // Boss panel: "fight" and "leave" live inside it, so they work only while it shows. It sits
  // between the counters and the health bar; the clock and its bar above the buttons, and the
  // fight and leave buttons apart, so a double tap on one never reaches the other.
  GameObject& boss = Node(scene, "UI_Boss", nullptr, {2.3f, 4.75f, 0.0f});
  Sprite(boss, "ui_boss_panel", {2.4f, 1.2f}, 25);
  gc.UI_Boss = boss;
  auto switchMode = On(gc, [](GameController& c) { c.OnClickSwitch(); });
  constexpr glm::vec2 kBossButton{1.0f, 0.42f};
  gc.FightBoss =
      Control(scene, "FightBoss", &boss, {-0.55f, -0.32f, 0.0f}, "ui_btn_fight", kBossButton, kControlOrder, switchMode);
  gc.LeaveBoss =
      Control(scene, "LeaveBoss", &boss, {0.55f, -0.32f, 0.0f}, "ui_btn_leave", kBossButton, kControlOrder, switchMode);
  gc.LeaveScp =
      Control(scene, "LeaveScp", &boss, {0.55f, -0.32f, 0.0f}, "ui_btn_leave", kBossButton, kControlOrder, switchMode);
  GameObject& time =
      Text(Node(scene, "UI_Time", &boss, {0.0f, 0.33f, 0.0f}), 24, kTextOrder, engine::Align::Center, "30.0")
          .gameObject();
  time.GetComponent<engine::Label>()->font = gc.NormalFont;
  gc.UI_Time = time;
  GameObject& timeBar = Node(scene, "UI_Time_Progress", &boss, {0.0f, 0.05f, 0.0f});
  auto& tb = timeBar.AddComponent<engine::ClippedSprite>();
  tb.sprite = "ui_time_bar";
  tb.size = {2.0f, 0.15f};
  tb.sortingOrder = 26;
  gc.UI_Time_Progress = timeBar;
  boss.SetActive(false);

  gc.UI_FreezeTime = Control(scene, "UI_FreezeTime", nullptr, {3.15f, 3.0f, 0.0f}, "ui_btn_freeze", {0.65f, 0.65f},
                             kControlOrder, On(gc, [](GameController& c) {
                               if (c.seams.onClickFreezeTime) c.seams.onClickFreezeTime();
                             }));
  gc.UI_FreezeTime->SetActive(false);

  // Special fights.
  GameObject& panel = Node(scene, "BossPanel", nullptr, {0.0f, -5.4f, 0.0f});
  for (int i = 0; i < 3; ++i) {
    const BossEntry& e = kBossEntries[i];
    const std::string name = "UIBoss" + std::to_string(i);
    GameObject& entry = Control(scene, name.c_str(), &panel, {-2.4f + 2.4f * static_cast<float>(i), 0.0f, 0.0f},
                                "ui_boss_entry", {2.0f, 1.0f}, kControlOrder, nullptr);
    auto& ub = entry.AddComponent<UIBoss>();
    ub._Stage = e.stage;
    ub.EnemyID = e.enemy;
    ub._GameController = ctrl;
    ub.SceneSpcBg = BattleTemplates::Banner("SceneSpcBg", "banner_special_intro", "Special Boss");
    entry.AddComponent<Index>().index = e.hero;
    engine::ObjectRef<UIBoss> ubRef(ub);
    engine::ObjectRef<> entryRef(entry);
    entry.GetComponent<engine::Button>()->onClick = [ubRef, entryRef] {
      if (auto* u = ubRef.get())
        if (auto* item = entryRef.get()) u->OnClickFight(*item);
    };
  }

  GameObject& quit = Node(scene, "Dialog_Quit", nullptr, {0.0f, 0.0f, 0.0f});
  Sprite(quit, "ui_dialog_quit", {5.6f, 3.2f}, 60);
  quit.SetActive(false);
  gc.Dialog_Quit = quit;

  HeroTemplates::Register(scene);
  HeroTemplates::Install(scene, gc.seams, anchor);
  // Saves go through the persistent save keeper when the game made one (not in every test).
  gc.seams.saveGame = [] { LifeCycleGame::SaveNow(); };
  // The HUD, its dialogs and the sliding panel; it fills the HUD seams.
  HudLayout::Build(scene, gc);
}

void RegisterGamePlayScene(engine::Scene& scene) {
  scene.RegisterScene("GamePlay", [](engine::Scene& s) {
    BuildGamePlayScene(s);
    HudLayout::BuildSpendingTabs(s);
    TutorialLayout::Build(s);  // over the lists and windows it points at
  });
}

}  // namespace game
