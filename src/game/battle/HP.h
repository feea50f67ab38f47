#pragma once
// The floating number of one hit: grows, rises and fades, then goes.
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {
class Label;
class Renderer;
}  // namespace engine

namespace game {

class HP : public engine::Component {
 public:
  engine::Label* TxtHP = nullptr;  // the label on this object; found at Awake when unset
  double fHP = 0;                  // the damage shown

  void Awake() override;
  void Start() override;

 private:
  // The look at fraction f of the number's second.
  void Show(float f);

  bool shown_ = false;
  glm::vec3 risen_{0.0f};  // where it ends, set at Start
  // Read on the first frame it moves.
  glm::vec3 startPosition_{0.0f};
  glm::vec3 startScale_{1.0f};
  float startAlpha_ = 0;
  engine::Renderer* look_ = nullptr;
};

}  // namespace game
