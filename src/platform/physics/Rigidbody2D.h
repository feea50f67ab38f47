#pragma once
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

enum class ForceMode {
  Force,    // spread over the next physics step: velocity += force / mass * dt
  Impulse,  // at once: velocity += force / mass
};

// A body the physics step moves by its velocity and gravity. A kinematic body is left alone
// (tweens or code move its transform); it still carries its colliders into contacts.
class Rigidbody2D : public Component {
 public:
  static constexpr float kGravity = -9.81f;  // world units per second², on y

  glm::vec2 velocity{0.0f, 0.0f};  // world units per second
  float gravityScale = 1.0f;
  float mass = 1.0f;
  float linearDrag = 0.0f;  // per second; 0 keeps the velocity
  bool isKinematic = false;

  // Ignored by a kinematic body, and by a body of zero or negative mass.
  void AddForce(glm::vec2 force, ForceMode mode = ForceMode::Force);

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  void Integrate(float dt);
  glm::vec2 pendingForce_{0.0f, 0.0f};
};

}  // namespace engine
