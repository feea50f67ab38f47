#pragma once
// The boss banner: shrinks into place, fades, and is gone 1.5 s after it appeared.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class SceneBossText : public engine::Component {
 public:
  static constexpr double kLifetime = 1.5;
  engine::ObjectRef<> _Sprite;
  void Awake() override;
};

}  // namespace game
