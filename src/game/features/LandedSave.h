#pragma once
// Waits until a grant's pick-ups have all paid, then saves the game once and goes.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class GameController;

class LandedSave : public engine::Component {
 public:
  std::vector<engine::ObjectRef<>> pickups;
  engine::ObjectRef<GameController> _gamecontroller;

  void Update(float dt) override;

 private:
  bool saved_ = false;
};

}  // namespace game
