// The robot window and the offline reward button with its window.
#include <string>

#include "game/battle/GameController.h"
#include "game/battle/Index.h"
#include "game/content/ContentNodes.h"
#include "game/content/HudLayout.h"
#include "game/content/RewardTemplates.h"
#include "game/core/GameVariables.h"
#include "game/features/WindowsAutotap.h"
#include "game/persistence/OfflineGold.h"
#include "game/persistence/WindowsOffline.h"
#include "game/screens/UIController.h"

namespace game {

using content::Control;
using content::Look;
using content::Node;
using content::On;
using content::PressedLook;
using content::Sprite;
using content::Text;
using content::UpDownControl;
using engine::Align;
using engine::GameObject;

namespace {

// Inside IndexedButton the template parameter of the same name hides this constant, so that
// function takes its drawing order as an argument.
constexpr int W = RewardTemplates::kWindowOrder;

// The diamond icon inside a label.
std::string DiamondIcon() { return "<sprite=" + std::to_string(GameVariables::Sticker[30]) + ">"; }

struct RobotFace {
  const char* rental;
  const char* bonus;
};
// Entry i describes the same robot as WindowsAutotap::Price[i], so both must keep the same order.
constexpr RobotFace kRobotFaces[WindowsAutotap::kRobots] = {
    {"10 minutes", "Gold +5%"}, {"1 hour", "Gold +10%"}, {"10 hours", "Gold +20%"}};

// One of a row of like buttons: its Index tells the window's shared handler which it is.
template <class W>
GameObject& IndexedButton(engine::Scene& scene, const std::string& name, GameObject* parent, glm::vec3 at,
                          const char* sprite, glm::vec2 size, int order, int index, W& window,
                          void (W::*handler)(GameObject&)) {
  // Made without a handler, because the handler has to pass on the button itself, which does not
  // exist until this call returns.
  GameObject& button = UpDownControl(scene, name, parent, at, sprite, size, order, nullptr);
  button.AddComponent<Index>().index = index;
  // A checked reference instead of a raw pointer: the handler keeps its own copy, and if the
  // button is gone by then the press does nothing.
  engine::ObjectRef<> item(button);
  button.GetComponent<engine::Button>()->onClick = On(window, [item, handler](W& w) {
    if (GameObject* b = item.get()) (w.*handler)(*b);
  });
  return button;
}

}  // namespace

// Fills the window's per-robot arrays in step with the slots it creates, then gives the HUD the
// window and a callback into it.
void RewardTemplates::BuildRobot(engine::Scene& scene, UIController& hud) {
  GameObject* content = nullptr;
  GameObject& root = Window(scene, "UI_Robot", {6.9f, 7.4f}, content);
  auto& w = root.AddComponent<WindowsAutotap>();
  w.Content = *content;
  w._uiController = hud;
  w.UI_Dialog = hud.UI_Message;
  Text(Node(scene, "Title", content, {0.0f, 3.2f, 0.0f}), 32, W + 2, Align::Center, "Auto Tap");
  Control(scene, "BtnClose", content, {3.0f, 3.25f, 0.0f}, "ui_btn_close", {0.6f, 0.6f}, W + 4,
          On(w, [](WindowsAutotap& a) { a.OnClickClose(); }));

  // Hidden at first and shared by the three slots. At W + 3 it draws over a slot's background (W +
  // 2) and under its picture and texts (W + 4).
  GameObject& light = Node(scene, "Light", content, {});
  Sprite(light, "ui_robot_light", {6.5f, 2.0f}, W + 3);
  light.SetActive(false);
  w.Light = light;

  for (int i = 0; i < WindowsAutotap::kRobots; ++i) {
    // Arrays count from 0, while object names, pictures and button indices count from 1: the first
    // robot is TextTime[0] but "Robot1", "ui_robot_1" and index 1.
    const auto n = static_cast<size_t>(i);
    const RobotFace& f = kRobotFaces[i];
    // Slot centres fall at 1.9, -0.15 and -2.2. With a height of 1.85 they leave 0.2 between them,
    // and the last one ends at -3.125, above the window's lower edge at -3.7.
    GameObject& slot =
        Node(scene, "Robot" + std::to_string(i + 1), content, {0.0f, 1.9f - 2.05f * static_cast<float>(i), 0.0f});
    Sprite(slot, "ui_robot_slot", {6.3f, 1.85f}, W + 2);
    Sprite(Node(scene, "Picture", &slot, {-2.45f, 0.0f, 0.0f}), "ui_robot_" + std::to_string(i + 1), {1.3f, 1.3f},
           W + 4);
    Text(Node(scene, "Rental", &slot, {-0.6f, 0.45f, 0.0f}), 24, W + 4, Align::Center, f.rental);
    Text(Node(scene, "Bonus", &slot, {-0.6f, 0.05f, 0.0f}), 20, W + 4, Align::Center, f.bonus);
    // Markup in one label: the price in orange, the colour closed again, then the diamond as an
    // inline sprite.
    Text(Node(scene, "Price", &slot, {-0.6f, -0.4f, 0.0f}), 22, W + 4, Align::Center,
         "<#ffa500ff>" + std::to_string(WindowsAutotap::Price[n]) + "</color> " + DiamondIcon());
    engine::Label& time = Text(Node(scene, "Time", &slot, {1.95f, 0.5f, 0.0f}), 22, W + 4, Align::Center);
    // Only the label's object is hidden; the window still gets its reference below and can show it
    // later.
    time.gameObject().SetActive(false);
    w.TextTime[n] = time;

    // The three buttons share OnClickOpen, which receives the pressed button and can tell the
    // robots apart by the index 1 to 3 stored on it.
    GameObject& button = IndexedButton(scene, "BtnOpen", &slot, {1.95f, -0.25f, 0.0f}, WindowsAutotap::kIdleSprite,
                                       {2.0f, 0.75f}, W + 4, i + 1, w, &WindowsAutotap::OnClickOpen);
    w.TextCaption[n] = Text(Node(scene, "Caption", &button, {}), 22, W + 5, Align::Center, "OPEN");
    w.SpriteUp[n] = Look(button);
    w.SpriteDown[n] = PressedLook(button);
  }
  hud.UI_Robot = root;
  // The HUD keeps this callback, so it holds a checked reference: once the window is destroyed,
  // calling it does nothing.
  engine::ObjectRef<WindowsAutotap> robot(w);
  hud.autoTapComplete = [robot] {
    if (WindowsAutotap* r = robot.get()) r->AutoTapComplete();
  };
}

// Builds the window first and the button's holder second, because each needs a reference to the
// other: the holder is given the window, and the window is given the button as `_target`.
void RewardTemplates::BuildOffline(engine::Scene& scene, GameController& gc) {
  GameObject* content = nullptr;
  GameObject& root = Window(scene, "WindowsOffline", {5.8f, 4.6f}, content);
  auto& w = root.AddComponent<WindowsOffline>();
  w.Content = *content;
  w._gamecontroller = gc;
  Text(Node(scene, "Title", content, {0.0f, 1.8f, 0.0f}), 30, W + 2, Align::Center, "Welcome back!");
  Text(Node(scene, "Caption", content, {0.0f, 1.25f, 0.0f}), 20, W + 2, Align::Center, "Gold earned while away");
  Sprite(Node(scene, "Icon", content, {-1.1f, 0.55f, 0.0f}), "ui_icon_gold", {0.7f, 0.7f}, W + 2);
  w.txtGold = Text(Node(scene, "txtGold", content, {0.3f, 0.55f, 0.0f}), 38, W + 2, Align::Center);
  Control(scene, "BtnClose", content, {2.5f, 1.9f, 0.0f}, "ui_btn_close", {0.6f, 0.6f}, W + 3,
          On(w, [](WindowsOffline& o) { o.OnClickClose(); }));

  // The factor over each button and its price under it: the buy buttons carry a coin of their own.
  struct Choice {
    // The price is an owned string because it is put together at run time; a plain pointer into
    // DiamondIcon's temporary result would dangle.
    const char* name;
    const char* sprite;
    const char* factor;
    std::string price;
  };
  // The order fixes the index passed to the handler: 1 for x1, 2 for x2, 3 for x10. The branches
  // below also rely on these positions, so reordering the rows means changing them too.
  const Choice choices[] = {{"BtnTake", "ui_btn_green_normal", "x1", "Free"},
                            {"BtnDouble", "ui_btn_buy_normal", "x2", "50 " + DiamondIcon()},
                            {"BtnTen", "ui_btn_buy_normal", "x10", "150 " + DiamondIcon()}};
  for (int i = 0; i < 3; ++i) {
    // Columns at -1.85, 0 and 1.85; buttons 1.6 wide leave 0.25 between them.
    const glm::vec3 at{-1.85f + 1.85f * static_cast<float>(i), -1.0f, 0.0f};
    GameObject& button = IndexedButton(scene, choices[i].name, content, at, choices[i].sprite, {1.6f, 0.75f}, W + 2,
                                       i + 1, w, &WindowsOffline::OnClickRevice);
    // Factor and price hang on the content and not on the button, so their places are worked out
    // from `at`: heights of -0.35 and -1.65 around the button's -1.0.
    Text(Node(scene, "Factor", content, at + glm::vec3(0.0f, 0.65f, 0.0f)), 26, W + 3, Align::Center, choices[i].factor);
    Text(Node(scene, "Price", content, at + glm::vec3(0.0f, -0.65f, 0.0f)), 20, W + 3, Align::Center, choices[i].price);
    // Only the two choices paid in diamonds hand their looks to the window; the free one has no
    // such fields to fill.
    if (i == 1) {
      w.Up_2 = Look(button);
      w.Down_2 = PressedLook(button);
    } else if (i == 2) {
      w.Up_10 = Look(button);
      w.Down_10 = PressedLook(button);
    }
  }

  // The button slides in from the middle to its place at the foot of the window buttons.
  GameObject& holder = Node(scene, "OfflineGold", nullptr, {-2.95f, -3.1f, 0.0f});
  // Switched off before the component is added, so it cannot start while its references are still
  // empty.
  holder.SetActive(false);
  auto& offline = holder.AddComponent<OfflineGold>();
  GameObject& button = Control(scene, "BtnRevice", &holder, {}, "ui_btn_offline", {0.8f, 0.8f},
                               HudLayout::kOrder, On(offline, [](OfflineGold& o) { o.OnClickRevice(); }));
  button.SetActive(false);  // shown only for an absence worth paying
  offline._gamecontroller = gc;
  offline.WindowsOffline = root;
  offline.BtnRevice = button;
  w._target = button;
  // Has to stay the last step, after every reference above is set.
  holder.SetActive(true);  // measures the time away now that it knows its parts
}

}  // namespace game
