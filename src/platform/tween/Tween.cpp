/*
 * Turns calls on a handle into changes of its tween's record. Each call looks the record up afresh
 * by index and generation, so a slot that was reused for another tween is not touched. Settings
 * wait in the record and its side stores for the tween pass, while sequence steps and kills go
 * through the system.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenSystem.h"

#include <algorithm>

namespace engine {

namespace {

// A killed tween keeps its slot and generation until it is freed, so Get alone would still find
// it.
TweenSystem::Data* DataOf(TweenSystem* sys, uint32_t index, uint32_t generation) {
  if (!sys) return nullptr;
  TweenSystem::Data* d = sys->Get(index, generation);
  return d && d->live() ? d : nullptr;
}

}  // namespace

// Declares sys and d in the setter's own scope and may return from it.
#define TWEEN_DATA(d)                                 \
  TweenSystem* sys = system();                          \
  TweenSystem::Data* d = DataOf(sys, index_, generation_); \
  if (!d) return *this

Tween Tween::SetEase(Ease ease, float overshoot) {
  TWEEN_DATA(d);
  d->ease = ease;
  sys->ColdOf(*d).overshoot = overshoot;
  return *this;
}

Tween Tween::SetDelay(float seconds) {
  TWEEN_DATA(d);
  sys->SetDelay(*d, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
  TWEEN_DATA(d);
  // SetLoops(0) plays once; SetLoops(-5) loops forever.
  d->loops = count < 0 ? -1 : std::max(count, 1);
  d->loopType = type;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) {
  TWEEN_DATA(d);
  sys->CallsOf(*d).onComplete = std::move(fn);
  return *this;
}

Tween Tween::OnWaypoint(std::function<void(int)> fn) {
  TWEEN_DATA(d);
  sys->CallsOf(*d).onWaypoint = std::move(fn);
  return *this;
}

Tween Tween::SetLookAt(float lookAhead) {
  TWEEN_DATA(d);
  // Clamped because a negative lookAhead means that the object keeps its rotation.
  if (auto& path = sys->ColdOf(*d).path) path->lookAhead = std::max(lookAhead, 0.0f);
  return *this;
}

Tween Tween::Append(Tween t) {
  TWEEN_DATA(d);
  // Index and generation mean something only within their own system.
  if (t.system() != sys) return *this;
  sys->Append(*d, {TweenSystem::SequenceItem::What::Append, t.index_, t.generation_, 0, {}});
  return *this;
}

Tween Tween::Join(Tween t) {
  TWEEN_DATA(d);
  if (t.system() != sys) return *this;
  sys->Append(*d, {TweenSystem::SequenceItem::What::Join, t.index_, t.generation_, 0, {}});
  return *this;
}

Tween Tween::AppendInterval(float seconds) {
  TWEEN_DATA(d);
  // A negative interval would pull later steps back in time.
  sys->Append(*d, {TweenSystem::SequenceItem::What::Interval, 0, 0, std::max(seconds, 0.0f), {}});
  return *this;
}

Tween Tween::AppendCallback(std::function<void()> fn) {
  TWEEN_DATA(d);
  sys->Append(*d, {TweenSystem::SequenceItem::What::Callback, 0, 0, 0, std::move(fn)});
  return *this;
}

#undef TWEEN_DATA

void Tween::Pause() {
  if (auto* d = DataOf(system(), index_, generation_)) d->set(TweenSystem::kPaused, true);
}

void Tween::Play() {
  if (auto* d = DataOf(system(), index_, generation_)) d->set(TweenSystem::kPaused, false);
}

void Tween::Kill(bool complete) {
  TweenSystem* sys = system();
  // The system's Kill takes no generation, so a stale handle must be stopped here.
  if (DataOf(sys, index_, generation_)) sys->Kill(index_, complete);
}

bool Tween::IsActive() const { return DataOf(system(), index_, generation_) != nullptr; }

// True during a delay too: only the pause flag counts.
bool Tween::IsPlaying() const {
  auto* d = DataOf(system(), index_, generation_);
  return d && !d->has(TweenSystem::kPaused);
}

}  // namespace engine
