#pragma once
#include "platform/scene/ObjectId.h"

#include <cstdint>
#include <vector>

namespace engine {

// Which tween slots each owner has, oldest first, without a heap node per owner or per tween:
// the slots of one owner are linked through a list beside the slots, and an open-addressing
// table (linear probing, deletion by shifting back) finds an owner's first and last slot.
class TweenOwners {
 public:
  static constexpr uint32_t kNone = ~0u;

  // slot must not be listed already.
  void Add(ObjectId owner, uint32_t slot);
  // slot must be listed for owner.
  void Remove(ObjectId owner, uint32_t slot);
  uint32_t First(ObjectId owner) const;
  uint32_t Next(uint32_t slot) const { return links_[slot].next; }
  size_t owners() const { return used_; }

 private:
  struct Link {
    uint32_t prev = kNone;
    uint32_t next = kNone;
  };
  struct Entry {
    ObjectId owner;  // a null id: empty
    uint32_t first = kNone;
    uint32_t last = kNone;
  };
  size_t Home(ObjectId owner) const;
  // The entry of owner, or the empty one where it would go.
  size_t Find(ObjectId owner) const;
  void Erase(size_t at);
  void Grow();

  std::vector<Link> links_;   // by slot
  std::vector<Entry> table_;  // a power of two long, at most half full
  size_t used_ = 0;
};

}  // namespace engine
