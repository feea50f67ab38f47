#pragma once
// A pop-up window that works the HUD: it finds the HUD by tag unless the layout handed it one.
#include "game/features/WindowAnimation.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class UIController;

class HudWindow : public WindowAnimation {
 public:
  engine::ObjectRef<UIController> _uiController;

  void Start() override { Hud(); }
  void OnClickClose() { Close(); }

 protected:
  UIController* Hud();
};

}  // namespace game
