#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectId.h"
#include "platform/scene/Scene.h"

#include <type_traits>

namespace engine {

// A handle to an object, or to one component of it, that is checked on every use: it resolves
// to nullptr once the object is destroyed (or pending destruction), never to a reused slot.
// Keep these across frames instead of raw pointers.
template <class T = GameObject>
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(T* target) { Reset(target); }
  ObjectRef(T& target) { Reset(&target); }

  void Reset(T* target = nullptr) {
    scene_ = nullptr;
    id_ = {};
    serial_ = 0;
    if (!target) return;
    if constexpr (std::is_same_v<T, GameObject>) {
      scene_ = &target->scene();
      id_ = target->id();
    } else {
      scene_ = &target->scene();
      id_ = target->gameObject().id();
      serial_ = target->serial();
    }
  }

  T* get() const {
    if (!scene_) return nullptr;
    GameObject* obj = scene_->Resolve(id_);
    if (!obj || obj->pendingDestroy()) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return obj;
    } else {
      for (auto& c : obj->components())
        if (c->serial() == serial_) return static_cast<T*>(c.get());  // it was a T when taken
      return nullptr;
    }
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_ && a.serial_ == b.serial_; }

 private:
  Scene* scene_ = nullptr;
  ObjectId id_{};
  uint64_t serial_ = 0;
};

}  // namespace engine
