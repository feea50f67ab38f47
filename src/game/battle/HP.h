#pragma once
// The floating number of one hit: grows, rises and fades, then goes.
#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

class HP : public engine::Component {
 public:
  engine::Label* TxtHP = nullptr;  // the label on this object; found at Awake when unset
  double fHP = 0;                  // the damage shown

  void Awake() override;
  void Start() override;
};

}  // namespace game
