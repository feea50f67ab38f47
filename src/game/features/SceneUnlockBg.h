#pragma once
// The new-scene banner: its two halves slide in from either side; gone after 1 s.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class SceneUnlockBg : public engine::Component {
 public:
  static constexpr double kLifetime = 1.0;
  static constexpr float kSlide = 10.0f;
  engine::ObjectRef<> Sprite_1, Sprite_2;
  void Awake() override;
};

}  // namespace game
