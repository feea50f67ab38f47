#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/scene/ObjectId.h"
#include "platform/scene/Tag.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Watchers.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// Told at once when its object's activeInHierarchy flips or the object is marked destroyed:
// also while a template is built, when components hear nothing, and before the notification
// walk. What keeps a flag derived from those reads it here instead of on every use.
class ObjectWatcher : public Watchers<ObjectWatcher>::Link {
 public:
  virtual void ObjectStateChanged() = 0;

 protected:
  ~ObjectWatcher() = default;
};

// A node of the scene: a transform, a name, a tag, a layer and its components.
// Made only by Scene::Instantiate / Scene::CreateObject; removed only by Scene::Destroy.
class alignas(BlockPool::kLine) GameObject {
  // The first cache line, with the transform's own first fields: what the bodies, tweens and
  // update lists of every frame read of an object.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  Transform transform_;
  ObjectId id_;

 public:
  GameObject(Scene& scene, ObjectId id);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  static void* operator new(size_t size) { return BlockPool::Allocate(size); }
  static void operator delete(void* p, size_t size) noexcept { BlockPool::Release(p, size); }

  Scene& scene() const { return scene_; }
  ObjectId id() const { return id_; }
  uint64_t serial() const { return serial_; }  // creation order
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  std::string name;
  Tag tag{*this};
  int layer = Layers::Default;

  bool activeSelf() const { return activeSelf_; }
  // Kept by SetActive and reparenting, so reading it costs nothing.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool pendingDestroy() const { return pendingDestroy_; }
  // Kept alive across scene loads.
  bool dontDestroyOnLoad = false;
  // Its activeSelf flips and its destruction move Scene::activityEpoch().
  bool watchActivity = false;

  GameObject* parent() const;
  std::vector<GameObject*> children() const;
  GameObject* FindChild(std::string_view childName) const;  // direct children, by name
  void SetParent(GameObject* parent) { transform_.SetParent(parent ? &parent->transform() : nullptr); }
  // A watcher is told from now on; remove it before it goes.
  void AddWatcher(ObjectWatcher& w) { watchers_.Add(w); }
  void RemoveWatcher(ObjectWatcher& w) { watchers_.Remove(w); }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(alignof(T) <= BlockPool::kGrain, "the component pool hands out blocks aligned to its grain");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    ref.typeKey_ = &kTypeKey<T>;
    Attach(std::move(owned), OverridesUpdate<T>(), OverridesStart<T>());
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_ && IsA<T>(*c)) return Cast<T>(*c);
    return nullptr;
  }
  // Whether a component is a T, remembered per class: the type probe runs once per class pair.
  template <class T>
  static bool IsA(const Component& c) {
    if constexpr (!std::is_base_of_v<Component, T>) {
      return dynamic_cast<const T*>(&c) != nullptr;
    } else {
      struct Seen {
        const void* type;
        bool is;
      };
      thread_local Seen seen[8] = {};
      thread_local unsigned next = 0;
      for (const Seen& s : seen)
        if (s.type == c.typeKey_) return s.is;
      const bool is = dynamic_cast<const T*>(&c) != nullptr;
      seen[next++ % 8] = {c.typeKey_, is};
      return is;
    }
  }
  template <class T>
  static T* Cast(Component& c) {
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(&c);
    else return dynamic_cast<T*>(&c);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false);
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
  using Components = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;
  const Components& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;
  template <class T>
  static constexpr char kTypeKey = 0;  // its address names the class
  // A component whose class (or a base below Component) declares Update takes a place in the
  // scene's update list; one that cannot be told (a private override) takes one too.
  template <class T>
  static constexpr bool OverridesUpdate() {
    if constexpr (requires { &T::Update; })
      return !std::is_same_v<decltype(&T::Update), void (Component::*)(float)>;
    else
      return true;
  }
  // The same for Start: a component with neither takes no place in the start queue.
  template <class T>
  static constexpr bool OverridesStart() {
    if constexpr (requires { &T::Start; })
      return !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
    else
      return true;
  }
  void Attach(std::unique_ptr<Component> c, bool updates, bool starts);
  // activeSelf or the parent changed: refresh the cached flag below here and notify.
  void RefreshActive();
  void SetActiveInHierarchy(bool on);
  void TellWatchers();
  // Hints only: ask the memory of a child (given by its transform) or of the component list
  // ahead of a walk that reads it. They change nothing.
  void PrefetchObject(const Transform& child) const;
  void PrefetchComponents() const;
  Scene& scene_;
  uint64_t serial_ = 0;
  Components components_;
  Watchers<ObjectWatcher> watchers_;
};

inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children())
    if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto& c : components_)
    if (!c->destroyed_ && IsA<T>(*c)) out.push_back(Cast<T>(*c));
  for (Transform* child : transform_.children()) {
    auto more = child->gameObject().GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

}  // namespace engine
