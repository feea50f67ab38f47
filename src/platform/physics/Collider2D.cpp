/*
 * Turns a collider's local box or circle into a world shape and runs the point and overlap tests
 * on it. Setters and transform moves only report a change; the shape is worked out again on the
 * next read, when the transform's stamp or the field counter no longer matches the cached one. The
 * physics system reads the same cache, so one calculation serves both contacts and point queries.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }
glm::vec2 Perp(glm::vec2 v) { return {-v.y, v.x}; }

bool PointInBox(const Collider2D::World& b, glm::vec2 p) {
  const float det = Cross(b.halfU, b.halfV);
  if (std::abs(det) < 1e-12f) return false;  // squashed flat: nothing to hit
  const glm::vec2 d = p - b.center;
  // Solves d = s * halfU + t * halfV, so s and t are the point's place in units of the half-axes,
  // sheared or not. With halfU (2,0), halfV (0,1) and d (1,0.5), det is 2 and both come out 0.5:
  // inside. Edges count as inside.
  const float s = Cross(d, b.halfV) / det;
  const float t = Cross(b.halfU, d) / det;
  return std::abs(s) <= 1.0f && std::abs(t) <= 1.0f;
}

// Separating axes: the edge normals of both parallelograms.
bool BoxBox(const Collider2D::World& a, const Collider2D::World& b) {
  const glm::vec2 axes[4] = {Perp(a.halfU), Perp(a.halfV), Perp(b.halfU), Perp(b.halfV)};
  const glm::vec2 d = b.center - a.center;
  for (glm::vec2 n : axes) {
    // The normals aren't unit length, but both sides of the test scale alike. A zero half-axis
    // gives a zero normal, which never separates.
    const float ra = std::abs(glm::dot(a.halfU, n)) + std::abs(glm::dot(a.halfV, n));
    const float rb = std::abs(glm::dot(b.halfU, n)) + std::abs(glm::dot(b.halfV, n));
    if (std::abs(glm::dot(d, n)) > ra + rb) return false;
  }
  return true;
}

// Exact for rectangles; for a sheared box the clamp is taken along its own axes.
template <class Axes>  // Collider2D's own (private) type
bool CircleBox(const Collider2D::World& c, const Collider2D::World& b, const Axes& axes) {
  const glm::vec2 d = c.center - b.center;
  glm::vec2 closest = b.center;
  for (int k = 0; k < 2; ++k) {
    const float len = axes.len[k];
    if (len < 1e-12f) continue;
    const glm::vec2 dir = axes.dir[k];
    // With half-lengths 2 and 1, a circle centred 3 along the first axis clamps to 2, leaving a
    // gap of 1.
    closest += dir * std::clamp(glm::dot(d, dir), -len, len);
  }
  const glm::vec2 gap = c.center - closest;
  return glm::dot(gap, gap) <= c.radius * c.radius;
}

// Both shapes kept or both worked out now: the box's axes come the same way either way.
template <class AxesOfBox>
bool OverlapOf(const Collider2D::World& a, const Collider2D::World& b, AxesOfBox axes) {
  using Shape = Collider2D::Shape;
  if (a.shape == Shape::Circle && b.shape == Shape::Circle) {
    const glm::vec2 d = a.center - b.center;
    const float r = a.radius + b.radius;
    return glm::dot(d, d) <= r * r;
  }
  if (a.shape == Shape::Box && b.shape == Shape::Box) return BoxBox(a, b);
  return a.shape == Shape::Circle ? CircleBox(a, b, axes(false)) : CircleBox(b, a, axes(true));
}

// How far out a point is outside for sure. PointInBox's rounding grows with how thin and how
// sheared the box is; below a 64:1 side ratio and above a quarter of a right angle it stays
// under 1e-4 of the extent, far within the 1/64 margin. NaN stays NaN: never rejected.
glm::vec2 Reach(const Collider2D::World& w) {
  constexpr float kMargin = 1.0f + 1.0f / 64;
  // Holds squares the radius, so a negative one still contains points; without abs they would be
  // turned away.
  if (w.shape == Collider2D::Shape::Circle) return glm::vec2(std::abs(w.radius) * kMargin);
  const float uu = glm::dot(w.halfU, w.halfU), vv = glm::dot(w.halfV, w.halfV), det = Cross(w.halfU, w.halfV);
  // Works on squares to avoid roots: sides within 64:1, and a sine between the half-axes of at
  // least 1/4.
  const bool plain = uu > 0 && vv > 0 && std::max(uu, vv) <= 64 * 64 * std::min(uu, vv) && 16 * det * det >= uu * vv;
  if (!plain) return glm::vec2(std::numeric_limits<float>::infinity());
  return (glm::abs(w.halfU) + glm::abs(w.halfV)) * kMargin;
}

}  // namespace

Collider2D& Collider2D::AddBox(GameObject& obj, glm::vec2 size, bool trigger, glm::vec2 offset) {
  auto& c = obj.AddComponent<Collider2D>();
  c.SetShape(Shape::Box);
  c.SetSize(size);
  c.SetTrigger(trigger);
  c.SetOffset(offset);
  return c;
}

Collider2D& Collider2D::AddCircle(GameObject& obj, float radius, bool trigger, glm::vec2 offset) {
  auto& c = obj.AddComponent<Collider2D>();
  c.SetShape(Shape::Circle);
  c.SetRadius(radius);
  c.SetTrigger(trigger);
  c.SetOffset(offset);
  return c;
}

void Collider2D::Awake() {
  // Must run before OnEnable, OnDisable and OnDestroy, which use physics_ unchecked.
  physics_ = &scene().System<PhysicsSystem>(FramePhase::Physics);
  physics_->Register(*this);
  transform().AddWatcher(*this);
}

void Collider2D::OnEnable() { physics_->SetLive(*this, true); }

void Collider2D::OnDisable() { physics_->SetLive(*this, false); }

void Collider2D::OnDestroy() {
  // Watching ends first, so no later move reports a collider the system has already dropped.
  transform().RemoveWatcher(*this);
  physics_->Unregister(*this);
}

void Collider2D::TellPhysics() {
  if (physics_) physics_->Changed(*this);
}

void Collider2D::SetTrigger(bool on) {
  if (on == trigger_) return;
  // Keeps the count equal to the live colliders that are triggers; SetLive counts the rest of the
  // changes. A non-live collider must not touch it.
  if (live_) physics_->CountTrigger(on);
  trigger_ = on;
  TellPhysics();
}

// Overwrites cache_ in place, so a reference from an earlier world() or cached() call shows the
// new shape afterwards.
const Collider2D::Cache& Collider2D::Recache(const Transform& t) const {
  const glm::mat4& m = t.LocalToWorld();
  Cache& c = cache_;
  World& w = c.world;
  w = World{};
  w.shape = shape;
  w.center = glm::vec2(m * glm::vec4(offset, 0.0f, 1.0f));
  // The matrix columns are the local x and y axes in world space, scale included: size (4,2) under
  // a scale of 3 gives half-lengths 6 and 3.
  const glm::vec2 ax(m[0]), ay(m[1]);
  if (shape == Shape::Box) {
    w.halfU = ax * (size.x * 0.5f);
    w.halfV = ay * (size.y * 0.5f);
  } else {
    // A circle stays a circle under uneven scale, taking the larger: radius 0.5 scaled by (2,3)
    // becomes 1.5.
    w.radius = radius * std::max(glm::length(ax), glm::length(ay));
  }
  Extent(w, c.min, c.max);
  c.reach = Reach(w);
  // Axes kept from the old shape would otherwise be used for the new one.
  c.hasAxes = false;
  c.transformStamp = t.worldStamp();
  c.fields = fields_;
  return c;
}

const Collider2D::World& Collider2D::world() const { return cached().world; }

void Collider2D::Bounds(glm::vec2& min, glm::vec2& max) const {
  const Cache& c = cached();
  min = c.min;
  max = c.max;
}

void Collider2D::Extent(const World& w, glm::vec2& min, glm::vec2& max) {
  // The corners are center ± halfU ± halfV, so the absolute sums reach the furthest: (1,1) and
  // (-1,1) give (2,2).
  const glm::vec2 ext = w.shape == Shape::Box ? glm::abs(w.halfU) + glm::abs(w.halfV) : glm::vec2(w.radius);
  min = w.center - ext;
  max = w.center + ext;
}

bool Collider2D::Holds(const World& w, glm::vec2 p) {
  if (w.shape == Shape::Box) return PointInBox(w, p);
  const glm::vec2 d = p - w.center;
  return glm::dot(d, d) <= w.radius * w.radius;
}

bool Collider2D::Overlaps(const Collider2D& other) const { return Overlap(world(), other.world()); }

bool Collider2D::Overlap(const World& a, const World& b) {
  return OverlapOf(a, b, [&](bool aIsBox) { return AxesOf(aIsBox ? a : b); });
}

// Tests the caches as they stand, without checking their stamps; the caller must have refreshed
// both.
bool Collider2D::Overlap(const Cache& a, const Cache& b) {
  return OverlapOf(a.world, b.world, [&](bool aIsBox) -> const Axes& {
    const Cache& box = aIsBox ? a : b;
    if (!box.hasAxes) {  // worked out on the first circle that comes near
      box.axes = AxesOf(box.world);
      box.hasAxes = true;
    }
    return box.axes;
  });
}

Collider2D::Axes Collider2D::AxesOf(const World& box) {
  Axes axes;
  const glm::vec2 half[2] = {box.halfU, box.halfV};
  for (int k = 0; k < 2; ++k) {
    const float len = glm::length(half[k]);
    // Leaves direction and length at zero, which CircleBox skips, and avoids dividing by almost
    // nothing.
    if (len < 1e-12f) continue;
    axes.dir[k] = half[k] / len;
    axes.len[k] = len;
  }
  return axes;
}

}  // namespace engine
