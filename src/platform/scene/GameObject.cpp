#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, ObjectId id) : transform_(*this), id_(id), scene_(scene) {
  static_assert(sizeof(GameObject) % BlockPool::kLine == 0, "the pool starts it on a cache line");
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  if (watchActivity) scene_.ActivityChanged();
  RefreshActive();
}

void GameObject::RefreshActive() {
  const Transform* up = transform_.parent();
  const bool now = activeSelf_ && (!up || up->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  // The whole subtree reads its new state before the first notification runs.
  SetActiveInHierarchy(now);
  scene_.HierarchyChanged();
  if (!scene_.building()) scene_.PropagateActive(*this, now);
}

void GameObject::SetActiveInHierarchy(bool on) {
  activeInHierarchy_ = on;
  if (!watchers_.empty()) [[unlikely]] TellWatchers();
  // A tab opened or closed flips ~950 objects that nothing touched since the load: ask for all
  // the children's memory at once rather than wait for each in turn, and for the component
  // list the notification walk reads next.
  PrefetchComponents();
  for (const Transform* t : transform_.children()) PrefetchObject(*t);
  for (Transform* t : transform_.children())
    if (t->gameObject().activeSelf_) t->gameObject().SetActiveInHierarchy(on);
}

void GameObject::PrefetchObject(const Transform& t) const {
  // Every GameObject holds its transform at the same place, so this one's layout finds the
  // child's start without reading the child.
  const uintptr_t start = reinterpret_cast<uintptr_t>(&t) - (reinterpret_cast<uintptr_t>(&transform_) -
                                                             reinterpret_cast<uintptr_t>(this));
  for (uintptr_t at = 0; at < sizeof(GameObject); at += 64) __builtin_prefetch(reinterpret_cast<const void*>(start + at));
}

void GameObject::PrefetchComponents() const {
  if (!components_.empty()) __builtin_prefetch(components_.data());
}

[[gnu::cold, gnu::noinline]] void GameObject::TellWatchers() {
  watchers_.ForEach([](ObjectWatcher& w) { w.ObjectStateChanged(); });
}

GameObject* GameObject::parent() const {
  return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(transform_.childCount());
  for (Transform* t : transform_.children()) out.push_back(&t->gameObject());
  return out;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (Transform* t : transform_.children())
    if (t->gameObject().name == childName) return &t->gameObject();
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c, bool updates, bool starts) {
  c->object_ = this;
  c->updates_ = updates;
  c->starts_ = starts;
  Component& ref = *c;
  if (components_.empty()) components_.reserve(4);  // most objects have a few: one allocation, not three
  components_.push_back(std::move(c));
  transform_.MarkTreeChanged();
  scene_.OnComponentAttached(ref);
}

}  // namespace engine
