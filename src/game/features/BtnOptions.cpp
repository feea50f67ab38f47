/*
 * Runs the options group: the gear toggles the buttons, and each button plays the click sound
 * before acting. isSetting holds whether the group is shown; it flips only when the gear's turn
 * completes, and ShowOptions then copies it to the buttons.
 */
#include "game/features/BtnOptions.h"

#include "game/core/GameVariables.h"
#include "game/features/AudioController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/services/Native.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"

namespace game {

void BtnOptions::Start() {
  ShowOptions();
  ShowSoundLook();
}

void BtnOptions::ShowOptions() {
  // SetActive is called only on buttons whose state differs from isSetting.
  for (auto* ref : {&BtnAudio, &BtnRate, &BtnSocial, &BtnBackups})
    if (auto* b = ref->get(); b && b->activeSelf() != isSetting) b->SetActive(isSetting);
}

void BtnOptions::ShowSoundLook() {
  if (auto* b = BtnAudio.get())
    if (auto* s = b->GetComponent<engine::SpriteRenderer>()) s->sprite = GameVariables::Audio == 1 ? kSoundOn : kSoundOff;
}

void BtnOptions::OnClickSetting() {
  AudioController::Play(AudioController::effect_click_btn);
  engine::GameObject* gear = BtnSetting.get();
  if (!gear) return;
  glm::vec3 euler = gear->transform().localEulerAngles();
  // Opening turns the gear by -180 degrees and closing by +180, so it turns back the way it came.
  euler.z += isSetting ? 180.0f : -180.0f;
  // The turn lasts half a second and this component may be gone by its end, so the callback holds
  // a checked reference instead of this.
  engine::ObjectRef<BtnOptions> self(this);
  engine::Tweens::Rotate(*gear, euler, kTurnSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
    if (auto* o = self.get()) {
      o->isSetting = !o->isSetting;
      o->ShowOptions();
    }
  });
}

void BtnOptions::OnClickAudio() {
  // Played before the switch: turning sound off is still heard, while turning it on is silent.
  AudioController::Play(AudioController::effect_click_btn);
  GameVariables::Audio = GameVariables::Audio == 1 ? 0 : 1;
  ShowSoundLook();
}

void BtnOptions::Open(const std::string& url) {
  AudioController::Play(AudioController::effect_click_btn);
  engine::Scene& s = scene();
  // Handed to the platform as an address, never to a shell; anything else is refused there.
  if (s.hasServices() && s.services().native && engine::IsWebAddress(url)) s.services().native->OpenUrl(url);
}

void BtnOptions::OnClickRate() { Open(storeUrl); }
void BtnOptions::OnClickSocial() { Open(socialUrl); }

void BtnOptions::OnClickBackups() {
  AudioController::Play(AudioController::effect_click_btn);
  if (auto* w = UI_Backups.get()) w->SetActive(true);
}

}  // namespace game
