/*
 * Builds the achievements window and the notification badges and wires them to their components.
 * BuildWindow creates the closed window and registers it with the HUD, BuildBadges adds the
 * Notification to the HUD object, and ConnectRowBadges collects the badges of the panel rows into
 * that Notification. ConnectRowBadges therefore has to run after BuildBadges and after the rows
 * exist.
 */
#include "game/content/AchievementLayout.h"

#include <string>

#include "game/battle/GameController.h"
#include "game/content/ContentNodes.h"
#include "game/content/HudLayout.h"
#include "game/content/SpendingTemplates.h"
#include "game/screens/Notification.h"
#include "game/screens/UIController.h"
#include "game/screens/UIHero.h"
#include "game/screens/UIPlayer.h"
#include "game/screens/UISkin.h"
#include "game/screens/WindowsAchivement.h"

namespace game {

using content::Control;
using content::Node;
using content::On;
using content::Sprite;
using content::Text;
using engine::Align;
using engine::GameObject;

namespace {

// Base order of the window; its parts add offsets from 1 to 4, which keeps the shade lowest and
// the button icons and amounts highest.
constexpr int O = SpendingTemplates::kWindowOrder;

GameObject& Badge(engine::Scene& scene, const char* name, GameObject* on, glm::vec3 at, int order) {
  GameObject& badge = Node(scene, name, on, at);
  Sprite(badge, "ui_badge", {0.22f, 0.22f}, order);
  badge.SetActive(false);
  return badge;
}

}  // namespace

WindowsAchivement& AchievementLayout::BuildWindow(engine::Scene& scene, UIController& hud, GameController& gc) {
  GameObject& root = Node(scene, "UI_Achivement", nullptr, {});
  root.SetActive(false);  // made closed: opened by the HUD's button
  auto& w = root.AddComponent<WindowsAchivement>();
  w._gamecontroller = gc;

  // A shade that takes the presses meant for what lies behind the window.
  GameObject& shade = Node(scene, "Shade", &root, {});
  Sprite(shade, "ui_dim", {7.2f, 12.8f}, O).color = {0, 0, 0, 0.6f};
  engine::Collider2D::AddBox(shade, {7.2f, 12.8f});
  shade.AddComponent<engine::Button>();

  GameObject& content = Node(scene, "Content", &root, {});
  w.Content = content;
  Sprite(Node(scene, "Background", &content, {}), "ui_window_bg", {6.6f, 10.4f}, O + 1);
  Text(Node(scene, "Title", &content, {0.0f, 4.6f, 0.0f}), 30, O + 3, Align::Center, "Achievements");
  Control(scene, "BtnClose", &content, {2.95f, 4.85f, 0.0f}, "ui_btn_close", {0.6f, 0.6f}, O + 3,
          On(w, [](WindowsAchivement& a) { a.OnClickClose(); }));

  for (int i = 0; i < WindowsAchivement::kCount; ++i) {
    const auto n = static_cast<std::size_t>(i);
    // Row 0 sits at kRowTop, and row 2 at kRowTop less twice kRowStep.
    const float y = kRowTop - kRowStep * static_cast<float>(i);
    GameObject& row = Node(scene, "Row" + std::to_string(i), &content, {0.0f, y, 0.0f});
    Sprite(row, "ui_row_bg", {6.1f, 0.86f}, O + 2);
    w.TxtDesc[n] = Text(Node(scene, "TxtDesc", &row, {-2.85f, 0.17f, 0.0f}), 22, O + 3, Align::Left);
    w.TxtMission[n] = Text(Node(scene, "TxtMission", &row, {-2.85f, -0.2f, 0.0f}), 18, O + 3, Align::Left);
    // The handler captures i by value, because it runs after the loop variable is gone.
    GameObject& button = Control(scene, "BtnReward", &row, {2.05f, 0.0f, 0.0f}, WindowsAchivement::kOpen,
                                 {1.6f, 0.66f}, O + 3, On(w, [i](WindowsAchivement& a) { a.OnClickAchivement(i); }));
    w.BtnReward[n] = button.GetComponent<engine::SpriteRenderer>();
    Sprite(Node(scene, "Icon", &button, {-0.35f, 0.0f, 0.0f}), "ui_icon_diamond", {0.34f, 0.34f}, O + 4);
    Text(Node(scene, "Amount", &button, {0.2f, 0.0f, 0.0f}), 22, O + 4, Align::Center,
         std::to_string(WindowsAchivement::kJewelPerCollection));
  }
  // The HUD gets the root, not Content, since the root is the object that was made inactive.
  hud.UI_Achivement = root;
  return w;
}

Notification& AchievementLayout::BuildBadges(engine::Scene& scene, UIController& hud) {
  // ConnectRowBadges looks for this component on the object named UIController, so the HUD must
  // carry that name.
  auto& n = hud.gameObject().AddComponent<Notification>();
  n.NotifiAchieve = Badge(scene, "NotifiAchieve", scene.Find("BtnAchivement"), {0.25f, 0.25f, 0.0f},
                          HudLayout::kOrder + 1);
  if (auto* handle = hud.BtnSlider.get()) {
    // The handle's drawer is stretched twice in x; the dot stays round.
    GameObject& dot = Badge(scene, "NotifiSlider", &handle->gameObject(), {0.0f, 0.55f, 0.0f},
                            HudLayout::kPanelOrder + 3);
    // The drawer's 2 times 0.5 gives 1 in x.
    dot.transform().SetLocalScale({0.5f, 1.0f, 1.0f});
    n.NotifiSlider = dot;
  }
  // Indices 0 and 1 are both read below; with fewer than two buttons neither badge is made.
  if (hud.SwitchButtons.size() > 1) {
    n.NotifiPlayer = Badge(scene, "NotifiPlayer", hud.SwitchButtons[0].get(), {0.5f, 0.25f, 0.0f},
                           HudLayout::kPanelOrder + 3);
    n.NotifiHero = Badge(scene, "NotifiHero", hud.SwitchButtons[1].get(), {0.5f, 0.25f, 0.0f},
                         HudLayout::kPanelOrder + 3);
  }
  return n;
}

void AchievementLayout::ConnectRowBadges(engine::Scene& scene) {
  engine::GameObject* root = scene.Find("UIController");
  Notification* n = root ? root->GetComponent<Notification>() : nullptr;
  if (!n) return;
  // Entries 0 and 1: no further badge of the panel lights yet; they stay empty (unlit).
  std::vector<engine::ObjectRef<>> all(Notification::kFirstPlayer);
  // Fixed at six, so a missing skill row leaves an empty slot and does not shift the hero badges
  // behind it.
  std::vector<engine::ObjectRef<>> skills(6);
  engine::ObjectRef<> level;
  std::vector<engine::ObjectRef<>> heroes;
  for (engine::GameObject* o : scene.AllObjects()) {
    if (auto* row = o->GetComponent<UIPlayer>()) level = row->Notifi_Player;
    // The row's own index picks the slot, so the order in which the scene lists the skill rows
    // does not matter.
    if (auto* row = o->GetComponent<UISkin>(); row && row->index >= 0 && row->index < 6)
      skills[static_cast<std::size_t>(row->index)] = row->Notifi_Skill;
    if (auto* row = o->GetComponent<UIHero>()) {
      // Hero badges go in as pairs, Notifi_1 before Notifi_0, in the order the scene lists the
      // rows.
      heroes.push_back(row->Notifi_1);
      heroes.push_back(row->Notifi_0);
    }
  }
  // The order of these appends fixes the positions in AllNotifi: the player badge at kFirstPlayer,
  // the six skills after it, and the first hero pair from kFirstPlayer + 7. Without a player row
  // the slot is still filled with an empty reference.
  all.push_back(level);
  all.insert(all.end(), skills.begin(), skills.end());
  all.insert(all.end(), heroes.begin(), heroes.end());
  n->AllNotifi = std::move(all);
}

}  // namespace game
