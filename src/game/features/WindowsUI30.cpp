#include "game/features/WindowsUI30.h"

#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/core/EventManager.h"
#include "game/features/AudioController.h"
#include "game/features/RewardPickups.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"

namespace game {

void WindowsUI30::Start() {
  _gamecontroller.Reset(RewardPickups::FindController(scene()));
  widgets::SetSprite(item, NameItem);
  widgets::SetText(number_item, std::to_string(NumberItem));
}

void WindowsUI30::OnClickOK() {
  // Once per window: a second press while it zooms away pays nothing more.
  if (paid_ || !Close()) return;
  paid_ = true;
  AudioController::Play(AudioController::effect_get_item);
  if (!_gamecontroller) _gamecontroller.Reset(RewardPickups::FindController(scene()));
  GameController* gc = _gamecontroller.get();
  RewardPickups::Spawned spawned;
  switch (Type) {
    case kCrystals: RewardPickups::Coins(scene(), gc, Coin::kDiamond, NumberItem, 1, &spawned); break;
    case kDiamonds: RewardPickups::Coins(scene(), gc, Coin::kJewel, NumberItem, 1, &spawned); break;
    case kSouls: RewardPickups::Souls(scene(), gc, HeroID, NumberItem, &spawned); break;
    default: break;
  }
  RewardPickups::SaveWhenLanded(scene(), gc, std::move(spawned));
}

void WindowsUI30::OnCompleteZoomOut() {
  WindowAnimation::OnCompleteZoomOut();
  scene().Destroy(gameObject());
  EventManager::Fire_UI_OKGift_Listener();
}

}  // namespace game
