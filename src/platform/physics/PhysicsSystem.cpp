#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace engine {

void PhysicsSystem::Register(Collider2D& c) { colliders_.push_back(&c); }

void PhysicsSystem::Register(Rigidbody2D& b) { bodies_.push_back(&b); }

void PhysicsSystem::Unregister(Collider2D& c) { std::erase(colliders_, &c); }

void PhysicsSystem::Unregister(Rigidbody2D& b) { std::erase(bodies_, &b); }

void PhysicsSystem::FindContacts() {
  const Transform::ReadOnlyPass pass;
  shapes_.clear();
  triggers_.clear();
  for (Collider2D* c : colliders_) {
    if (!c->participates()) continue;
    Shape s{c, c->world(), {}, {}};
    Collider2D::Extent(s.world, s.min, s.max);
    if (c->isTrigger) triggers_.push_back(static_cast<uint32_t>(shapes_.size()));
    shapes_.push_back(s);
  }
  // Every pair with a trigger whose bounds meet, in the order of a walk over all pairs.
  candidates_.clear();
  const auto n = static_cast<uint32_t>(shapes_.size());
  for (uint32_t t : triggers_) {
    const Shape& a = shapes_[t];
    for (uint32_t j = 0; j < n; ++j) {
      const Shape& b = shapes_[j];
      if (j == t || (b.collider->isTrigger && j < t)) continue;  // a trigger pair once
      if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y) continue;
      if (&a.collider->gameObject() == &b.collider->gameObject()) continue;
      candidates_.emplace_back(std::min(t, j), std::max(t, j));
    }
  }
  std::sort(candidates_.begin(), candidates_.end());
  for (auto [i, j] : candidates_) {
    const Shape& a = shapes_[i];
    const Shape& b = shapes_[j];
    if (!Collider2D::Overlap(a.world, b.world)) continue;
    const Pair key = std::minmax(a.collider->serial(), b.collider->serial());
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
