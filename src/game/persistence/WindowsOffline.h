#pragma once
// The offline reward window: the amount, and three ways to take it (free, doubled for 50
// Jewel, ten times for 150 Jewel). It pays with gold pick-ups when its closing animation ends.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace engine {
class Label;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameController;

class WindowsOffline : public engine::Component {
 public:
  static constexpr int kDoublePrice = 50;
  static constexpr int kTenfoldPrice = 150;
  static constexpr int kCoins = 20;
  static constexpr float kZoomSeconds = 0.25f;
  static constexpr float kOvershoot = 3.0f;

  engine::ObjectRef<GameController> _gamecontroller;
  engine::ObjectRef<> _target;  // the offline reward button, hidden once a reward is taken
  std::string Coin = "Coin";    // the gold pick-up's template
  engine::ObjectRef<> Content;
  engine::ObjectRef<engine::Label> txtGold;
  engine::ObjectRef<engine::SpriteRenderer> Up_2, Down_2, Up_10, Down_10;
  double gold = 0;  // the amount offered, before the chosen factor

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

  void OnClickClose();
  // `uiitem` carries an Index: 1 take, 2 double, 3 ten times.
  void OnClickRevice(engine::GameObject& uiitem);
  void OnCompleteZoomOut(int intParams);

  // Between a press and the end of the closing animation; presses are ignored then.
  bool closing() const { return phase_ == Phase::Closing; }

 private:
  enum class Phase { Idle, Opening, Closing };
  void ZoomOut(int intParams);
  void SetContentScale(float s);

  Phase phase_ = Phase::Idle;
  float elapsed_ = 0;
  int closeParam_ = 0;
};

}  // namespace game
