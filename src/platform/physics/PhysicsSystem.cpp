#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"

#include <algorithm>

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
  const Transform::ReadOnlyPass pass;
  shapes_.clear();
  triggers_.clear();
  moved_.clear();
  for (Collider2D* c : live) {
    if (!c->participates()) continue;
    const Collider2D::Cache& k = c->cached();
    const auto index = static_cast<uint32_t>(shapes_.size());
    c->stepMoved_ = c->step_ + 1 != step_ || c->stepVersion_ != k.version || c->stepTrigger_ != c->isTrigger;
    c->step_ = step_;
    c->stepVersion_ = k.version;
    c->stepTrigger_ = c->isTrigger;
    if (c->stepMoved_) moved_.push_back(index);
    if (c->isTrigger) triggers_.push_back(index);
    shapes_.push_back({c, k.world, k.min, k.max});
  }
  // Two colliders that did not move still touch as they did.
  auto unmoved = [this](const Collider2D* c) { return c->step_ == step_ && !c->stepMoved_; };
  for (const Contact& t : touching_)
    if (unmoved(t.a) && unmoved(t.b)) touchingNext_.push_back(t);
  // Pairs with a moved collider and a trigger whose bounds meet, each pair once.
  candidates_.clear();
  const auto n = static_cast<uint32_t>(shapes_.size());
  for (uint32_t m : moved_) {
    const Shape& a = shapes_[m];
    auto consider = [&](uint32_t j) {
      const Shape& b = shapes_[j];
      if (j == m || (b.collider->stepMoved_ && j < m)) return;  // met from b's side
      if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y) return;
      if (&a.collider->gameObject() == &b.collider->gameObject()) return;
      candidates_.emplace_back(std::min(m, j), std::max(m, j));
    };
    if (a.collider->isTrigger) {
      for (uint32_t j = 0; j < n; ++j) consider(j);
    } else {
      for (uint32_t t : triggers_) consider(t);
    }
  }
  // Sorted, new contacts begin in the order of a walk over all pairs.
  std::sort(candidates_.begin(), candidates_.end());
  for (auto [i, j] : candidates_) {
    const Shape& a = shapes_[i];
    const Shape& b = shapes_[j];
    if (!Collider2D::Overlap(a.world, b.world)) continue;
    const uint64_t sa = a.collider->serial(), sb = b.collider->serial();
    const Contact key{std::min(sa, sb), std::max(sa, sb), a.collider, b.collider};
    touchingNext_.push_back(key);
    if (!std::binary_search(touching_.begin(), touching_.end(), key))
      begins_.push_back({a.collider->gameObject().id(), b.collider->gameObject().id()});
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
