#pragma once
#include "platform/scene/BlockPool.h"
#include "platform/time/Coroutine.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

// A waiting routine: a C++20 coroutine that steps through game time with
//   co_await Wait(seconds);   // resumes in a later frame, once that much game time has passed
//   co_await NextFrame();     // resumes in the next frame
// It is owned by the component that started it and ends with it.
class Routine {
 public:
  struct promise_type {
    double waitSeconds = 0;  // set by the awaitable the routine is suspended on
    std::exception_ptr error;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    // A coin's wait makes and ends a routine each: frames are recycled like components.
    static void* operator new(size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* p, size_t size) noexcept { BlockPool::Release(p, size); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_{};
};

struct Wait {
  double seconds;
  explicit Wait(double s) : seconds(s < 0 ? 0 : s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = 0; }
  void await_resume() const noexcept {}
};

}  // namespace engine
