#pragma once
#include "platform/scene/Watchers.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

// Told when a transform's world matrix may have changed (it or a parent moved): once, until the
// matrix is worked out again, so what keeps a shape derived from it need not ask every frame.
class MoveWatcher : public Watchers<MoveWatcher>::Link {
 public:
  virtual void TransformMoved() = 0;

 protected:
  ~MoveWatcher() = default;
};

// Position, rotation (Euler angles in degrees; 2D uses z) and scale of an object, relative to
// its parent. Every GameObject owns exactly one; it also holds the parent/child links.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // The local values, read-only: write them with the setters, which tell the cached world
  // matrices. Writing a value equal to the old one moves nothing.
  const glm::vec3& localPosition() const { return position_; }
  const glm::vec3& localEulerAngles() const { return euler_; }
  const glm::vec3& localScale() const { return scale_; }
  void SetLocalPosition(glm::vec3 v) { Write(position_, v); }
  void SetLocalEulerAngles(glm::vec3 v) { Write(euler_, v); }
  void SetLocalScale(glm::vec3 v) { Write(scale_, v); }
  void SetLocalX(float x) { SetLocalPosition({x, position_.y, position_.z}); }
  void SetLocalY(float y) { SetLocalPosition({position_.x, y, position_.z}); }
  void SetLocalZ(float z) { SetLocalPosition({position_.x, position_.y, z}); }
  void SetLocalRotationZ(float degrees) { SetLocalEulerAngles({euler_.x, euler_.y, degrees}); }

  // World space, through the parent chain. Cached: a change of a local value or of the parent
  // marks the subtree below as moved (down to what is marked already), so while nothing above
  // it changed, asking costs one flag, whatever moved elsewhere.
  const glm::mat4& LocalToWorld() const { return moved_ ? RefreshWorld() : cache_.world; }
  // Grows each time LocalToWorld() is worked out again: what keeps a shape derived from it
  // compares this (read after LocalToWorld()) instead of the matrix.
  uint64_t worldStamp() const { return cache_.stamp; }
  glm::vec3 position() const;
  void SetPosition(glm::vec3 world);
  glm::vec3 lossyScale() const;
  float worldRotationZ() const;

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Keeps the local values (not the world position), like parenting in an editor's prefab.
  void SetParent(Transform* parent);
  bool IsChildOf(const Transform& other) const;
  // Grows whenever an object joins or leaves this subtree or gets a component: what walks a
  // subtree (a list's clipping) walks again only when it changed. Every stamp is a tick of one
  // clock, so "changed since" is treeVersion() > treeClock() as read back then.
  uint64_t treeVersion() const { return treeVersion_; }
  // The tick at which this object got its current parent: a subtree that joined since a walk
  // holds nothing that walk saw.
  uint64_t joinedAt() const { return joinedAt_; }
  static uint64_t treeClock() { return treeClock_; }
  void MarkTreeChanged();
  // A watcher is told from now on; remove it before it goes.
  void AddWatcher(MoveWatcher& w) { watchers_.Add(w); }
  void RemoveWatcher(MoveWatcher& w) { watchers_.Remove(w); }

 private:
  glm::mat4 LocalMatrix() const;
  glm::mat4 TurnedAboutZ(glm::mat4 translation, float degrees) const;
  const glm::mat4& RefreshWorld() const;
  void Write(glm::vec3& field, glm::vec3 v) {
    if (!moved_ && field != v) MarkSubtreeMoved();  // marked already: no compare
    field = v;  // also when equal: -0 stays -0 for whoever reads it
  }
  // Every transform below a moved one is moved too, so marking stops at the first that is.
  void MarkMoved() {
    if (!moved_) MarkSubtreeMoved();
  }
  void MarkSubtreeMoved();
  // What the frame's movers (bodies, tweens) read and write comes first, 48 bytes, to share a
  // cache line with the owner's flags; the rest is read far less often.
  Transform* parent_ = nullptr;
  mutable bool moved_ = true;  // the world matrix must be worked out again
  glm::vec3 position_{0.0f};
  glm::vec3 euler_{0.0f};
  glm::vec3 scale_{1.0f};
  struct WorldCache {
    glm::mat4 world{1.0f};
    uint64_t stamp = 0;  // grows each time world is worked out
  };
  mutable WorldCache cache_;
  GameObject& owner_;
  std::vector<Transform*> children_;
  Watchers<MoveWatcher> watchers_;
  static inline uint64_t treeClock_ = 0;
  uint64_t treeVersion_ = 0;
  uint64_t joinedAt_ = 0;
};

}  // namespace engine
