#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position_);
  const glm::vec3& e = euler_;
  if (e.x == 0 && e.y == 0 && e.z != 0 && std::isfinite(e.z)) return TurnedAboutZ(m, e.z);
  // Most objects never turn: skip the trigonometry for them.
  if (euler_.z != 0) m = glm::rotate(m, glm::radians(euler_.z), {0, 0, 1});
  if (euler_.y != 0) m = glm::rotate(m, glm::radians(euler_.y), {0, 1, 0});
  if (euler_.x != 0) m = glm::rotate(m, glm::radians(euler_.x), {1, 0, 0});
  return glm::scale(m, scale_);
}

// What glm::rotate about z and then glm::scale make of a translation, bit for bit, without the
// general product: the translation's other columns are exact ones and zeros, so each sum has one
// term that is not zero (the sums left below keep the sign a zero would get). The angle is
// finite, so its sine and cosine are too, and a finite float's cosine is never zero.
glm::mat4 Transform::TurnedAboutZ(glm::mat4 m, float degrees) const {
  const float a = glm::radians(degrees);
  const float c = std::cos(a);
  const float s = std::sin(a);
  const glm::vec3& k = scale_;
  m[0] = glm::vec4(c, 0.0f + s, 0.0f, 0.0f) * k.x;
  m[1] = glm::vec4(0.0f - s, c, 0.0f, 0.0f) * k.y;
  m[2] = glm::vec4(0.0f, 0.0f, c + (1.0f - c), 0.0f) * k.z;
  return m;
}

const glm::mat4& Transform::RefreshWorld() const {
  // The parent first: a transform is worked out only below one that is right.
  cache_.world = parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
  moved_ = false;
  ++cache_.stamp;
  return cache_.world;
}

// Out of line: inlined, it made every setter heavy enough to stop callers inlining them.
[[gnu::noinline]] void Transform::MarkSubtreeMoved() {
  moved_ = true;
  watchers_.ForEach([](MoveWatcher& w) { w.TransformMoved(); });
  for (Transform* child : children_) child->MarkMoved();
}

glm::vec3 Transform::position() const {
  return parent_ ? glm::vec3(parent_->LocalToWorld() * glm::vec4(position_, 1.0f)) : position_;
}

void Transform::SetPosition(glm::vec3 world) {
  SetLocalPosition(parent_ ? glm::vec3(glm::inverse(parent_->LocalToWorld()) * glm::vec4(world, 1.0f)) : world);
}

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * scale_ : scale_;
}

float Transform::worldRotationZ() const {
  return parent_ ? parent_->worldRotationZ() + euler_.z : euler_.z;
}

void Transform::SetParent(Transform* parent) {
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_->MarkTreeChanged();
  }
  parent_ = parent;
  MarkMoved();  // another parent: work the matrices out again
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->MarkTreeChanged();
  }
  joinedAt_ = ++treeClock_;
  // Under an inactive parent the object stops, as if deactivated (and starts again when moved out).
  if (!owner_.pendingDestroy()) owner_.RefreshActive();
}

void Transform::MarkTreeChanged() {
  const uint64_t now = ++treeClock_;
  for (Transform* t = this; t; t = t->parent_) t->treeVersion_ = now;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace engine
