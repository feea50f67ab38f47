#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation (Euler angles in degrees; 2D uses z) and scale of an object, relative to
// its parent. Every GameObject owns exactly one; it also holds the parent/child links.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  glm::vec3 localPosition{0.0f};
  glm::vec3 localEulerAngles{0.0f};
  glm::vec3 localScale{1.0f};

  // World space, through the parent chain. Cached: each level keeps its matrix with the local
  // values and the parent matrix it came from, and works it out again only when one changed.
  const glm::mat4& LocalToWorld() const;
  // Grows each time LocalToWorld() is worked out again: what keeps a shape derived from it
  // compares this (read after LocalToWorld()) instead of the matrix.
  uint64_t worldStamp() const { return cache_.stamp; }
  // While one lives, nothing may move: each level's matrix is checked once, not once for every
  // object below it. For readers that walk many objects and run no game code (contacts, drawing).
  class ReadOnlyPass {
   public:
    ReadOnlyPass();
    ~ReadOnlyPass();
    ReadOnlyPass(const ReadOnlyPass&) = delete;
    ReadOnlyPass& operator=(const ReadOnlyPass&) = delete;

   private:
    bool outer_;
  };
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
  // subtree (a list's clipping) walks again only when it changed.
  uint64_t treeVersion() const { return treeVersion_; }
  void MarkTreeChanged();

 private:
  glm::mat4 LocalMatrix() const;
  struct WorldCache {
    glm::mat4 world{1.0f};
    glm::vec3 position{0.0f}, euler{0.0f}, scale{1.0f};
    uint64_t parentStamp = 0;
    uint64_t stamp = 0;  // grows each time world changes
    uint64_t checkedIn = 0;  // the read-only pass that last checked it
  };
  static inline uint64_t readPass_ = 0;  // 0: none running
  static inline uint64_t lastReadPass_ = 0;
  mutable WorldCache cache_;
  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t treeVersion_ = 0;
};

}  // namespace engine
