#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  // Most objects never turn: skip the trigonometry for them.
  if (localEulerAngles.z != 0) m = glm::rotate(m, glm::radians(localEulerAngles.z), {0, 0, 1});
  if (localEulerAngles.y != 0) m = glm::rotate(m, glm::radians(localEulerAngles.y), {0, 1, 0});
  if (localEulerAngles.x != 0) m = glm::rotate(m, glm::radians(localEulerAngles.x), {1, 0, 0});
  return glm::scale(m, localScale);
}

Transform::ReadOnlyPass::ReadOnlyPass() : outer_(readPass_ == 0) {
  if (outer_) readPass_ = ++lastReadPass_;
}

Transform::ReadOnlyPass::~ReadOnlyPass() {
  if (outer_) readPass_ = 0;
}

const glm::mat4& Transform::LocalToWorld() const {
  WorldCache& c = cache_;
  if (readPass_ != 0 && c.checkedIn == readPass_) return c.world;
  c.checkedIn = readPass_;
  const glm::mat4* up = parent_ ? &parent_->LocalToWorld() : nullptr;
  const uint64_t upStamp = parent_ ? parent_->cache_.stamp : 0;
  if (c.stamp != 0 && c.parentStamp == upStamp && c.position == localPosition && c.euler == localEulerAngles &&
      c.scale == localScale)
    return c.world;
  c.world = up ? *up * LocalMatrix() : LocalMatrix();
  c.position = localPosition;
  c.euler = localEulerAngles;
  c.scale = localScale;
  c.parentStamp = upStamp;
  ++c.stamp;
  return c.world;
}

glm::vec3 Transform::position() const {
  return parent_ ? glm::vec3(parent_->LocalToWorld() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(glm::vec3 world) {
  localPosition = parent_ ? glm::vec3(glm::inverse(parent_->LocalToWorld()) * glm::vec4(world, 1.0f)) : world;
}

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale : localScale;
}

float Transform::worldRotationZ() const {
  return parent_ ? parent_->worldRotationZ() + localEulerAngles.z : localEulerAngles.z;
}

void Transform::SetParent(Transform* parent) {
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_->MarkTreeChanged();
  }
  parent_ = parent;
  cache_.parentStamp = ~uint64_t{0};  // another parent: work the matrix out again
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->MarkTreeChanged();
  }
  // Under an inactive parent the object stops, as if deactivated (and starts again when moved out).
  if (!owner_.pendingDestroy()) owner_.RefreshActive();
}

void Transform::MarkTreeChanged() {
  for (Transform* t = this; t; t = t->parent_) ++t->treeVersion_;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace engine
