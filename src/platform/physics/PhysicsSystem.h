#pragma once
#include "platform/physics/Collider2D.h"
#include "platform/scene/ObjectId.h"
#include "platform/scene/SceneSystem.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Rigidbody2D;

// Steps the bodies and finds trigger contacts, once per frame in FramePhase::Physics.
// Colliders and bodies sign in when they wake and leave when destroyed.
// Cost: each taking-part collider's world shape is worked out once a step, and only pairs with a
// trigger whose bounds meet are tested exactly.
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
  void Unregister(Collider2D& c);
  void Unregister(Rigidbody2D& b);

  void Step(Scene& scene, float dt) override;

  const std::vector<Collider2D*>& colliders() const { return colliders_; }

 private:
  using Pair = std::pair<uint64_t, uint64_t>;  // collider serials, smaller first
  struct Begin {
    ObjectId a, b;
  };
  void Deliver(Scene& scene, ObjectId to, ObjectId other);
  struct Shape {
    Collider2D* collider;
    Collider2D::World world;
    glm::vec2 min, max;
  };
  void FindContacts();

  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Pair> touching_, touchingNext_;  // sorted
  std::vector<Begin> begins_;
  std::vector<Shape> shapes_;        // this step's taking-part colliders, in sign-in order
  std::vector<uint32_t> triggers_;   // indices into shapes_
  std::vector<std::pair<uint32_t, uint32_t>> candidates_;
};

}  // namespace engine
