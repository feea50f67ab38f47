#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace engine {

void PhysicsSystem::Register(Collider2D& c) { colliders_.push_back(&c); }

void PhysicsSystem::Register(Rigidbody2D& b) { bodies_.push_back(&b); }

void PhysicsSystem::OnObjectDestroyed(GameObject& obj) {
  std::erase_if(colliders_, [&](Collider2D* c) { return &c->gameObject() == &obj; });
  std::erase_if(bodies_, [&](Rigidbody2D* b) { return &b->gameObject() == &obj; });
}

void PhysicsSystem::Step(Scene& scene, float dt) {
  for (Rigidbody2D* b : bodies_)
    if (b->isActiveAndEnabled() && !b->gameObject().pendingDestroy()) b->Integrate(dt);

  touchingNext_.clear();
  begins_.clear();
  const size_t n = colliders_.size();
  for (size_t i = 0; i < n; ++i) {
    Collider2D* a = colliders_[i];
    if (!a->participates()) continue;
    for (size_t j = i + 1; j < n; ++j) {
      Collider2D* b = colliders_[j];
      if (!(a->isTrigger || b->isTrigger) || &a->gameObject() == &b->gameObject()) continue;
      if (!b->participates() || !a->Overlaps(*b)) continue;
      const Pair key = std::minmax(a->serial(), b->serial());
      touchingNext_.push_back(key);
      if (!std::binary_search(touching_.begin(), touching_.end(), key))
        begins_.push_back({a->gameObject().id(), b->gameObject().id()});
    }
  }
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
