#pragma once
#include "platform/scene/ObjectId.h"
#include "platform/scene/SceneSystem.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider2D;
class Rigidbody2D;

// Steps the bodies and finds trigger contacts, once per frame in FramePhase::Physics.
// Colliders and bodies sign in when they wake and leave with their object.
//
// A step: move every non-kinematic body; find every pair of colliders on two different active
// objects that overlap with at least one of them a trigger; then, for each pair that was not
// touching in the previous step, call OnTriggerEnter2D(other) on the enabled components of
// both objects. A pair must separate (or one side go inactive) before it reports again.
// Contacts are read after all bodies moved, so callbacks never see a half-stepped world; an
// object destroyed or deactivated by one callback gets no further ones.
class PhysicsSystem : public SceneSystem {
 public:
  void Register(Collider2D& c);
  void Register(Rigidbody2D& b);

  void Step(Scene& scene, float dt) override;
  void OnObjectDestroyed(GameObject& obj) override;

  const std::vector<Collider2D*>& colliders() const { return colliders_; }

 private:
  using Pair = std::pair<uint64_t, uint64_t>;  // collider serials, smaller first
  struct Begin {
    ObjectId a, b;
  };
  void Deliver(Scene& scene, ObjectId to, ObjectId other);

  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Pair> touching_, touchingNext_;  // sorted
  std::vector<Begin> begins_;
};

}  // namespace engine
