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
// A block of a whole number of cache lines starts on a line, so what a class lays out to share a
// line (an object's flags and transform) shares one; a size of its class is never another's.
class BlockPool {
 public:
  static constexpr size_t kGrain = 16;
  static constexpr size_t kLine = 64;
  static constexpr size_t kLargest = 1024;

  void* Take(size_t size) {
    if (size > kLargest) return Fresh(size);
    Free*& head = heads_[Class(size)];
    if (Free* f = head) {
      head = f->next;
      return f;
    }
    return Fresh(Class(size) * kGrain);
  }
  void Give(void* p, size_t size) noexcept {
    if (!p) return;
    if (size > kLargest) return Return(p, size);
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
    return Fresh(size);
#else
    return threadPool_.Take(size);
#endif
  }
  static void Release(void* p, size_t size) noexcept {
#if defined(__SANITIZE_ADDRESS__)
    Return(p, size);
#else
    threadPool_.Give(p, size);
#endif
  }

 private:
  struct Free {
    Free* next;
  };
  static bool Lined(size_t bytes) { return bytes % kLine == 0; }
  static void* Fresh(size_t bytes) {
    return Lined(bytes) ? ::operator new(bytes, std::align_val_t{kLine}) : ::operator new(bytes);
  }
  static void Return(void* p, size_t bytes) noexcept {
    if (Lined(bytes))
      ::operator delete(p, std::align_val_t{kLine});
    else
      ::operator delete(p);
  }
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
