#pragma once
// Removes its object a fixed time after it first runs: effects, banners, tap marks.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

class TimedDestroy : public engine::Component {
 public:
  explicit TimedDestroy(double seconds = 1.0) : seconds(seconds) {}
  double seconds;
  void Start() override { scene().Destroy(gameObject(), seconds); }
};

}  // namespace game
