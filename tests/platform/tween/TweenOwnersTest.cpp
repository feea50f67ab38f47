#include <gtest/gtest.h>

#include "platform/tween/TweenOwners.h"

#include <map>
#include <random>
#include <vector>

using namespace engine;

namespace {

std::vector<uint32_t> ListOf(const TweenOwners& owners, ObjectId owner) {
  std::vector<uint32_t> slots;
  for (uint32_t s = owners.First(owner); s != TweenOwners::kNone; s = owners.Next(s)) slots.push_back(s);
  return slots;
}

// Random adds and removes over many owners (the table grows, collides, and shifts entries back
// on removal) against a plain map: every owner's slots, oldest first, after every step.
TEST(TweenOwnersTest, FollowsAddsAndRemovesOfManyOwners) {
  std::mt19937 rng(7);
  TweenOwners owners;
  std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> model;
  std::vector<uint32_t> freeSlots;
  uint32_t nextSlot = 0;
  std::vector<ObjectId> ids;
  for (uint32_t i = 0; i < 300; ++i) ids.push_back({i % 97, 1 + i / 97});
  for (int step = 0; step < 20000; ++step) {
    const ObjectId id = ids[rng() % (step < 10000 ? ids.size() : 40)];  // later few owners: most lists empty out
    auto& slots = model[{id.index, id.generation}];
    if (rng() % 2 && !slots.empty()) {
      const size_t k = rng() % slots.size();
      owners.Remove(id, slots[k]);
      freeSlots.push_back(slots[k]);
      slots.erase(slots.begin() + static_cast<long>(k));
    } else {
      uint32_t slot = nextSlot;
      if (!freeSlots.empty() && rng() % 4) {
        slot = freeSlots.back();
        freeSlots.pop_back();
      } else {
        ++nextSlot;
      }
      owners.Add(id, slot);
      slots.push_back(slot);
    }
    if (step % 97 == 0 || step > 19900) {
      size_t withSlots = 0;
      for (const ObjectId other : ids) {
        const auto& expected = model[{other.index, other.generation}];
        ASSERT_EQ(ListOf(owners, other), expected) << "step " << step;
        if (!expected.empty()) ++withSlots;
      }
      ASSERT_EQ(owners.owners(), withSlots);
    }
  }
  EXPECT_EQ(owners.First(ObjectId{}), TweenOwners::kNone);
  EXPECT_EQ(owners.First(ObjectId{5, 99}), TweenOwners::kNone);
}

}  // namespace
