/*
 * Passes a component's requests on to its scene, which holds the timers, routines and update
 * lists. Named timers and SendMessage both end in CallMessage, which finds the handler by name at
 * that moment. Timers and routines are reached through object_, which Attach sets after the
 * constructor has run, so neither can be started there.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <stdexcept>

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Until Awake has run on an active object only the flag changes; the scene reads it when it
  // wakes or activates the component.
  if (destroyed_ || !object_ || !object_->activeInHierarchy() || !awoken_) return;
  // Disabling inside the first Awake finds live_ still false, so no OnDisable comes without an
  // OnEnable.
  if (on != live_) scene().SetLive(*this, on);
}

void Component::Message(std::string name, std::function<void()> handler) {
  auto [it, added] = messages_.emplace(std::move(name), std::move(handler));
  // The first handler stays in place; name may be moved from, so the text uses the stored key.
  if (!added) throw std::logic_error("message registered twice: " + it->first);
}

bool Component::HasMessage(std::string_view name) const { return messages_.count(std::string(name)) > 0; }

bool Component::CallMessage(std::string_view name) {
  auto it = messages_.find(std::string(name));
  if (it == messages_.end() || destroyed_) return false;
  auto handler = it->second;  // the handler may register or replace messages while it runs
  handler();
  return true;
}

void Component::Invoke(std::string_view name, double seconds) {
  if (destroyed_) return;
  // Never reset: DestroyNow cancels timers only where this is set.
  invoked_ = true;
  scene().timers().Schedule(this, name, scene().time() + (seconds > 0 ? seconds : 0));
}

void Component::CancelInvoke(std::string_view name) { scene().timers().Cancel(this, name); }
void Component::CancelInvoke() { scene().timers().CancelAll(this); }
bool Component::IsInvoking(std::string_view name) const { return scene().timers().IsPending(this, name); }

RoutineId Component::StartRoutine(Routine routine) {
  // An inactive object runs no routines; like the engines we learn from, starting one there does nothing.
  if (destroyed_ || !object_->activeInHierarchy()) return 0;
  return scene().routines().Start(this, std::move(routine), scene().time(), scene().frameCount());
}

void Component::StopRoutine(RoutineId id) { scene().routines().Stop(id); }
void Component::StopAllRoutines() { scene().routines().StopAll(this); }

}  // namespace engine
