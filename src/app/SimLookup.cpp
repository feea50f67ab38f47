#include "app/SimLookup.h"

#include <optional>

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

size_t SimLookup::NextKindSlot() {
  static size_t next = 0;
  return next++;
}

void SimLookup::CatchUp() {
  const uint64_t now = scene_.objectStamp();
  if (now == stamp_) return;
  scene_.ForEachObjectMadeSince(stamp_, [this](engine::GameObject& o) {
    if (auto it = named_.find(o.name); it != named_.end()) it->second.emplace_back(&o);
    for (auto& kind : kinds_)
      if (kind && kind->holds(o)) kind->objects.emplace_back(&o);
  });
  stamp_ = now;
}

const SimLookup::Objects& SimLookup::Pruned(Objects& objects) {
  std::erase_if(objects, [](const engine::ObjectRef<>& ref) { return !ref; });  // gone for good
  return objects;
}

const SimLookup::Objects& SimLookup::Named(std::string_view name) {
  CatchUp();
  auto it = named_.find(name);
  if (it == named_.end()) {
    // Asked for the first time: every object made so far, once.
    it = named_.emplace(std::string(name), Objects{}).first;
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

const SimLookup::Objects& SimLookup::OfKind(size_t slot, Holds holds) {
  CatchUp();
  if (slot >= kinds_.size()) kinds_.resize(slot + 1);
  std::unique_ptr<Kind>& kind = kinds_[slot];
  if (!kind) {
    kind = std::make_unique<Kind>(Kind{holds, {}});
    Kind& k = *kind;
    scene_.ForEachObjectMadeSince(0, [&k](engine::GameObject& o) {
      if (k.holds(o)) k.objects.emplace_back(&o);
    });
  }
  return Pruned(kind->objects);
}

}  // namespace app
