#pragma once
#include <cstddef>
#include <new>

namespace engine {

// Memory for what a scene makes and frees all the time: objects and components. A freed block
// goes on a list of its size and the next request of that size takes the last one freed, so a
// volley of shots or a shower of coins costs a list push and pop each instead of the system
// allocator's bins (which keep only a few blocks of a size at hand and sort the rest away).
// Blocks are never given back: the lists hold at most what was once alive at the same time.
// One pool per thread; sizes above kLargest go to the system allocator.
class BlockPool {
 public:
  static constexpr size_t kGrain = 16;
  static constexpr size_t kLargest = 1024;

  void* Take(size_t size) {
    if (size > kLargest) return ::operator new(size);
    Free*& head = heads_[Class(size)];
    if (Free* f = head) {
      head = f->next;
      return f;
    }
    return ::operator new(Class(size) * kGrain);
  }
  void Give(void* p, size_t size) noexcept {
    if (!p) return;
    if (size > kLargest) return ::operator delete(p);
    Free*& head = heads_[Class(size)];
    head = ::new (p) Free{head};
  }
  // Blocks waiting on the list of that size.
  size_t spare(size_t size) const;
  // Gives every spare block back to the system (the pool has no destructor: the one of a thread
  // lives as long as the objects made from it).
  void Drain();

  // From the pool of this thread, or straight from the system under AddressSanitizer, where a
  // reused block would hide a use after free from it.
  static void* Allocate(size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    return ::operator new(size);
#else
    return threadPool_.Take(size);
#endif
  }
  static void Release(void* p, size_t size) noexcept {
#if defined(__SANITIZE_ADDRESS__)
    ::operator delete(p, size);
#else
    threadPool_.Give(p, size);
#endif
  }

 private:
  struct Free {
    Free* next;
  };
  static constexpr size_t Class(size_t size) { return size == 0 ? 1 : (size + kGrain - 1) / kGrain; }
  Free* heads_[kLargest / kGrain + 1] = {};
  static constinit thread_local BlockPool threadPool_;
};

// For the containers that come and go with objects (an object's component list).
template <class T>
struct PoolAllocator {
  using value_type = T;
  static_assert(alignof(T) <= BlockPool::kGrain);
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { BlockPool::Release(p, n * sizeof(T)); }
  friend bool operator==(const PoolAllocator&, const PoolAllocator&) { return true; }
};

}  // namespace engine
