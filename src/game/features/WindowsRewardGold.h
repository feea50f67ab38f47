#pragma once
// The milestone window a boss kill opens on every tenth stage: it names five kills' worth of
// the new stage's gold, and its OK pays that gold with 50 Diamond and 5 Crystal besides, when
// its closing ends. Spawned for one showing; it removes itself after paying.
#include "game/features/WindowAnimation.h"
#include "platform/scene/ObjectRef.h"

namespace engine {
class Label;
}

namespace game {

class GameController;

class WindowsRewardGold : public WindowAnimation {
 public:
  static constexpr double kGoldFactor = 5;
  static constexpr int kJewelCoins = 10, kJewelEach = 5;
  static constexpr int kGoldCoins = 20;
  static constexpr int kDiamondCoins = 5, kDiamondEach = 1;

  engine::ObjectRef<GameController> _gamecontroller;  // found by tag at start
  engine::ObjectRef<engine::Label> Txt_Gold;

  void Start() override;
  void OnClickOK();
  void OnCompleteZoomOut() override;

 private:
  bool ok_ = false;
};

}  // namespace game
