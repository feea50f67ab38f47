/*
 * Finds the HUD by its tag and caches it; while none is found, each call searches again and
 * returns null.
 */
#include "game/features/HudWindow.h"

#include "game/screens/UIController.h"
#include "platform/scene/Scene.h"

namespace game {

UIController* HudWindow::Hud() {
  if (!_uiController)
    if (auto* o = scene().FindWithTag(UIController::kTag)) _uiController.Reset(o->GetComponent<UIController>());
  return _uiController.get();
}

}  // namespace game
