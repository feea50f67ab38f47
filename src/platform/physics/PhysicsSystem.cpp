#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cstring>

namespace engine {

void PhysicsSystem::Register(Collider2D& c) { colliders_.push_back(&c); }

void PhysicsSystem::Register(Rigidbody2D& b) { bodies_.push_back(&b); }

void PhysicsSystem::Unregister(Collider2D& c) {
  std::erase(colliders_, &c);
  std::erase(live_, &c);
  std::erase_if(touching_, [&](const Contact& t) { return t.a == &c || t.b == &c; });
}

void PhysicsSystem::Unregister(Rigidbody2D& b) { std::erase(bodies_, &b); }

void PhysicsSystem::SetLive(Collider2D& c, bool live) {
  c.live_ = live;
  liveStale_ = true;
}

const std::vector<Collider2D*>& PhysicsSystem::live() const {
  if (liveStale_) {
    live_.clear();
    for (Collider2D* c : colliders_)
      if (c->live_) live_.push_back(c);
    liveStale_ = false;
  }
  return live_;
}

void PhysicsSystem::FindContacts() {
  ++step_;
  // Without a trigger nothing touches, and no shape is needed. The colliders then took no part
  // in this step as far as the next is concerned: each is tested again there.
  const std::vector<Collider2D*>& live = this->live();
  if (std::none_of(live.begin(), live.end(), [](const Collider2D* c) { return c->isTrigger && c->participates(); }))
    return;
  triggers_.clear();
  moved_.clear();
  shapes_.resize(live.size());  // the first n take part
  minX_.resize(live.size());
  minY_.resize(live.size());
  maxX_.resize(live.size());
  maxY_.resize(live.size());
  uint32_t n = 0;
  for (Collider2D* c : live) {
    if (!c->participates()) continue;
    const Collider2D::Cache& k = c->cached();
    const bool moved = c->step_ + 1 != step_ || c->stepVersion_ != k.version || c->stepTrigger_ != c->isTrigger;
    c->stepMoved_ = moved;
    c->step_ = step_;
    c->stepVersion_ = k.version;
    c->stepTrigger_ = c->isTrigger;
    if (moved) moved_.push_back(n);
    if (c->isTrigger) triggers_.push_back(n);
    shapes_[n] = {c, &c->gameObject(), moved, c->isTrigger};
    minX_[n] = k.min.x;
    minY_[n] = k.min.y;
    maxX_[n] = k.max.x;
    maxY_[n] = k.max.y;
    ++n;
  }
  // Two colliders that did not move still touch as they did.
  auto unmoved = [this](const Collider2D* c) { return c->step_ == step_ && !c->stepMoved_; };
  for (const Contact& t : touching_)
    if (unmoved(t.a) && unmoved(t.b)) touchingNext_.push_back(t);
  // Pairs with a moved collider and a trigger whose bounds meet, each pair once: a moved trigger
  // meets every other collider but the moved triggers before it, a moved solid collider only
  // the unmoved triggers.
  candidates_.clear();
  meets_.assign((n + 7) / 8 * 8, 0);  // whole words of eight
  const float* __restrict x0 = minX_.data();
  const float* __restrict y0 = minY_.data();
  const float* __restrict x1 = maxX_.data();
  const float* __restrict y1 = maxY_.data();
  uint8_t* __restrict out = meets_.data();
  for (uint32_t m : moved_) {
    const Shape& a = shapes_[m];
    const float ax0 = x0[m], ay0 = y0[m], ax1 = x1[m], ay1 = y1[m];
    // Bounds apart on an axis (NaN bounds never are, as before).
    auto meets = [&](uint32_t j) { return !(ax1 < x0[j]) & !(x1[j] < ax0) & !(ay1 < y0[j]) & !(y1[j] < ay0); };
    auto add = [&](uint32_t j) {
      if (a.object != shapes_[j].object) candidates_.emplace_back(std::min(m, j), std::max(m, j));
    };
    if (!a.trigger) {
      for (uint32_t t : triggers_)
        if (!shapes_[t].moved && meets(t)) add(t);
      continue;
    }
    // All bounds first, in one straight pass, then the few that meet, found eight at a time.
    for (uint32_t j = 0; j < n; ++j) out[j] = meets(j);
    for (uint32_t w = 0; w < n; w += 8) {
      uint64_t eight;
      std::memcpy(&eight, out + w, sizeof eight);
      if (eight == 0) continue;
      for (uint32_t j = w; j < w + 8; ++j) {
        const Shape& b = shapes_[j];
        if (out[j] && j != m && !(b.moved && b.trigger && j < m)) add(j);
      }
    }
  }
  // Sorted, new contacts begin in the order of a walk over all pairs.
  std::sort(candidates_.begin(), candidates_.end());
  for (auto [i, j] : candidates_) {
    Collider2D* a = shapes_[i].collider;
    Collider2D* b = shapes_[j].collider;
    if (!Collider2D::Overlap(a->cache_.world, b->cache_.world)) continue;  // worked out above
    const uint64_t sa = a->serial(), sb = b->serial();
    const Contact key{std::min(sa, sb), std::max(sa, sb), a, b};
    touchingNext_.push_back(key);
    if (!std::binary_search(touching_.begin(), touching_.end(), key))
      begins_.push_back({a->gameObject().id(), b->gameObject().id()});
  }
}

void PhysicsSystem::Step(Scene& scene, float dt) {
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* b = bodies_[i];
    if (b->isActiveAndEnabled() && !b->gameObject().pendingDestroy()) b->Integrate(dt);
  }

  touchingNext_.clear();
  begins_.clear();
  FindContacts();
  std::sort(touchingNext_.begin(), touchingNext_.end());
  touching_.swap(touchingNext_);

  // Callbacks may spawn colliders (they sign in for the next step) or destroy objects; the
  // list of begins is our own, so both are safe here.
  for (size_t k = 0; k < begins_.size(); ++k) {
    const Begin e = begins_[k];
    Deliver(scene, e.a, e.b);
    Deliver(scene, e.b, e.a);
  }
}

void PhysicsSystem::Deliver(Scene& scene, ObjectId to, ObjectId other) {
  auto live = [&](ObjectId id) -> GameObject* {
    GameObject* o = scene.Resolve(id);
    return o && !o->pendingDestroy() && o->activeInHierarchy() ? o : nullptr;
  };
  GameObject* self = live(to);
  if (!self) return;
  // Indexed over the components it had: a callback may add more, and those wait for the next contact.
  const size_t count = self->components().size();
  for (size_t i = 0; i < count && i < self->components().size(); ++i) {
    GameObject* o = live(other);
    if (!o || !live(to)) return;
    Component& c = *self->components()[i];
    if (c.enabled()) c.OnTriggerEnter2D(*o);
  }
}

}  // namespace engine
