#include "platform/time/RoutineRunner.h"

#include "platform/scene/Component.h"

#include <algorithm>

namespace engine {

namespace {
// For the heap of wakes: the soonest on top (std heaps put the greatest there).
struct Later {
  template <class W>
  bool operator()(const W& a, const W& b) const {
    return a.at > b.at;
  }
};
}  // namespace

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
  Suspended(*e);
}

void RoutineRunner::Suspended(const Entry& e) {
  wakes_.push_back({e.resumeAt, e.id});
  std::push_heap(wakes_.begin(), wakes_.end(), Later{});
}

size_t RoutineRunner::IndexOf(RoutineId id) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, RoutineId i) { return e.id < i; });
  return it != entries_.end() && it->id == id ? static_cast<size_t>(it - entries_.begin()) : entries_.size();
}

void RoutineRunner::MarkDead(Entry& e) {
  if (e.dead) return;
  e.dead = true;
  ++dead_;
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
  if (const size_t i = IndexOf(id); i < entries_.size() && !entries_[i].dead) Kill(entries_[i]);
  if (depth_ == 0) Compact();
}

void RoutineRunner::StopAll(const Component* owner) {
  // Asked for every component of a deactivated subtree: most have no routine at all.
  if (owner->routines_ == 0) return;
  for (auto& e : entries_)
    if (e.owner == owner && !e.dead) Kill(e);
  if (depth_ == 0) Compact();
}

void RoutineRunner::ResumeDue(double now, uint64_t frame) {
  // What is due now, taken whole before any of it runs: what starts or suspends meanwhile waits.
  std::vector<RoutineId> due = std::move(due_);
  due.clear();
  notYet_.clear();
  while (!wakes_.empty() && !(now + kTimeEpsilon < wakes_.front().at)) {
    std::pop_heap(wakes_.begin(), wakes_.end(), Later{});
    const Wake w = wakes_.back();
    wakes_.pop_back();
    const size_t i = IndexOf(w.id);
    if (i == entries_.size() || entries_[i].dead) continue;  // stopped since it suspended
    if (frame <= entries_[i].waitFrame) notYet_.push_back(w);
    else due.push_back(w.id);
  }
  for (const Wake& w : notYet_) {
    wakes_.push_back(w);
    std::push_heap(wakes_.begin(), wakes_.end(), Later{});
  }
  // In start order, as a walk over every routine would meet them.
  std::sort(due.begin(), due.end());
  size_t next = 0;
  try {
    for (; next < due.size(); ++next) {
      const size_t i = IndexOf(due[next]);
      if (i == entries_.size() || entries_[i].dead || entries_[i].running) continue;
      Resume(i, now, frame);
    }
  } catch (...) {
    // A routine failed: the rest of what was due stays due for the next pass.
    for (size_t k = next + 1; k < due.size(); ++k)
      if (const size_t i = IndexOf(due[k]); i < entries_.size() && !entries_[i].dead) Suspended(entries_[i]);
    throw;
  }
  due_ = std::move(due);
  if (depth_ == 0) Compact();
}

void RoutineRunner::Compact() {
  // A pass looks routines up by id, so the dead may wait until they are as many as the rest.
  if (dead_ == 0 || dead_ * 2 < entries_.size()) return;
  std::erase_if(entries_, [](const Entry& e) { return e.dead && !e.handle; });
  dead_ = static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }));
}

size_t RoutineRunner::Count(const Component* owner) const {
  return std::count_if(entries_.begin(), entries_.end(), [owner](const Entry& e) { return e.owner == owner && !e.dead; });
}

size_t RoutineRunner::size() const { return entries_.size() - dead_; }

}  // namespace engine
