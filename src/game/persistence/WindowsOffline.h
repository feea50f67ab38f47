#pragma once
// The offline reward window: the amount, and three ways to take it (free, doubled for 50
// Jewel, ten times for 150 Jewel). It pays with gold pick-ups when its closing animation ends.
#include "game/features/WindowAnimation.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace engine {
class Label;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameController;

class WindowsOffline : public WindowAnimation {
 public:
  static constexpr int kDoublePrice = 50;
  static constexpr int kTenfoldPrice = 150;
  static constexpr int kCoins = 20;

  engine::ObjectRef<GameController> _gamecontroller;
  engine::ObjectRef<> _target;  // the offline reward button, hidden once a reward is taken
  engine::ObjectRef<engine::Label> txtGold;
  engine::ObjectRef<engine::SpriteRenderer> Up_2, Down_2, Up_10, Down_10;
  double gold = 0;  // the amount offered, before the chosen factor

  WindowsOffline();

  void OnClickClose();
  // `uiitem` carries an Index: 1 take, 2 double, 3 ten times.
  void OnClickRevice(engine::GameObject& uiitem);
  // 0 closed without a reward; 1, 2, 3 the reward taken.
  void OnCompleteZoomOut(int intParams);
  void OnCompleteZoomOut() override { OnCompleteZoomOut(closeParam_); }

 protected:
  void OnOpen() override;

 private:
  int closeParam_ = 0;
};

}  // namespace game
