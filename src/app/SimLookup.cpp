/*
 * Keeps growing lists of object references, one per name asked and one per kind (a set of
 * component classes) asked. A query first files the objects made since stamp_ under the names and
 * kinds already known, then builds a list with one full walk if the question is new, and last
 * drops references that have died. Kinds are numbered slots, and their bits in 64-bit masks let
 * one pass over an object's components answer for all of them.
 */
#include "app/SimLookup.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <stdexcept>

#include "platform/scene/Scene.h"

namespace app {

namespace {
// Kept by the scene, so a lookup never outlives the objects it files.
struct SharedLookup : engine::SceneSystem {
  std::optional<SimLookup> lookup;
  void Step(engine::Scene&, float) override {}
};
}  // namespace

SimLookup& SimLookup::Of(engine::Scene& scene) {
  auto& shared = scene.System<SharedLookup>(engine::FramePhase::Input);
  if (!shared.lookup) shared.lookup.emplace(scene);
  return *shared.lookup;
}

SimLookup::SimLookup(engine::Scene& scene) : scene_(scene), stamp_(scene.objectStamp()) {}

// Slots are shared by all lookups of the process, one for each distinct class list passed to
// KindSlot.
size_t SimLookup::NextKindSlot() {
  static size_t next = 0;
  if (next == kMaxKinds) throw std::length_error("SimLookup: more kinds than it keeps bits for");
  return next++;
}

uint64_t SimLookup::KindsOf(const engine::GameObject& o) {
  uint64_t of = 0;
  for (const auto& c : o.components()) {
    ClassKinds& known = classes_[&typeid(*c)];
    // A component class is tested only for slots it has not met. With slots 0 and 2 in use and
    // asked at 0b001, just slot 2's isOf runs, and asked becomes 0b101.
    if (known.asked != kindSlots_) {
      for (size_t slot = 0; slot < kinds_.size(); ++slot) {
        const uint64_t bit = uint64_t{1} << slot;
        if (!(kindSlots_ & bit) || (known.asked & bit)) continue;
        if (kinds_[slot]->isOf(*c)) known.of |= bit;
        known.asked |= bit;
      }
    }
    of |= known.of;
  }
  return of & kindSlots_;
}

void SimLookup::CatchUp() {
  const uint64_t now = scene_.objectStamp();
  if (now == stamp_) return;
  scene_.ForEachObjectMadeSince(stamp_, [this](engine::GameObject& o) {
    // A cheap filter before the map search. Lengths of 63 and more share one bit, so a set bit
    // proves nothing and the name is still looked up.
    if (namedLengths_ & LengthBit(o.name.size()))
      if (auto it = named_.find(o.name); it != named_.end()) it->second.emplace_back(&o);
    if (!kindSlots_) return;
    // Clearing the lowest set bit each round visits only matching slots: 0b101 gives slot 0, then
    // slot 2.
    for (uint64_t of = KindsOf(o); of; of &= of - 1)
      kinds_[static_cast<size_t>(std::countr_zero(of))]->objects.emplace_back(&o);
  });
  stamp_ = now;
}

const SimLookup::Objects& SimLookup::Pruned(Objects& objects) {
  std::erase_if(objects, [](const engine::ObjectRef<>& ref) { return !ref; });  // gone for good
  return objects;
}

const SimLookup::Objects& SimLookup::Named(std::string_view name) {
  // Must come before a new name is added. Otherwise the objects made since stamp_ would be filed
  // twice, here and by the full walk below.
  CatchUp();
  auto it = named_.find(name);
  if (it == named_.end()) {
    // Asked for the first time: every object made so far, once.
    it = named_.emplace(std::string(name), Objects{}).first;
    namedLengths_ |= LengthBit(name.size());
    scene_.ForEachObjectMadeSince(0, [&](engine::GameObject& o) {
      if (o.name == name) it->second.emplace_back(&o);
    });
  }
  return Pruned(it->second);
}

engine::GameObject* SimLookup::Find(std::string_view name) {
  for (const auto& ref : Named(name))
    if (engine::GameObject* o = ref.get(); o && o->activeInHierarchy()) return o;
  return nullptr;
}

engine::GameObject* SimLookup::FindAny(std::string_view name) {
  const Objects& named = Named(name);
  return named.empty() ? nullptr : named.front().get();
}

const SimLookup::Objects& SimLookup::OfKind(size_t slot, IsOf isOf) {
  CatchUp();
  // Another scene's lookup may have taken lower slots, so the entries between can stay null.
  if (slot >= kinds_.size()) kinds_.resize(slot + 1);
  std::unique_ptr<Kind>& kind = kinds_[slot];
  if (!kind) {
    // Asked for the first time: every object made so far, once.
    kind = std::make_unique<Kind>(Kind{isOf, {}});
    const uint64_t bit = uint64_t{1} << slot;
    // Set before the walk, because KindsOf tests and returns only slots present in kindSlots_.
    kindSlots_ |= bit;
    Objects& objects = kind->objects;
    scene_.ForEachObjectMadeSince(0, [&](engine::GameObject& o) {
      if (KindsOf(o) & bit) objects.emplace_back(&o);
    });
  }
  return Pruned(kind->objects);
}

}  // namespace app
