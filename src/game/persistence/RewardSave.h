#pragma once
// Saves once every pick-up of a reward has paid (or is gone), so the save holds a reward as
// soon as the player has it rather than at the next boss kill.
#include <vector>

#include "platform/scene/ObjectRef.h"

namespace game {

class RewardSave {
 public:
  // The wait runs on the game's save keeper, which outlives the window that paid; without
  // one (a bare scene) nothing is saved.
  static void WhenLanded(std::vector<engine::ObjectRef<>> pickups);
};

}  // namespace game
