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
// pending call of that name on that component, also one due in the pass that is running.
class TimerQueue {
 public:
  void Schedule(Component* owner, std::string_view name, double due);
  void Cancel(const Component* owner, std::string_view name);
  void CancelAll(const Component* owner);
  bool IsPending(const Component* owner, std::string_view name) const;
  size_t size() const;
  // Fires what is due; `fire` is called with the owner and the name.
  template <class Fire>
  void Pass(double now, Fire&& fire);

 private:
  struct Entry {
    Component* owner;  // none once fired or cancelled while it waited in firing_
    std::string name;
    double due;
    uint64_t seq;
  };
  // Moves what is due now (and was scheduled before the pass) to firing_, in firing order.
  void TakeDue(double now);
  // A handler failed: what it left unfired goes back to wait for the next pass.
  void PutBackUnfired(size_t from);
  static constexpr double kTimeEpsilon = 1e-6;
  std::vector<Entry> entries_;
  std::vector<Entry> firing_;  // the pass's due timers, taken out at once
  uint64_t nextSeq_ = 0;
  // No entry is due before this (it may be earlier than the soonest left after a cancel).
  double soonest_ = std::numeric_limits<double>::infinity();
};

template <class Fire>
void TimerQueue::Pass(double now, Fire&& fire) {
  if (soonest_ > now + kTimeEpsilon) return;  // most frames: nothing due yet
  TakeDue(now);
  size_t i = 0;
  try {
    for (; i < firing_.size(); ++i) {
      Component* owner = firing_[i].owner;
      if (!owner) continue;  // cancelled by an earlier handler
      firing_[i].owner = nullptr;
      fire(owner, firing_[i].name);
    }
  } catch (...) {
    PutBackUnfired(i + 1);
    throw;
  }
  firing_.clear();
}

}  // namespace engine
