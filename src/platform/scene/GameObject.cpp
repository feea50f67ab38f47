#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, ObjectId id) : scene_(scene), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  const bool was = activeInHierarchy();
  activeSelf_ = on;
  const bool now = activeInHierarchy();
  if (was != now && !scene_.building()) scene_.PropagateActive(*this, now);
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

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  scene_.OnComponentAttached(ref);
}

}  // namespace engine
