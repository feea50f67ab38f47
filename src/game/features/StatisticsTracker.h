#pragma once
// Keeps the player's statistics while the game plays: time played, critical hits, best stage,
// the stage of each hour, and what came in and went out of gold, diamonds and crystals. The
// amounts are told by how they change from frame to frame, so no shop or reward has to report.
#include "platform/scene/Component.h"

namespace game {

class StatisticsTracker : public engine::Component {
 public:
  void Start() override;
  void Update(float dt) override;

 private:
  void Baseline();

  double seconds_ = 0;  // game time not yet counted as a whole second
  double gold_ = 0, diamond_ = 0, jewel_ = 0;
  int crits_ = 0;
};

}  // namespace game
