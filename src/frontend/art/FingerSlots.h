#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace frontend {

// The engine's finger ids for a platform's touch ids: small numbers from 0, a lifted finger's
// number given to the next new finger, as a phone numbers its touches.
class FingerSlots {
 public:
  // The finger of a platform touch id; a new one when `create`, else -1 for a touch not held.
  int Slot(int64_t id, bool create) {
    for (std::size_t i = 0; i < ids_.size(); ++i)
      if (used_[i] && ids_[i] == id) return static_cast<int>(i);
    if (!create) return -1;
    for (std::size_t i = 0; i < ids_.size(); ++i)
      if (!used_[i]) {
        ids_[i] = id;
        used_[i] = true;
        return static_cast<int>(i);
      }
    ids_.push_back(id);
    used_.push_back(true);
    return static_cast<int>(ids_.size() - 1);
  }
  void Lift(int slot) {
    if (slot >= 0 && static_cast<std::size_t>(slot) < used_.size()) used_[static_cast<std::size_t>(slot)] = false;
  }

 private:
  std::vector<int64_t> ids_;  // index = the engine's finger id
  std::vector<bool> used_;
};

}  // namespace frontend
