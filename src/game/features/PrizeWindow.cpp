/*
 * Guards a prize window's single payout and its removal. A subclass calls BeginPayout, spawns the
 * prizes, then calls EndPayout.
 */
#include "game/features/PrizeWindow.h"

#include "game/battle/GameController.h"
#include "game/core/EventManager.h"
#include "game/features/AudioController.h"
#include "platform/scene/Scene.h"

namespace game {

GameController* PrizeWindow::Controller() {
  if (!_gamecontroller) _gamecontroller.Reset(RewardPickups::FindController(scene()));
  return _gamecontroller.get();
}

bool PrizeWindow::BeginPayout() {
  if (paid_ || !Close()) return false;
  paid_ = true;
  AudioController::Play(AudioController::effect_get_item);
  return true;
}

// The list is handed to a separate scene object, since this window is destroyed after its zoom.
void PrizeWindow::EndPayout() { RewardPickups::SaveWhenLanded(scene(), Controller(), std::move(spawned)); }

void PrizeWindow::OnCompleteZoomOut() {
  WindowAnimation::OnCompleteZoomOut();
  scene().Destroy(gameObject());
  EventManager::Fire_UI_OKGift_Listener();
}

}  // namespace game
