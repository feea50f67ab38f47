// The six active-skill buttons of the HUD: start, running display, cooldown ticks, early end.
#include "game/battle/Index.h"
#include "game/battle/Player.h"
#include "game/core/GameVariables.h"
#include "game/core/PlayerProperties.h"
#include "game/core/UltilG.h"
#include "game/features/AudioController.h"
#include "game/features/DialogController.h"
#include "game/features/WindowsNotEnough.h"
#include "game/screens/UIController.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

using PP = PlayerProperties;
using widgets::Show;

namespace {
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// StartSkill skips this check, so its caller must have passed it first.
bool ValidSkill(int k) { return k >= 0 && k < UIController::kSkills; }
}  // namespace

// Walks from the overlay to its first child to that child's label; a break anywhere in the chain
// gives null, so callers test the result before drawing.
engine::Label* UIController::SkinLabel(int k) const {
  if (!ValidSkill(k)) return nullptr;
  engine::GameObject* overlay = UI_SkinLoad[static_cast<size_t>(k)].get();
  engine::Transform* first = overlay ? overlay->transform().GetChild(0) : nullptr;
  return first ? first->gameObject().GetComponent<engine::Label>() : nullptr;
}

// Ready means unlocked, no cooldown left and not running. With no player in the scene the skill
// counts as not running.
bool UIController::SkillReady(int k) const {
  if (!ValidSkill(k)) return false;
  const auto i = static_cast<size_t>(k);
  if (PP::PlayerSkinUnlock[i] == 0 || PP::PlayerSkinTime[i] != 0) return false;
  const Player* player = PlayerScript.get();
  return !(player && player->SkillActive[i]);
}

void UIController::OnClickSkill(engine::GameObject& item) {
  PlayClick();
  const Index* index = item.GetComponent<Index>();
  // An item without an Index becomes -1, which the range check below turns away.
  const int k = index ? index->index : -1;
  if (!ValidSkill(k)) return;
  const auto i = static_cast<size_t>(k);
  if (PP::PlayerSkinUnlock[i] == 0) {
    if (engine::GameObject* dialog = UI_Message.get()) {
      if (auto* d = dialog->GetComponent<DialogController>()) {
        d->IndexDialog = GameVariables::DialogMessage;
        d->strMessage = kUpgradeSkillMessage;
      }
      dialog->SetActive(true);
    }
    return;
  }
  const Player* player = PlayerScript.get();
  const bool running = player && player->SkillActive[i];
  // StartSkill writes the cooldown at once, so a running skill also has time left here. The
  // running test inside keeps such a press silent; only a skill that is purely cooling down opens
  // the dialog.
  if (PP::PlayerSkinTime[i] != 0 || running) {
    if (running) return;
    if (engine::GameObject* dialog = UI_NotEnough.get()) {
      if (auto* d = dialog->GetComponent<WindowsNotEnough>()) {
        d->IndexSkill = k;
        d->strMess = kSkillRows[i].prefix + std::to_string(GameVariables::Sticker[30]) + kSkillQuestionEnd;
      }
      dialog->SetActive(true);
    }
    return;
  }
  StartSkill(k);
}

// Needs a k from 0 to 5 and doesn't test readiness: calling it during a cooldown starts the skill
// afresh.
void UIController::StartSkill(int k) {
  const auto i = static_cast<size_t>(k);
  const SkillRow& row = kSkillRows[i];
  // The tick that brings the time to 0 leaves one more pending, which hides the overlay a second
  // later. A press within that second would otherwise have the old tick eat into the new cooldown
  // while the skill still runs.
  CancelInvoke(row.timer);
  // Stored in full now but counted down only from SkinEnd, so the wait is the running time plus
  // the cooldown.
  PP::PlayerSkinTime[i] = row.cooldown;
  if (Player* player = PlayerScript.get()) {
    // The routine belongs to the character it works on, so it ends with it.
    switch (k) {
      case 0: player->PlaySkin1(); break;
      case 1: player->PlaySkin2(); break;
      case 2: player->PlaySkin3(); break;
      case 3: player->PlaySkin4(); break;
      case 4: player->PlaySkin5(); break;
      default: player->PlaySkin6(); break;
    }
  }
  Show(UI_SkinLoad[i], true);
  if (engine::Label* label = SkinLabel(k)) label->color = kGreen;
  // A display still running from an earlier press would end later and start a second
  // chain of cooldown ticks.
  skillDisplay_[i].Kill();
  engine::ObjectRef<UIController> self(this);
  // Going linearly from the running time to 0 over that same time makes the tweened value the
  // seconds left.
  skillDisplay_[i] = engine::Tweens::Value(gameObject(), row.running, 0.0f, row.running,
                                           [self, k](float v) {
                                             if (auto* hud = self.get()) hud->SkinBegin(k, v);
                                           })
                         .SetEase(engine::Ease::Linear)
                         .OnComplete([self, k] {
                           if (auto* hud = self.get()) hud->SkinEnd(k);
                         });
}

void UIController::SkinBegin(int k, float floatParams) {
  if (!ValidSkill(k)) return;
  // Called every frame while the skill runs; the shown second moves once a second.
  const double v = static_cast<int>(floatParams);
  runningLabel_[static_cast<size_t>(k)].Show(SkinLabel(k), v, [k](double second) {
    const int s = static_cast<int>(second);
    return k == 0 ? "00:" + std::to_string(s) + "0" : UltilG::FormatTime2(s);
  });
}

// Turns the overlay from running to cooldown and starts the ticks. It leaves the stored time
// alone, which lets SkinLoading use it to resume a cooldown.
void UIController::SkinEnd(int k) {
  if (!ValidSkill(k)) return;
  const auto i = static_cast<size_t>(k);
  Show(UI_SkinLoad[i], true);
  if (engine::Label* label = SkinLabel(k)) label->color = kWhite;
  // Two chains of ticks would take off two seconds each second.
  CancelInvoke(kSkillRows[i].timer);
  Invoke(kSkillRows[i].timer, 0.0);
}

void UIController::SkinInvoke(int k) {
  if (!ValidSkill(k)) return;
  const auto i = static_cast<size_t>(k);
  const char* timer = kSkillRows[i].timer;
  int& left = PP::PlayerSkinTime[i];
  // Tested before the decrement, so 0 stays on screen for a second: from 3, the ticks show 2, 1
  // and 0, and the fourth hides the overlay.
  if (left <= 0) {
    Show(UI_SkinLoad[i], false);
    CancelInvoke(timer);
    return;
  }
  left -= 1;
  if (engine::Label* label = SkinLabel(k)) label->text = UltilG::FormatTime2(left);
  Invoke(timer, 1.0);
}

void UIController::SkinLoading() {
  for (int k = 0; k < kSkills; ++k)
    if (PP::PlayerSkinTime[static_cast<size_t>(k)] > 0) SkinEnd(k);
}

// Only ever hides locks. UI_SkinLock needs an entry for each one in PlayerSkinUnlock, whose size
// bounds the loop.
void UIController::SkinUnlock() {
  for (size_t k = 0; k < PP::PlayerSkinUnlock.size(); ++k)
    if (PP::PlayerSkinUnlock[k] != 0) Show(UI_SkinLock[k], false);
}

}  // namespace game
