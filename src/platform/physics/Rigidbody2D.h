#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>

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
  void OnEnable() override { live_ = true; }
  void OnDisable() override { live_ = false; }
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  // What a step adds for a term that is zero, worked out once for all bodies.
  struct StepTerms {
    explicit StepTerms(float dt)
        : dt(dt), noForce(0.0f * dt), gravityAlways(!(std::isfinite(dt) && !std::signbit(dt))) {}
    float dt;
    float noForce;  // pendingForce_ / mass * dt with no force and a mass above 0
    // With a +0 scale the gravity term is -0 when dt is not negative: it leaves every velocity as
    // it is (-0 and NaN too), so it is added only for other scales, or always (1) for such a dt.
    uint32_t gravityAlways;
  };
  // Not kinematic, live, its object not being destroyed.
  void Integrate(const StepTerms& s, Transform& t);
  glm::vec2 pendingForce_{0.0f, 0.0f};
  bool live_ = false;  // between OnEnable and OnDisable
};

// Inline: the step calls it for every moving body. The same arithmetic as the plain formulas,
// bit for bit; only terms that cannot change a value are left out.
inline void Rigidbody2D::Integrate(const StepTerms& s, Transform& t) {
  const float dt = s.dt;
  glm::vec2 v = velocity;
  uint64_t force;
  std::memcpy(&force, &pendingForce_, sizeof force);
  if (force != 0) {  // a force since the last step
    if (mass > 0.0f) v += pendingForce_ / mass * dt;
    pendingForce_ = {};
  } else if (mass > 0.0f) {
    v += glm::vec2(s.noForce);  // +0 / mass is +0: no division
  }
  uint32_t gravity;
  std::memcpy(&gravity, &gravityScale, sizeof gravity);
  if ((gravity | s.gravityAlways) != 0) v.y += kGravity * gravityScale * dt;
  if (linearDrag > 0.0f) v /= 1.0f + linearDrag * dt;
  velocity = v;
  if (!t.parent()) {  // most bodies: world is local, and no matrix is needed
    const glm::vec3& p = t.localPosition;
    t.SetLocalPosition({p.x + v.x * dt, p.y + v.y * dt, p.z});
    return;
  }
  const glm::vec3 p = t.position();
  t.SetPosition({p.x + v.x * dt, p.y + v.y * dt, p.z});
}

}  // namespace engine
