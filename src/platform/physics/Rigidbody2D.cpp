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

}  // namespace engine
