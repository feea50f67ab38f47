#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include "platform/render/ClipWindow.h"
#include "platform/render/Rect.h"

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

class PhysicsSystem;

// A box or circle area of an object, in its local space: it follows the object's position,
// rotation and scale (a parent's too). A trigger reports contacts instead of being solid;
// ray casts hit triggers as well.
class Collider2D : public Component, private MoveWatcher {
 public:
  enum class Shape { Box, Circle };

  // Read-only: write them with the setters, which tell the kept world shape.
  const Shape& shape{shape_};
  const glm::vec2& size{size_};      // box, local units
  const float& radius{radius_};      // circle, local units
  const glm::vec2& offset{offset_};  // centre, local units
  void SetShape(Shape s) { Write(shape_, s); }
  void SetSize(glm::vec2 v) { Write(size_, v); }
  void SetRadius(float r) { Write(radius_, r); }
  void SetOffset(glm::vec2 v) { Write(offset_, v); }
  // Read-only: write it with SetTrigger, which tells the physics (a step with no live trigger
  // stops at once, by a count).
  const bool& isTrigger{trigger_};
  void SetTrigger(bool on);
  // When set, point queries (presses) miss it outside this world rectangle; contacts ignore it.
  ClipWindow clip;
  // Which colliders it may touch: two touch only when each one's category meets the other's
  // mask (bit sets). By default every collider is of category 1 and touches every category.
  // Point queries do not look at them.
  const uint32_t& contactCategory{category_};
  const uint32_t& contactMask{mask_};
  void SetContactFilter(uint32_t category, uint32_t mask) {
    Write(category_, category);
    Write(mask_, mask);
  }
  bool MayTouch(const Collider2D& other) const {
    return (category_ & other.mask_) != 0 && (other.category_ & mask_) != 0;
  }

  static Collider2D& AddBox(GameObject& obj, glm::vec2 size, bool trigger = false, glm::vec2 offset = {});
  static Collider2D& AddCircle(GameObject& obj, float radius, bool trigger = false, glm::vec2 offset = {});

  // The shape in world space: a centre and two half-axes (a parallelogram; a rectangle unless a
  // parent is scaled unevenly and rotated), or a centre and a radius.
  struct World {
    Shape shape;
    glm::vec2 center;
    glm::vec2 halfU, halfV;  // box
    float radius;            // circle
  };
  // Kept until the transform (or a parent) moves or the shape's fields change.
  const World& world() const;
  // Axis-aligned world bounds (min, max), for drawing and coarse tests.
  void Bounds(glm::vec2& min, glm::vec2& max) const;
  // The same turning away by reach as PhysicsSystem::Near, then the exact test.
  bool OverlapPoint(glm::vec2 worldPoint) const {
    const glm::vec2 p = worldPoint;
    if (clip && !(p.x >= clip->x && p.x <= clip->xMax() && p.y >= clip->y && p.y <= clip->yMax())) return false;
    const Cache& k = cached();
    // Far from the centre: no division for it.
    if (std::abs(p.x - k.world.center.x) > k.reach.x || std::abs(p.y - k.world.center.y) > k.reach.y) return false;
    return Holds(k.world, p);
  }
  bool Overlaps(const Collider2D& other) const;
  // The same on shapes already in world space.
  static void Extent(const World& w, glm::vec2& min, glm::vec2& max);
  static bool Overlap(const World& a, const World& b);
  static bool Holds(const World& w, glm::vec2 worldPoint);
  // Enabled (between its OnEnable and OnDisable), its object active and not being destroyed.
  bool participates() const {
    return live_ && enabled() && gameObject().activeInHierarchy() && !gameObject().pendingDestroy();
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ClipTo(const ClipWindow& window) override { clip = window; }

 private:
  friend class PhysicsSystem;
  // A box's half-axes as unit directions and lengths (a zero length: no extent that way), for
  // the circle test without a square root per pair.
  struct Axes {
    glm::vec2 dir[2]{};
    float len[2]{};
  };
  static Axes AxesOf(const World& box);
  // The world shape and what it was worked out from.
  struct Cache {
    World world{};
    mutable Axes axes{};  // a box's, once a circle test asked
    mutable bool hasAxes = false;
    glm::vec2 min{0.0f}, max{0.0f};
    // A point further than this from the centre on an axis is outside the shape for sure (with
    // room to spare over rounding); infinite for a box too thin or sheared to say so.
    glm::vec2 reach{0.0f};
    uint64_t transformStamp = 0;  // 0: never worked out
    uint32_t fields = 0;          // fields_ then
  };
  // Overlap() of two kept shapes: the same answer, from their kept axes.
  static bool Overlap(const Cache& a, const Cache& b);
  const Cache& cached() const {
    const Transform& t = gameObject().transform();
    t.LocalToWorld();
    const Cache& c = cache_;
    return c.transformStamp == t.worldStamp() && c.fields == fields_ ? c : Recache(t);
  }
  const Cache& Recache(const Transform& t) const;
  mutable Cache cache_;
  // A change of any bit (so -0 for 0 too) is a new shape.
  template <class T>
  void Write(T& field, const T& v) {
    if (std::memcmp(&field, &v, sizeof v) != 0) {
      ++fields_;
      TellPhysics();
    }
    field = v;
  }
  void TellPhysics();
  void TransformMoved() override { TellPhysics(); }
  Shape shape_ = Shape::Box;
  glm::vec2 size_{1.0f, 1.0f};
  float radius_ = 0.5f;
  glm::vec2 offset_{0.0f, 0.0f};
  uint32_t category_ = 1;
  uint32_t mask_ = ~0u;
  uint32_t fields_ = 1;  // grows with every change of the six above (a filter change moves it)
  bool live_ = false;  // between OnEnable and OnDisable
  bool trigger_ = false;
  PhysicsSystem* physics_ = nullptr;  // from Awake
  // The physics system's view of it (see PhysicsSystem).
  uint64_t signIn_ = 0;        // PhysicsSystem's sign-in count when it signed in: orders its contacts
  uint32_t slot_ = 0;          // its place in the system's world while inWorld_
  bool inWorld_ = false;       // among the system's taking-part colliders
  bool inStep_ = false;        // and in its contact layers at the last step
  bool dirty_ = false;         // in the system's list of changed ones
  bool stepMoved_ = false;     // its contacts were looked for again in the last step
};

}  // namespace engine
