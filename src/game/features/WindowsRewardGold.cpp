/*
 * Shows a gold reward of kGoldFactor times the controller's baseGold and pays it in pick-ups once
 * the window has zoomed out. OnClickOK only notes that the reward was accepted; OnCompleteZoomOut
 * spawns the coins, hands them to SaveGrant and destroys the window.
 */
#include "game/features/WindowsRewardGold.h"

#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/core/UltilG.h"
#include "game/features/RewardPickups.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"

namespace game {

// Runs in the frame after the boss kill, when the new stage's gold is set.
void WindowsRewardGold::Start() {
  if (auto* o = scene().FindWithTag(GameController::kTag)) _gamecontroller.Reset(o->GetComponent<GameController>());
  const GameController* gc = _gamecontroller.get();
  widgets::SetText(Txt_Gold, "Gold x" + UltilG::DoubleConvert((gc ? gc->baseGold : 0) * kGoldFactor, 2));
}

void WindowsRewardGold::OnClickOK() {
  // ok_ is set only if Close() returns true; a window closed without it pays nothing.
  if (Close()) ok_ = true;
}

void WindowsRewardGold::OnCompleteZoomOut() {
  if (ok_) {
    ok_ = false;
    engine::Scene& s = scene();
    GameController* gc = _gamecontroller.get();
    const double gold = (gc ? gc->baseGold : 0) * kGoldFactor;
    RewardPickups::Spawned spawned;
    RewardPickups::Coins(s, gc, Coin::kJewel, kJewelCoins, kJewelEach, &spawned);
    // The gold is split evenly: a baseGold of 100 gives 500, so each of the 20 coins carries 25.
    RewardPickups::Coins(s, gc, Coin::kGold, kGoldCoins, gold / kGoldCoins, &spawned);
    RewardPickups::Coins(s, gc, Coin::kDiamond, kDiamondCoins, kDiamondEach, &spawned);
    RewardPickups::SaveGrant(s, gc, std::move(spawned));
  }
  WindowAnimation::OnCompleteZoomOut();
  scene().Destroy(gameObject());
}

}  // namespace game
