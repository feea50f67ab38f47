#include "platform/time/TimerQueue.h"

#include <algorithm>

namespace engine {

void TimerQueue::Schedule(Component* owner, std::string_view name, double due) {
  entries_.push_back(Entry{owner, std::string(name), due, nextSeq_++});
  soonest_ = std::min(soonest_, due);
}

void TimerQueue::Cancel(const Component* owner, std::string_view name) {
  std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner && e.name == name; });
}

void TimerQueue::CancelAll(const Component* owner) {
  std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner; });
}

bool TimerQueue::IsPending(const Component* owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.owner == owner && e.name == name; });
}

bool TimerQueue::TakeNextDue(double now, uint64_t seqLimit, Entry& out) {
  auto best = entries_.end();
  double soonest = std::numeric_limits<double>::infinity();
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    soonest = std::min(soonest, it->due);
    if (it->seq >= seqLimit || it->due > now + kTimeEpsilon) continue;
    if (best == entries_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)) best = it;
  }
  if (best == entries_.end()) {
    soonest_ = soonest;  // a whole look: the exact bound again
    return false;
  }
  out = std::move(*best);
  // Order in the list means nothing (due time and sequence decide), so the last fills the gap.
  if (best != entries_.end() - 1) *best = std::move(entries_.back());
  entries_.pop_back();
  return true;
}

}  // namespace engine
