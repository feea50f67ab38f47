#include "platform/time/TimerQueue.h"

#include <algorithm>

namespace engine {

void TimerQueue::Schedule(Component* owner, std::string_view name, double due) {
  entries_.push_back(Entry{owner, std::string(name), due, nextSeq_++});
  soonest_ = std::min(soonest_, due);
}

void TimerQueue::Cancel(const Component* owner, std::string_view name) {
  auto match = [&](const Entry& e) { return e.owner == owner && e.name == name; };
  std::erase_if(entries_, match);
  for (Entry& e : firing_)
    if (match(e)) e.owner = nullptr;
}

void TimerQueue::CancelAll(const Component* owner) {
  std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner; });
  for (Entry& e : firing_)
    if (e.owner == owner) e.owner = nullptr;
}

bool TimerQueue::IsPending(const Component* owner, std::string_view name) const {
  auto match = [&](const Entry& e) { return e.owner == owner && e.name == name; };
  return std::any_of(entries_.begin(), entries_.end(), match) || std::any_of(firing_.begin(), firing_.end(), match);
}

size_t TimerQueue::size() const {
  return entries_.size() + static_cast<size_t>(std::count_if(firing_.begin(), firing_.end(), [](const Entry& e) { return e.owner; }));
}

void TimerQueue::TakeDue(double now) {
  // One look at every timer: what is due goes, what is left gives the exact bound again. The
  // order in the list means nothing (due time and sequence decide).
  firing_.clear();
  double soonest = std::numeric_limits<double>::infinity();
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.due <= now + kTimeEpsilon) {  // all scheduled before the pass: what it schedules comes after
      firing_.push_back(std::move(e));
      continue;
    }
    soonest = std::min(soonest, e.due);
    if (kept != i) entries_[kept] = std::move(e);
    ++kept;
  }
  entries_.resize(kept);
  soonest_ = soonest;
  std::sort(firing_.begin(), firing_.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
}

void TimerQueue::PutBackUnfired(size_t from) {
  for (size_t i = from; i < firing_.size(); ++i)
    if (firing_[i].owner) {
      soonest_ = std::min(soonest_, firing_[i].due);
      entries_.push_back(std::move(firing_[i]));
    }
  firing_.clear();
}

}  // namespace engine
