/*
 * Polls the pick-ups each frame until every reference is empty; an empty list saves on the first
 * update.
 */
#include "game/features/LandedSave.h"

#include "game/battle/GameController.h"
#include "game/features/RewardPickups.h"
#include "platform/scene/Scene.h"

namespace game {

void LandedSave::Update(float) {
  if (saved_) return;
  for (const auto& p : pickups)
    if (p) return;
  saved_ = true;
  RewardPickups::Save(_gamecontroller.get());
  scene().Destroy(gameObject());
}

}  // namespace game
