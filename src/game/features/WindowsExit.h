#pragma once
// The quit dialog the back key opens. A press anywhere off it hides it at once.
#include "game/features/WindowAnimation.h"

namespace game {

class WindowsExit : public WindowAnimation {
 public:
  void Update(float dt) override;
  void OnClickYes();
  void OnClickNo() { Close(); }
  void OnClickClose() { Close(); }

  // The object or one of its descendants.
  bool IsPartOfDialog(const engine::GameObject& obj) const;
};

}  // namespace game
