#pragma once
// Shows its children one at a time, one more per press, then none, then from the start.
// unplaced: a slide-show helper for editor content; no screen of this game pages through children.
#include "platform/scene/Component.h"

namespace game {

class ShowScreen : public engine::Component {
 public:
  int total = 0;
  int index = 0;
  void Start() override;
  void Update(float dt) override;
};

}  // namespace game
