#pragma once
// What the two prize windows of the reward boxes share: OK pays once (a second press while the
// window zooms away pays nothing), and once closed the window destroys itself and raises
// UI_OKGift_Listener, on which the HUD opens the box window again.
#include "game/features/RewardPickups.h"
#include "game/features/WindowAnimation.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class GameController;

class PrizeWindow : public WindowAnimation {
 public:
  engine::ObjectRef<GameController> _gamecontroller;

  void Start() override { Controller(); }
  void OnCompleteZoomOut() override;

  bool paid() const { return paid_; }

 protected:
  // Starts the payout of an OK: false when the window has paid or is closing already. Else it
  // closes with the prize sound and the caller spawns the prizes into `spawned`.
  bool BeginPayout();
  // The prizes are spawned: the game saves once they have landed.
  void EndPayout();
  GameController* Controller();
  RewardPickups::Spawned spawned;

 private:
  bool paid_ = false;
};

}  // namespace game
