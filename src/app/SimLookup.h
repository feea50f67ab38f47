#pragma once
// What the bots look for in the scene, by name or by component class, kept between their looks:
// each look walks only the objects made since the last one, not every object. The answers are
// those of the scene's own Find and FindObjectOfType, since an object gets its name and its
// components when it is built, before any bot looks at it. The bots of one scene share one
// (Of), so each new object is filed once.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/scene/ObjectRef.h"

namespace app {

class SimLookup {
 public:
  using Objects = std::vector<engine::ObjectRef<>>;

  explicit SimLookup(engine::Scene& scene);
  // The scene's shared one, made on first use; it lives as long as the scene.
  static SimLookup& Of(engine::Scene& scene);

  // The live objects of that name (active or not), in creation order. Valid until the next call.
  const Objects& Named(std::string_view name);
  // As Scene::Find: the first active one of that name.
  engine::GameObject* Find(std::string_view name);
  // The first live one of that name, active or not.
  engine::GameObject* FindAny(std::string_view name);

  // The live objects holding any of the classes (active or not), in creation order. Valid until
  // the next call.
  template <class... T>
  const Objects& With();
  // As Scene::FindObjectOfType<T>: on the first active object holding one.
  template <class T>
  T* FindOfType();

 private:
  // Whether a component is of any of a kind's classes.
  using IsOf = bool (*)(const engine::Component&);
  struct Kind {
    IsOf isOf;
    Objects objects;
  };
  // What the kinds asked so far say of one component class: a bit per kind slot.
  struct ClassKinds {
    uint64_t asked = 0;
    uint64_t of = 0;
  };
  static constexpr size_t kMaxKinds = 64;
  static size_t NextKindSlot();
  template <class... T>
  static size_t KindSlot();
  void CatchUp();
  // The kinds (of those asked so far) the object holds a component of, a bit per slot.
  uint64_t KindsOf(const engine::GameObject& o);
  const Objects& OfKind(size_t slot, IsOf isOf);
  static const Objects& Pruned(Objects& objects);
  static uint64_t LengthBit(size_t length) { return uint64_t{1} << std::min<size_t>(length, 63); }

  engine::Scene& scene_;
  uint64_t stamp_;  // every object made before it is filed
  std::map<std::string, Objects, std::less<>> named_;
  uint64_t namedLengths_ = 0;  // LengthBit of every name in named_: most new objects match none
  std::vector<std::unique_ptr<Kind>> kinds_;  // by KindSlot
  uint64_t kindSlots_ = 0;                    // a bit per slot in kinds_
  // By the component's dynamic class: each is told once, not once per object.
  std::unordered_map<const std::type_info*, ClassKinds> classes_;
};

template <class... T>
size_t SimLookup::KindSlot() {
  static const size_t slot = NextKindSlot();
  return slot;
}

template <class... T>
const SimLookup::Objects& SimLookup::With() {
  return OfKind(KindSlot<T...>(),
                [](const engine::Component& c) { return (... || (dynamic_cast<const T*>(&c) != nullptr)); });
}

template <class T>
T* SimLookup::FindOfType() {
  for (const auto& ref : With<T>())
    if (engine::GameObject* o = ref.get(); o && o->activeInHierarchy()) return o->GetComponent<T>();
  return nullptr;
}

}  // namespace app
