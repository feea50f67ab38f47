#pragma once
// The quit dialog the back key opens. A press anywhere off it hides it at once; the back key
// again closes it as "no" does.
#include <cstdint>

#include "game/features/WindowAnimation.h"

namespace game {

class WindowsExit : public WindowAnimation {
 public:
  void Update(float dt) override;
  void OnEnable() override;
  void OnClickYes();
  void OnClickNo() { Close(); }
  void OnClickClose() { Close(); }

  // The object or one of its descendants.
  bool IsPartOfDialog(const engine::GameObject& obj) const;

 private:
  uint64_t openedFrame_ = 0;  // the back key that opened it is not also the one that closes it
};

}  // namespace game
