#pragma once
#include "platform/physics/Collider2D.h"
#include "platform/scene/Layers.h"
#include "platform/scene/ObjectId.h"
#include "platform/scene/SceneSystem.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Rigidbody2D;

// Steps the bodies and finds trigger contacts, once per frame in FramePhase::Physics.
// Colliders and bodies sign in when they wake and leave when destroyed.
//
// A step: move every non-kinematic body; find every pair of colliders on two different active
// objects that overlap with at least one of them a trigger; then, for each pair that was not
// touching in the previous step, call OnTriggerEnter2D(other) on the enabled components of
// both objects, pairs in the order of the colliders' sign-in. A pair must separate (or one side
// go inactive) before it reports again. Contacts are read after all bodies moved, so callbacks
// never see a half-stepped world; an object destroyed or deactivated by one callback gets no
// further ones.
//
// Cost: only enabled colliders of active objects are walked, and a step without a trigger among
// them stops there. Each collider keeps its world shape until its transform or fields change.
// Only pairs with a collider that moved (its shape, its isTrigger, or it took no part in the
// previous step) are tested again, and of those only pairs with a trigger whose bounds meet
// exactly (the moved triggers' bounds together first pick the colliders worth a look); a pair of
// two unmoved colliders touches as it did. A step in which nothing moved tests no pair. Pairs
// are found in the order their begins are reported, so a step sorts nothing.
//
// Contact layers: only colliders whose object's layer is in the mask (all layers by default)
// take part in a step. One on another layer is left out as a disabled one is: it begins no
// contact, a pair it was in ends without a word, and back in it counts as moved. Ray casts and
// point queries do not look at the mask.
class PhysicsSystem : public SceneSystem {
 public:
  void SetContactLayers(unsigned mask) { contactLayers_ = mask; }
  unsigned contactLayers() const { return contactLayers_; }
  void Register(Collider2D& c);
  void Register(Rigidbody2D& b);
  void Unregister(Collider2D& c);
  void Unregister(Rigidbody2D& b);
  // From a collider's OnEnable / OnDisable.
  void SetLive(Collider2D& c, bool live);
  // From a live collider's SetTrigger.
  void CountTrigger(bool on) { liveTriggers_ += on ? 1 : -1; }

  void Step(Scene& scene, float dt) override;

  const std::vector<Collider2D*>& colliders() const { return colliders_; }
  // The signed-in colliders between their OnEnable and OnDisable, in sign-in order.
  const std::vector<Collider2D*>& live() const;

 private:
  // A pair that touched, earlier signed-in collider first. Kept sorted by sign-in: the order in
  // which a step finds its pairs, so a step merges instead of sorting and searching.
  struct Contact {
    uint64_t first, second;  // the colliders' sign-in counts
    Collider2D* a;
    Collider2D* b;
    bool operator<(const Contact& o) const { return first != o.first ? first < o.first : second < o.second; }
  };
  struct Begin {
    ObjectId a, b;
  };
  void Deliver(Scene& scene, ObjectId to, ObjectId other);
  struct Shape {
    Collider2D* collider;
    const GameObject* object;
    uint32_t pass;  // its index in moved_, or kNoPass
    bool trigger;
  };
  static constexpr uint32_t kNoPass = ~uint32_t{0};
  bool InContactLayers(const Collider2D& c) const;
  void FindContacts();
  void FindPairs(uint32_t n);
  void NearMovedTriggers(uint32_t n);
  void Touch(uint32_t i, uint32_t j);
  // Reads touching_ on to the pair upTo (to the end when null), keeping the pairs of two
  // unmoved colliders; true when upTo itself touched.
  bool KeepTouching(const Contact* upTo);

  std::vector<Collider2D*> colliders_;
  mutable std::vector<Collider2D*> live_;
  mutable bool liveStale_ = false;
  int64_t liveTriggers_ = 0;  // live colliders that are triggers
  unsigned contactLayers_ = Layers::Everything;
  uint64_t signIns_ = 0;
  std::vector<Rigidbody2D*> bodies_;
  uint64_t step_ = 0;
  std::vector<Contact> touching_, touchingNext_;  // sorted
  size_t touchingAt_ = 0;  // how far this step's merge has read touching_
  std::vector<Begin> begins_;
  std::vector<Shape> shapes_;  // this step's taking-part colliders, in sign-in order
  std::vector<float> minX_, minY_, maxX_, maxY_;  // their bounds, apart for one straight pass
  std::vector<uint8_t> meets_;      // whose bounds meet the collider looked at
  std::vector<uint32_t> near_;      // indices into shapes_ near the moved triggers, ascending
  std::vector<float> nearX0_, nearY0_, nearX1_, nearY1_;  // their bounds
  uint32_t nearCount_ = 0;          // how many of near_ count this step
  uint32_t movedTriggers_ = 0;
  std::vector<uint32_t> triggers_;  // indices into shapes_
  std::vector<uint32_t> moved_;     // indices into shapes_, ascending
  // Bit sets: for each moved collider, the later or earlier colliders it may pair with (rows_);
  // for each collider, which moved ones may pair with it from further on (cols_); which
  // colliders have pairs to look at (visit_).
  std::vector<uint64_t> rows_, cols_, visit_;
};

}  // namespace engine
