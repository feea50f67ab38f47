#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Named timers of one scene, in game time. Due timers fire in order of due time, then of
// scheduling. A timer scheduled during a pass (even with delay 0) waits for the next pass, so a
// handler that schedules itself again never runs re-entrantly. Cancelling a name cancels every
// pending call of that name on that component.
class TimerQueue {
 public:
  void Schedule(Component* owner, std::string_view name, double due);
  void Cancel(const Component* owner, std::string_view name);
  void CancelAll(const Component* owner);
  bool IsPending(const Component* owner, std::string_view name) const;
  size_t size() const { return entries_.size(); }
  // Fires what is due; `fire` is called with the owner and the name.
  template <class Fire>
  void Pass(double now, Fire&& fire);

 private:
  struct Entry {
    Component* owner;
    std::string name;
    double due;
    uint64_t seq;
  };
  bool TakeNextDue(double now, uint64_t seqLimit, Entry& out);
  static constexpr double kTimeEpsilon = 1e-6;
  std::vector<Entry> entries_;
  uint64_t nextSeq_ = 0;
  // No entry is due before this (it may be earlier than the soonest left after a cancel).
  double soonest_ = std::numeric_limits<double>::infinity();
};

template <class Fire>
void TimerQueue::Pass(double now, Fire&& fire) {
  if (soonest_ > now + kTimeEpsilon) return;  // most frames: nothing due yet
  const uint64_t limit = nextSeq_;
  Entry e;
  while (TakeNextDue(now, limit, e)) fire(e.owner, e.name);
}

}  // namespace engine
