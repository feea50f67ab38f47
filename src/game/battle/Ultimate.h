#pragma once
// The floating icon above a hero that offers its ultimate; tapping it fires the ultimate.
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace game {

class Ultimate : public engine::Component {
 public:
  glm::vec3 StartPosition{0.0f};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClick();
};

}  // namespace game
