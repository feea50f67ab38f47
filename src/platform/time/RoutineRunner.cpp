#include "platform/time/RoutineRunner.h"

#include "platform/scene/Component.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}

RoutineRunner::~RoutineRunner() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

RoutineId RoutineRunner::Start(Component* owner, Routine routine, double now, uint64_t frame) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  RoutineId id = nextId_++;
  entries_.push_back(Entry{id, owner, h, now, frame});
  ++owner->routines_;
  Resume(entries_.size() - 1, now, frame);
  return id;
}

void RoutineRunner::Resume(size_t index, double now, uint64_t frame) {
  Entry* e = &entries_[index];
  e->running = true;
  Routine::Handle h = e->handle;
  ++depth_;
  h.resume();
  --depth_;
  // The vector may have grown while the routine ran, but only at its end: entries are dropped
  // (Compact) only when no routine runs, so the index still holds.
  e = &entries_[index];
  e->running = false;
  std::exception_ptr error = h.promise().error;
  if (h.done() || e->dead || error) {
    MarkDead(*e);
    h.destroy();
    e->handle = {};
    if (error) std::rethrow_exception(error);
    return;
  }
  e->resumeAt = now + h.promise().waitSeconds;
  e->waitFrame = frame;
  soonest_ = std::min(soonest_, e->resumeAt);
}

void RoutineRunner::MarkDead(Entry& e) {
  if (e.dead) return;
  e.dead = true;
  anyDead_ = true;
  --e.owner->routines_;
}

void RoutineRunner::Kill(Entry& e) {
  MarkDead(e);
  if (!e.running && e.handle) {
    e.handle.destroy();
    e.handle = {};
  }
}

void RoutineRunner::Stop(RoutineId id) {
  for (auto& e : entries_)
    if (e.id == id && !e.dead) Kill(e);
  if (depth_ == 0) Compact();
}

void RoutineRunner::StopAll(const Component* owner) {
  // Asked for every component of a deactivated subtree: most have no routine at all.
  if (owner->routines_ == 0) return;
  for (auto& e : entries_)
    if (e.owner == owner && !e.dead) Kill(e);
  if (depth_ == 0) Compact();
}

void RoutineRunner::Pass(double now, uint64_t frame) {
  if (now + kTimeEpsilon < soonest_) return;  // most frames: nothing due yet
  // A whole look makes the bound exact again; what resumes or starts meanwhile lowers it.
  soonest_ = std::numeric_limits<double>::infinity();
  const size_t n = entries_.size();
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.dead || e.running) continue;
    if (frame <= e.waitFrame || now + kTimeEpsilon < e.resumeAt) {
      soonest_ = std::min(soonest_, e.resumeAt);
      continue;
    }
    Resume(i, now, frame);
  }
  if (depth_ == 0) Compact();
}

void RoutineRunner::Compact() {
  if (!anyDead_) return;
  anyDead_ = false;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead && !e.handle; }),
                 entries_.end());
}

size_t RoutineRunner::Count(const Component* owner) const {
  return std::count_if(entries_.begin(), entries_.end(), [owner](const Entry& e) { return e.owner == owner && !e.dead; });
}

size_t RoutineRunner::size() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; });
}

}  // namespace engine
