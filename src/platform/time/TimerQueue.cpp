#include "platform/time/TimerQueue.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}

void TimerQueue::Schedule(Component* owner, std::string_view name, double due) {
  entries_.push_back(Entry{owner, std::string(name), due, nextSeq_++});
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
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->seq >= seqLimit || it->due > now + kTimeEpsilon) continue;
    if (best == entries_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)) best = it;
  }
  if (best == entries_.end()) return false;
  out = std::move(*best);
  entries_.erase(best);
  return true;
}

}  // namespace engine
