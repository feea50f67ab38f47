/*
 * Waits in a coroutine on the LifeCycleGame instance, looking once a frame, until none of the
 * given pickups resolves to an object, then asks for one save. An empty list skips the wait.
 */
#include "game/persistence/RewardSave.h"

#include <algorithm>

#include "game/persistence/LifeCycleGame.h"
#include "platform/time/Routine.h"

namespace game {

namespace {
// Taken by value: the coroutine outlives the call that starts it, so it must own the list.
engine::Routine SaveWhenGone(std::vector<engine::ObjectRef<>> pickups) {
  while (std::any_of(pickups.begin(), pickups.end(), [](const engine::ObjectRef<>& p) { return p.get() != nullptr; }))
    co_await engine::NextFrame();
  LifeCycleGame::SaveNow();
}
}  // namespace

void RewardSave::WhenLanded(std::vector<engine::ObjectRef<>> pickups) {
  if (LifeCycleGame* keeper = LifeCycleGame::Instance()) keeper->StartRoutine(SaveWhenGone(std::move(pickups)));
}

}  // namespace game
