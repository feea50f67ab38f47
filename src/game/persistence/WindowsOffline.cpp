#include "game/persistence/WindowsOffline.h"

#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/battle/Index.h"
#include "game/core/GameVariables.h"
#include "game/core/UltilG.h"
#include "game/features/AudioController.h"
#include "game/features/RewardPickups.h"
#include "game/persistence/LifeCycleGame.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

void SetLook(const engine::ObjectRef<engine::SpriteRenderer>& up, const engine::ObjectRef<engine::SpriteRenderer>& down,
             bool affordable) {
  if (auto* u = up.get()) u->sprite = affordable ? "ui_btn_buy_normal" : "ui_btn_disabled";
  if (auto* d = down.get()) d->sprite = affordable ? "ui_btn_buy_activity" : "ui_btn_disabled";
}

}  // namespace

// Only the close button sounds as the window shuts; taking a reward is silent.
WindowsOffline::WindowsOffline() { openSound = AudioController::effect_open_windows; }

void WindowsOffline::OnOpen() {
  closeParam_ = 0;
  if (GameVariables::Vip > 0) {
    const float factor = GameVariables::VipProperty[0] / 100.0f + 1.0f;
    gold = gold * static_cast<double>(factor);
  }
  if (auto* label = txtGold.get()) label->text = UltilG::DoubleConvert(gold, 2);
  SetLook(Up_2, Down_2, GameVariables::Jewel >= kDoublePrice);
  SetLook(Up_10, Down_10, GameVariables::Jewel >= kTenfoldPrice);
}

void WindowsOffline::OnClickClose() {
  if (closing() || !isActiveAndEnabled()) return;
  AudioController::Play(AudioController::effect_close_windows);
  closeParam_ = 0;
  Close();
}

void WindowsOffline::OnClickRevice(engine::GameObject& uiitem) {
  // One press per opening: a second one during the closing animation would pay (and charge) again.
  if (closing() || !isActiveAndEnabled()) return;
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
  closeParam_ = i;
  Close();
}

void WindowsOffline::OnCompleteZoomOut(int intParams) {
  WindowAnimation::OnCompleteZoomOut();
  if (intParams < 1 || intParams > 3) return;
  const double f = intParams == 1 ? 1 : intParams == 2 ? 2 : 10;
  if (auto* target = _target.get()) target->SetActive(false);
  // The span just paid for starts again now: a crash before the next stamp must not pay it twice.
  if (LifeCycleGame* keeper = LifeCycleGame::Instance()) keeper->SaveTimeNow();
  GameController* gc = _gamecontroller.get();
  if (!scene().templates().Find(gc ? gc->CoinTemplate : "Coin")) {
    // No pick-up to fly: pay at once rather than lose the reward.
    GameVariables::Gold += gold * f;
    RewardPickups::Save(gc);
    return;
  }
  RewardPickups::Spawned coins;
  RewardPickups::Coins(scene(), gc, game::Coin::kGold, kCoins, gold * f / kCoins, &coins);
  RewardPickups::SaveGrant(scene(), gc, std::move(coins));
}

}  // namespace game
