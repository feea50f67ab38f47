#include "platform/scene/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace engine;

namespace {

// A pool of its own (the one of the thread is bypassed in the sanitizer build the tests run in),
// drained at the end so that the leak checker sees nothing left.
struct LocalPool : BlockPool {
  ~LocalPool() { Drain(); }
};

TEST(BlockPool, AFreedBlockServesTheNextOfItsSizeOnly) {
  LocalPool pool;
  void* a = pool.Take(200);
  void* b = pool.Take(200);
  std::memset(a, 0xab, 200);  // the whole size is there
  pool.Give(a, 200);
  pool.Give(b, 200);
  EXPECT_EQ(pool.spare(200), 2u);
  EXPECT_EQ(pool.spare(100), 0u);
  void* other = pool.Take(100);  // another size makes its own
  EXPECT_NE(other, a);
  EXPECT_NE(other, b);
  EXPECT_EQ(pool.Take(193), b);  // the same grain of 16: the last freed first
  EXPECT_EQ(pool.Take(208), a);
  EXPECT_EQ(pool.spare(200), 0u);
  pool.Give(other, 100);
  pool.Give(a, 200);
  pool.Give(b, 200);
}

TEST(BlockPool, BlocksAreAlignedAndBigOnesGoToTheSystem) {
  LocalPool pool;
  std::vector<void*> taken;
  for (size_t size : {1u, 8u, 24u, 100u, 344u, 384u, 1024u, 1025u, 5000u, 5120u}) {
    void* p = pool.Take(size);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % BlockPool::kGrain, 0u) << size;
    if (size % BlockPool::kLine == 0) EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % BlockPool::kLine, 0u) << size;
    std::memset(p, 0, size);
    pool.Give(p, size);
    EXPECT_EQ(pool.spare(size), size <= BlockPool::kLargest ? 1u : 0u) << size;
    taken.push_back(pool.Take(size));
  }
  const size_t sizes[] = {1, 8, 24, 100, 344, 384, 1024, 1025, 5000, 5120};
  for (size_t i = 0; i < taken.size(); ++i) pool.Give(taken[i], sizes[i]);
}

}  // namespace
