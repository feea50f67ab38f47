#pragma once
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Layers.h"
#include "platform/scene/ObjectId.h"
#include "platform/scene/SceneSystem.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Steps the bodies and finds trigger contacts, once per frame in FramePhase::Physics.
// Colliders sign in when they wake and leave when destroyed; a body is listed while it moves.
//
// A step: move every non-kinematic body; find every pair of colliders on two different active
// objects that overlap with at least one of them a trigger, and whose contact filters let them
// touch (Collider2D::SetContactFilter); then, for each pair that was not
// touching in the previous step, call OnTriggerEnter2D(other) on the enabled components of
// both objects, pairs in the order of the colliders' sign-in. A pair must separate (or one side
// go inactive) before it reports again. Contacts are read after all bodies moved, so callbacks
// never see a half-stepped world; an object destroyed or deactivated by one callback gets no
// further ones.
//
// Cost: the system keeps the taking-part colliders (enabled, on active objects) in flat arrays in
// sign-in order, with their filters and bounds, and is told what changed (a transform or a parent
// moved, a field or isTrigger was set, a collider came or went). A step without a trigger among
// them stops there. Only triggers and the colliders some trigger's mask accepts can be in a pair,
// so a step looks at no other (their objects' layers and flags are not read). Only pairs with a
// collider that moved (told of a change, or it took no part in the previous step) are tested
// again, and of those only pairs whose filters agree and whose bounds meet exactly (the moved
// triggers' masks and bounds together first pick the colliders worth a look); a pair of two
// unmoved colliders touches as it did. A moved shape is worked out again only when a step has a
// pair to test it in, or a query asks it: a point query looks at every collider whose kept shape
// is older than its move. Pairs are found in the order their begins are reported, so a step sorts
// no pairs.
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
  void Unregister(Collider2D& c);
  // From a collider's OnEnable / OnDisable.
  void SetLive(Collider2D& c, bool live);
  // From a live collider's SetTrigger.
  void CountTrigger(bool on) { liveTriggers_ += on ? 1 : -1; }
  // Its transform, a field or isTrigger changed, or it came or went: looked at again before the
  // next step or query.
  void Changed(Collider2D& c) {
    if (c.dirty_) return;
    c.dirty_ = true;
    dirty_.push_back(&c);
  }

  void Step(Scene& scene, float dt) override;

  const std::vector<Collider2D*>& colliders() const { return colliders_; }
  // The taking-part colliders on a layer of the mask (0-31) whose shape may hold a world point
  // (the rest surely do not), in sign-in order; valid until the next call.
  const std::vector<Collider2D*>& Near(glm::vec2 worldPoint, unsigned layerMask);

 private:
  friend class Rigidbody2D;
  // A body is in the step's list while it is awake, enabled and not kinematic: the step reads
  // no other. One that starts moving during a step waits for the next.
  void StartMoving(Rigidbody2D& b);
  void StopMoving(Rigidbody2D& b);
  // A moving body's state, at its place in the list.
  Rigidbody2D::State& StateAt(uint32_t at) { return moving_[at].state; }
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
    Collider2D* collider;  // null: it left, and goes at the next Merge
    const GameObject* object;
    uint32_t pass;  // its index in moved_ during a step, else kNoPass
  };
  static constexpr uint32_t kNoPass = ~uint32_t{0};
  bool InContactLayers(const GameObject& o) const {
    // A layer no mask bit stands for is never left out.
    return o.layer < 0 || o.layer >= 32 || (contactLayers_ & Layers::Mask(o.layer)) != 0;
  }
  // Looks at what changed since the last call and brings the world up to date.
  void Sync();
  void Leave(size_t at);
  // Drops the holes of what left and takes in what joined, keeping sign-in order.
  void Merge();
  void FindContacts();
  // Fills parts_.
  void FindParts();
  void JoinParts(size_t at);
  // The pairs of the step's colliders (step_) with a moved one (moved_).
  void FindPairs();
  void NearMovedTriggers();
  void Touch(uint32_t i, uint32_t j);
  // Reads touching_ on to the pair upTo (to the end when null), keeping the pairs of two
  // unmoved colliders; true when upTo itself touched.
  bool KeepTouching(const Contact* upTo);

  std::vector<Collider2D*> colliders_;
  int64_t liveTriggers_ = 0;  // live colliders that are triggers
  unsigned contactLayers_ = Layers::Everything;
  uint64_t signIns_ = 0;
  // The bodies a step moves, their state beside their object, so that a step reads one array
  // and the objects' first lines. Unordered: each body's step is its own.
  struct Moving {
    Rigidbody2D::State state;
    Rigidbody2D* body;  // null: it stopped during the step, and goes after it
    GameObject* object;
  };
  std::vector<Moving> moving_;
  void DropStopped();  // after a step in which bodies stopped
  bool stepping_ = false;  // in the body loop
  bool stopped_ = false;   // some body stopped during it
  std::vector<Contact> touching_, touchingNext_;  // sorted
  size_t touchingAt_ = 0;  // how far this step's merge has read touching_
  std::vector<Begin> begins_;
  std::vector<Collider2D*> dirty_;    // told of a change since the last Sync
  std::vector<Collider2D*> joining_;  // taking part since the last Merge (within a Sync)
  size_t left_ = 0;                   // holes in world_ (null entries)
  bool lastFull_ = false;             // the previous step looked for contacts
  std::vector<Collider2D*> lastMoved_;  // the previous step's moved colliders (stepMoved_ set)
  // The world: the taking-part colliders in sign-in order, and what a step or query reads of
  // them, apart for straight passes. A Merge builds the spare one and swaps.
  struct World {
    std::vector<uint64_t> keys;  // sign-in counts
    std::vector<Shape> shapes;
    std::vector<float> minX, minY, maxX, maxY;  // bounds
    std::vector<float> cx, cy, rx, ry;          // centre and reach, for point queries
    std::vector<uint32_t> category, mask;       // the contact filter; 0 for a hole
    std::vector<uint8_t> trigger;               // isTrigger as last looked at; 0 for a hole
    std::vector<uint8_t> changed;               // since the previous step
    std::vector<uint8_t> inStep;                // in the contact layers at the last step
    // Its kept shape is older than its last move: the reach is infinite meanwhile, so point
    // queries ask the collider itself, and a step works it out before it tests a pair.
    std::vector<uint8_t> stale;
    size_t size() const { return keys.size(); }
    void Resize(size_t n);
    void Keep(size_t at, const Collider2D::Cache& k);
    bool Filter(size_t at, const Collider2D& c);  // true when it changed
    void Unshape(size_t at);
    void Copy(size_t at, const World& from, size_t i, size_t end);  // entries [i, end)
    // f(array of a, the same array of b), for every array: what is done to all alike.
    template <class F>
    static void Each(World& a, const World& b, F&& f) {
      f(a.keys, b.keys);
      f(a.shapes, b.shapes);
      f(a.minX, b.minX);
      f(a.minY, b.minY);
      f(a.maxX, b.maxX);
      f(a.maxY, b.maxY);
      f(a.cx, b.cx);
      f(a.cy, b.cy);
      f(a.rx, b.rx);
      f(a.ry, b.ry);
      f(a.category, b.category);
      f(a.mask, b.mask);
      f(a.trigger, b.trigger);
      f(a.changed, b.changed);
      f(a.inStep, b.inStep);
      f(a.stale, b.stale);
    }
    void Join(Collider2D& c, size_t at);
  };
  World world_, spare_;
  std::vector<Collider2D*> nearPoint_;  // Near's answer
  std::vector<uint8_t> meets_;      // the flags of a straight pass over the world
  // The colliders that can be in a pair at all: triggers and what some trigger's mask accepts,
  // as indices into world_, ascending (holes and more may stay until found again). Found again
  // after a collider changed its filter or isTrigger, came with a mask that accepts more, or a
  // Merge moved the places; a new one otherwise joins at the end.
  std::vector<uint32_t> parts_;
  bool partsStale_ = true;
  uint32_t accepted_ = 0;  // what some trigger's mask accepted when they were found
  size_t pairable_ = 0;    // of them, the colliders accepted then: without one, no pair can touch
  // A step's colliders: the taking-part ones in the contact layers that can be in a pair, as
  // indices into world_, ascending. What follows indexes into it.
  std::vector<uint32_t> step_;
  std::vector<uint32_t> moved_;     // the moved ones, ascending
  std::vector<uint32_t> near_;      // those near the moved triggers, ascending
  uint32_t movedTriggers_ = 0;
  std::vector<uint32_t> triggers_;  // the triggers, for moved solid ones
  // Bit sets: for each moved collider, the later or earlier colliders it may pair with (rows_);
  // for each collider, which moved ones may pair with it from further on (cols_); which
  // colliders have pairs to look at (visit_).
  std::vector<uint64_t> rows_, cols_, visit_;
};

}  // namespace engine
