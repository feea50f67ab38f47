#pragma once
#include "platform/render/ClipWindow.h"
#include "platform/scene/BlockPool.h"
#include "platform/time/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;
class Scene;
class Transform;

// Behaviour attached to a GameObject. The scene calls, in this order over an object's life:
//   Awake        once, when made (or when its object first becomes active)
//   OnEnable     each time it becomes enabled and active in the hierarchy
//   Start        once, before its first Update, in the frame after it was made
//   Update(dt)   every frame while enabled and active
//   OnDisable    each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy    once, at the end of the frame in which its object was destroyed
// plus OnBecameVisible, OnApplicationPause(bool), OnApplicationQuit and OnTriggerEnter2D.
class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  // Components come and go with every coin and shot: their memory is recycled by size.
  static void* operator new(size_t size) { return BlockPool::Allocate(size); }
  static void operator delete(void* p, size_t size) noexcept { BlockPool::Release(p, size); }

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and its object active in the hierarchy. Inline in GameObject.h: asked per collider per frame.
  inline bool isActiveAndEnabled() const;

  // Named handlers: the targets of SendMessage and of named timers. Register them in the
  // constructor or Awake; a name may be registered once per component.
  void Message(std::string name, std::function<void()> handler);
  bool HasMessage(std::string_view name) const;
  bool CallMessage(std::string_view name);

  // Named timers (game time). The handler is the message of that name, looked up when it fires.
  // A delay of 0 runs on the next pass of the timers, never inside the call that scheduled it.
  void Invoke(std::string_view name, double seconds);
  void CancelInvoke(std::string_view name);  // every pending call of that name
  void CancelInvoke();                       // every pending call of this component
  bool IsInvoking(std::string_view name) const;

  // Waiting routines: run at once until their first wait; stopped when the object is
  // deactivated or destroyed (not when only this component is disabled).
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float dt) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnBecameVisible() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  // A trigger collider of this object began touching another collider (read after the physics step).
  virtual void OnTriggerEnter2D(GameObject& other) {}
  // Inside a scrolled list: drawn and pressed only within its window (see ScrollView), which
  // the list may move later without calling this again.
  virtual void ClipTo(const ClipWindow& window) {}

  uint64_t serial() const { return serial_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineRunner;
  GameObject* object_ = nullptr;
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool destroyed_ = false;
  // The scene's per-notification lists: only what overrides Update costs a frame.
  bool updates_ = true;
  bool starts_ = true;
  bool inUpdateList_ = false;
  bool inStartQueue_ = false;
  // Ever asked for a timer: the others are not looked for when they go.
  bool invoked_ = false;
  uint32_t routines_ = 0;  // live routines, kept by RoutineRunner: those without are not looked for
  const void* typeKey_ = nullptr;  // set by AddComponent: which class it was made as
  uint32_t classList_ = 0;         // the scene's list of live components of that class
  uint32_t classSlot_ = 0;         // and its place there
  std::unordered_map<std::string, std::function<void()>> messages_;
};

}  // namespace engine
