#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace engine {

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode mode) {
  if (isKinematic || !(mass > 0.0f) || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
  if (mode == ForceMode::Impulse)
    velocity += force / mass;
  else
    pendingForce_ += force;
}

void Rigidbody2D::Awake() { scene().System<PhysicsSystem>(FramePhase::Physics).Register(*this); }

void Rigidbody2D::OnDestroy() { scene().System<PhysicsSystem>(FramePhase::Physics).Unregister(*this); }

void Rigidbody2D::Integrate(float dt) {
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
