#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

class PhysicsSystem;

enum class ForceMode {
  Force,    // spread over the next physics step: velocity += force / mass * dt
  Impulse,  // at once: velocity += force / mass
};

// A body the physics step moves by its velocity and gravity. A kinematic body is left alone
// (tweens or code move its transform); it still carries its colliders into contacts.
// While the step moves it, its state lives in the step's flat list (PhysicsSystem), so a step
// reads one array and the objects; the accessors find it wherever it is.
class Rigidbody2D : public Component {
 public:
  static constexpr float kGravity = -9.81f;  // world units per second², on y

  glm::vec2 velocity() const { return state().velocity; }  // world units per second
  void SetVelocity(glm::vec2 v) { state().velocity = v; }
  float gravityScale() const { return state().gravityScale; }
  void SetGravityScale(float scale) { state().gravityScale = scale; }
  float mass() const { return state().mass; }
  void SetMass(float mass) { state().mass = mass; }
  float linearDrag() const { return state().linearDrag; }  // per second; 0 keeps the velocity
  void SetLinearDrag(float drag) { state().linearDrag = drag; }

  bool isKinematic() const { return kinematic_; }
  // A body turned kinematic drops the force waiting for the next step, as it takes none.
  void SetKinematic(bool on);

  // Ignored by a kinematic body, and by a body of zero or negative mass.
  void AddForce(glm::vec2 force, ForceMode mode = ForceMode::Force);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  struct State {
    glm::vec2 velocity{0.0f, 0.0f};
    glm::vec2 pendingForce{0.0f, 0.0f};
    float gravityScale = 1.0f;
    float mass = 1.0f;
    float linearDrag = 0.0f;
  };
  // What a step adds for a term that is zero, worked out once for all bodies.
  struct StepTerms {
    explicit StepTerms(float dt)
        : dt(dt), noForce(0.0f * dt), gravityAlways(!(std::isfinite(dt) && !std::signbit(dt))) {}
    float dt;
    float noForce;  // pendingForce / mass * dt with no force and a mass above 0
    // With a +0 scale the gravity term is -0 when dt is not negative: it leaves every velocity as
    // it is (-0 and NaN too), so it is added only for other scales, or always (1) for such a dt.
    uint32_t gravityAlways;
  };
  // A body that is not kinematic, live, its object not being destroyed.
  static void Integrate(State& b, const StepTerms& s, Transform& t);
  State& state();
  const State& state() const;
  // Tells the system whether the step moves it now.
  void Refresh();
  State own_;  // while the step does not move it
  uint32_t movingAt_ = 0;  // its place in the system's list while it does
  bool kinematic_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool moving_ = false;  // in the system's list of bodies a step moves
  PhysicsSystem* system_ = nullptr;  // from Awake to OnDestroy
};

// Inline: the step calls it for every moving body. The same arithmetic as the plain formulas,
// bit for bit; only terms that cannot change a value are left out.
inline void Rigidbody2D::Integrate(State& b, const StepTerms& s, Transform& t) {
  const float dt = s.dt;
  glm::vec2 v = b.velocity;
  uint64_t force;
  std::memcpy(&force, &b.pendingForce, sizeof force);
  if (force != 0) {  // a force since the last step
    if (b.mass > 0.0f) v += b.pendingForce / b.mass * dt;
    b.pendingForce = {};
  } else if (b.mass > 0.0f) {
    v += glm::vec2(s.noForce);  // +0 / mass is +0: no division
  }
  uint32_t gravity;
  std::memcpy(&gravity, &b.gravityScale, sizeof gravity);
  if ((gravity | s.gravityAlways) != 0) v.y += kGravity * b.gravityScale * dt;
  if (b.linearDrag > 0.0f) v /= 1.0f + b.linearDrag * dt;
  b.velocity = v;
  // The transform last: its watchers may add bodies to the list that holds b.
  if (!t.parent()) {  // most bodies: world is local, and no matrix is needed
    const glm::vec3& p = t.localPosition();
    t.SetLocalPosition({p.x + v.x * dt, p.y + v.y * dt, p.z});
    return;
  }
  const glm::vec3 p = t.position();
  t.SetPosition({p.x + v.x * dt, p.y + v.y * dt, p.z});
}

}  // namespace engine
