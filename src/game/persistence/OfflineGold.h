#pragma once
// The offline reward button: measures the time since the game was left and, when its minutes
// within the hour are above zero, offers gold for them through the offline window.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/DateTime.h"

namespace game {

class GameController;

class OfflineGold : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 1.0f;

  engine::ObjectRef<GameController> _gamecontroller;
  engine::ObjectRef<> WindowsOffline;  // carries the window component
  engine::ObjectRef<> BtnRevice;
  engine::DateTime currentDate;
  engine::DateTime oldDate;
  engine::TimeSpan difference;

  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
  void Update(float dt) override;

  void OnClickRevice();

  // Whole minutes within the hour of the absence, with its sign: 2 h 5 min gives 5, 3 h gives 0.
  static int MinutesOf(engine::TimeSpan span) { return span.Minutes(); }
  int minutes() const { return MinutesOf(difference); }

 private:
  // Reads the stamp into oldDate and difference; false when there is none to read.
  bool Measure();
  void ShowButton();

  bool storeErrorTold_ = false;
  float slideFromX_ = 0;
  float slideElapsed_ = -1;  // < 0: not sliding
};

}  // namespace game
