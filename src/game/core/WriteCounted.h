#pragma once
// A value that counts its writes, so that what was worked out from it can tell it still stands by
// one compare instead of reading the whole value again. Reads go through * and -> (const only);
// the one way to write is to assign a whole new value, which moves the count.
#include <cstdint>
#include <utility>

namespace game {

template <class T>
class WriteCounted {
 public:
  WriteCounted() = default;
  WriteCounted(T value) : value_(std::move(value)) {}
  WriteCounted(const WriteCounted&) = default;
  // Another one's value is a write here too: its count says nothing of this one.
  WriteCounted& operator=(const WriteCounted& other) { return *this = *other; }
  WriteCounted& operator=(T value) {
    value_ = std::move(value);
    ++writes_;
    return *this;
  }

  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }
  std::uint64_t writes() const { return writes_; }

 private:
  T value_{};
  std::uint64_t writes_ = 0;
};

}  // namespace game
