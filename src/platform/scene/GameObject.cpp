#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, ObjectId id) : scene_(scene), id_(id), transform_(*this) {}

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
  for (Transform* t : transform_.children())
    if (t->gameObject().activeSelf_) t->gameObject().SetActiveInHierarchy(on);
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

void GameObject::Attach(std::unique_ptr<Component> c, bool updates) {
  c->object_ = this;
  c->updates_ = updates;
  Component& ref = *c;
  if (components_.empty()) components_.reserve(4);  // most objects have a few: one allocation, not three
  components_.push_back(std::move(c));
  transform_.MarkTreeChanged();
  scene_.OnComponentAttached(ref);
}

}  // namespace engine
