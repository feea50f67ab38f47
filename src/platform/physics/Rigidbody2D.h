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
        : dt(dt), noForce(0.0f * dt), noGravityIsExact(std::isfinite(dt) && !std::signbit(dt)) {}
    float dt;
    float noForce;  // pendingForce_ / mass * dt with no force and a mass above 0
    // With no gravity the term is -0, which leaves every velocity as it is (-0 and NaN too).
    bool noGravityIsExact;
  };
  void Integrate(const StepTerms& s);
  glm::vec2 pendingForce_{0.0f, 0.0f};
  bool live_ = false;  // between OnEnable and OnDisable
};

// Inline: the step calls it for every moving body. The same arithmetic as the plain formulas,
// bit for bit; only terms that cannot change a value are left out.
inline void Rigidbody2D::Integrate(const StepTerms& s) {
  const float dt = s.dt;
  glm::vec2 v = velocity;
  if (mass > 0.0f) {
    uint64_t force;
    std::memcpy(&force, &pendingForce_, sizeof force);
    v += force == 0 ? glm::vec2(s.noForce) : pendingForce_ / mass * dt;  // no division for +0
  }
  pendingForce_ = {};
  uint32_t gravity;
  std::memcpy(&gravity, &gravityScale, sizeof gravity);
  if (gravity != 0 || !s.noGravityIsExact) v.y += kGravity * gravityScale * dt;  // +0 scale: -0
  if (linearDrag > 0.0f) v /= 1.0f + linearDrag * dt;
  velocity = v;
  Transform& t = gameObject().transform();
  if (!t.parent()) {  // most bodies: world is local, and no matrix is needed
    const glm::vec3& p = t.localPosition;
    t.SetLocalPosition({p.x + v.x * dt, p.y + v.y * dt, p.z});
    return;
  }
  const glm::vec3 p = t.position();
  t.SetPosition({p.x + v.x * dt, p.y + v.y * dt, p.z});
}

}  // namespace engine
