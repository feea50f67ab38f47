#include "game/features/AudioController.h"
#include "game/persistence/WindowsOffline.h"

#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/battle/Index.h"
#include "game/core/GameVariables.h"
#include "game/core/UltilG.h"
#include "game/persistence/LifeCycleGame.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// Back easings with an overshoot, as the window animation uses them.
float OutBack(float t, float s) {
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

void SetLook(const engine::ObjectRef<engine::SpriteRenderer>& up, const engine::ObjectRef<engine::SpriteRenderer>& down,
             bool affordable) {
  if (auto* u = up.get()) u->sprite = affordable ? "ui_btn_buy_normal" : "ui_btn_disabled";
  if (auto* d = down.get()) d->sprite = affordable ? "ui_btn_buy_activity" : "ui_btn_disabled";
}

}  // namespace

void WindowsOffline::SetContentScale(float s) {
  if (auto* content = Content.get()) content->transform().localScale = glm::vec3(s, s, s);
}

void WindowsOffline::OnEnable() {
  AudioController::Play(AudioController::effect_open_windows);
  if (GameVariables::Vip > 0) {
    const float factor = GameVariables::VipProperty[0] / 100.0f + 1.0f;
    gold = gold * static_cast<double>(factor);
  }
  if (auto* label = txtGold.get()) label->text = UltilG::DoubleConvert(gold, 2);
  SetLook(Up_2, Down_2, GameVariables::Jewel >= kDoublePrice);
  SetLook(Up_10, Down_10, GameVariables::Jewel >= kTenfoldPrice);
  phase_ = Phase::Opening;
  elapsed_ = 0;
  SetContentScale(0);
}

void WindowsOffline::OnDisable() {
  // Hidden some other way mid-animation: the next opening starts clean.
  if (phase_ != Phase::Idle) SetContentScale(1);
  phase_ = Phase::Idle;
}

void WindowsOffline::Update(float dt) {
  if (phase_ == Phase::Idle) return;
  elapsed_ += dt;
  const float t = std::min(elapsed_ / kZoomSeconds, 1.0f);
  if (phase_ == Phase::Opening) {
    SetContentScale(OutBack(t, kOvershoot));
    if (t >= 1) phase_ = Phase::Idle;
    return;
  }
  SetContentScale(1 - InBack(t, kOvershoot));
  if (t >= 1) {
    phase_ = Phase::Idle;
    OnCompleteZoomOut(closeParam_);
  }
}

void WindowsOffline::ZoomOut(int intParams) {
  phase_ = Phase::Closing;
  elapsed_ = 0;
  closeParam_ = intParams;
}

void WindowsOffline::OnClickClose() {
  if (closing()) return;
  AudioController::Play(AudioController::effect_close_windows);
  ZoomOut(0);
}

void WindowsOffline::OnClickRevice(engine::GameObject& uiitem) {
  // One press per opening: a second one during the closing animation would pay (and charge) again.
  if (closing()) return;
  auto* index = uiitem.GetComponent<Index>();
  if (!index) return;
  const int i = index->index;
  if (i == 2 || i == 3) {
    const int cost = i == 2 ? kDoublePrice : kTenfoldPrice;
    if (GameVariables::Jewel < cost) return;
    GameVariables::Jewel -= cost;
  } else if (i != 1) {
    return;
  }
  ZoomOut(i);
}

void WindowsOffline::OnCompleteZoomOut(int intParams) {
  gameObject().SetActive(false);
  SetContentScale(1);
  if (intParams < 1 || intParams > 3) return;
  const double f = intParams == 1 ? 1 : intParams == 2 ? 2 : 10;
  if (auto* target = _target.get()) target->SetActive(false);
  // The price is paid now; the gold in flight is saved by the next save after it lands.
  LifeCycleGame::SaveNow();
  const double each = gold * f / kCoins;
  const engine::Template* t = scene().templates().Find(Coin);
  if (!t) {
    // No pick-up to fly: pay at once rather than lose the reward.
    GameVariables::Gold += gold * f;
    return;
  }
  const glm::vec3 at = gameObject().transform().position();
  for (int n = 0; n < kCoins; ++n) {
    auto& obj = scene().Instantiate(*t, at, 0);
    if (auto* coin = obj.GetComponent<game::Coin>()) {
      coin->id = game::Coin::kGold;
      if (auto* gc = _gamecontroller.get())
        for (size_t k = 0; k < coin->TransTarget.size(); ++k) coin->TransTarget[k] = gc->_TransTarget[k];
      coin->GoldNumber = each;
    }
  }
}

}  // namespace game
