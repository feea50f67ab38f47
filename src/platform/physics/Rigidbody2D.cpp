/*
 * Keeps a body in or out of the physics step's list as its flags change. The lifecycle hooks and
 * SetKinematic each end in Refresh, which calls the system only when the answer differs from
 * moving_. Settings and forces go through state(), because the values live in the list while the
 * body moves.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace engine {

Rigidbody2D::State& Rigidbody2D::state() { return moving_ ? system_->StateAt(movingAt_) : own_; }
const Rigidbody2D::State& Rigidbody2D::state() const { return moving_ ? system_->StateAt(movingAt_) : own_; }

void Rigidbody2D::SetKinematic(bool on) {
  if (on) state().pendingForce = {};
  kinematic_ = on;
  Refresh();
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode mode) {
  State& b = state();
  // The negated comparison turns away a NaN mass as well.
  if (kinematic_ || !(b.mass > 0.0f) || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
  if (mode == ForceMode::Impulse)
    b.velocity += force / b.mass;
  else
    b.pendingForce += force;
}

void Rigidbody2D::Awake() {
  system_ = &scene().System<PhysicsSystem>(FramePhase::Physics);
  Refresh();
}

void Rigidbody2D::OnEnable() {
  live_ = true;
  Refresh();
}

void Rigidbody2D::OnDisable() {
  live_ = false;
  Refresh();
}

void Rigidbody2D::OnDestroy() {
  live_ = false;
  // Leaving the list needs system_, so the pointer is cleared afterwards.
  Refresh();
  system_ = nullptr;
}

void Rigidbody2D::Refresh() {
  const bool moves = system_ && live_ && !kinematic_;
  if (moves == moving_) return;
  if (moves)
    system_->StartMoving(*this);
  else
    system_->StopMoving(*this);
  moving_ = moves;
}

}  // namespace engine
