/*
 * Collects achievement rewards by pressing the game's own buttons, so its counters only record
 * what those presses achieved. BeforeFrame feeds two clocks: one spaces the glances at the badge,
 * the other lets a look go ahead without a badge once 300 seconds have passed since the last. Look
 * then opens the window, works through its rows and closes it, and does nothing if the window is
 * already open.
 */
#include "app/SimAchievements.h"

#include "game/core/GameVariables.h"
#include "game/screens/UIController.h"
#include "game/screens/WindowsAchivement.h"
#include "platform/input/Button.h"
#include "platform/scene/Scene.h"

namespace app {

namespace {

bool Press(engine::GameObject* obj) {
  engine::Button* b = obj ? obj->GetComponent<engine::Button>() : nullptr;
  return b && b->Click();
}

constexpr int kMaxPressesPerRow = 50;  // a goal far behind its counter pays at most this often a look

}  // namespace

void SimAchievements::BeforeFrame(float dt) {
  clock_ += dt;
  sinceLook_ += dt;
  if (clock_ < kEverySeconds) return;
  clock_ = 0;
  engine::GameObject* badge = lookup_.Find("NotifiAchieve");  // active ones only
  if (!badge && sinceLook_ < kAnywaySeconds) return;
  sinceLook_ = 0;
  Look();
}

void SimAchievements::Look() {
  engine::GameObject* hudObj = scene_.FindWithTag(game::UIController::kTag);
  auto* hud = hudObj ? hudObj->GetComponent<game::UIController>() : nullptr;
  engine::GameObject* windowObj = hud ? hud->UI_Achivement.get() : nullptr;
  auto* window = windowObj ? windowObj->GetComponent<game::WindowsAchivement>() : nullptr;
  if (!window || windowObj->activeSelf()) return;
  if (!Press(lookup_.Find("BtnAchivement")) || !windowObj->activeSelf()) return;
  for (int i = 0; i < game::WindowsAchivement::kCount; ++i) {
    const auto n = static_cast<std::size_t>(i);
    for (int p = 0; p < kMaxPressesPerRow; ++p) {
      auto* look = window->BtnReward[n].get();
      if (!look || look->sprite != game::WindowsAchivement::kReached) break;
      const double goal = game::GameVariables::Achivement[n];
      // A goal that did not move means the press collected nothing, so the row ends here without
      // being counted.
      if (!Press(&look->gameObject()) || game::GameVariables::Achivement[n] == goal) break;
      ++collected_;
      jewel_ += game::WindowsAchivement::kJewelPerCollection;
    }
  }
  window->OnClickClose();
}

}  // namespace app
