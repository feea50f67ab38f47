/*
 * Runs a timed scene change beside a key check. The wait is a coroutine, so Update keeps running
 * and the back key can quit during it.
 */
#include "game/features/Loading.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/services/Native.h"
#include "platform/services/Services.h"

namespace game {

void Loading::Start() { StartRoutine(LoadLater()); }

engine::Routine Loading::LoadLater() {
  co_await engine::Wait(kSeconds);
  scene().LoadScene(kNextScene);
}

void Loading::Update(float) {
  engine::Scene& s = scene();
  if (engine::Input::Of(s).GetBackKeyDown() && s.hasServices() && s.services().native) s.services().native->Quit();
}

}  // namespace game
