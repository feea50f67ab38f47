#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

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

// Inline: the step calls it for every moving body.
inline void Rigidbody2D::Integrate(float dt) {
  if (isKinematic) {
    pendingForce_ = {};
    return;
  }
  if (mass > 0.0f) velocity += pendingForce_ / mass * dt;
  pendingForce_ = {};
  velocity.y += kGravity * gravityScale * dt;
  if (linearDrag > 0.0f) velocity /= 1.0f + linearDrag * dt;
  Transform& t = gameObject().transform();
  if (!t.parent()) {  // most bodies: world is local, and no matrix is needed
    const glm::vec3& p = t.localPosition;
    t.SetLocalPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    return;
  }
  const glm::vec3 p = t.position();
  t.SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}

}  // namespace engine
