#pragma once
// Values compared as the bytes they are: a NaN read back the same must not look changed, and a
// -0 after a 0 must. The browser's library has no std::bit_cast.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace game::bitwise {

inline std::uint64_t Bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Two tables (std::array) of the same type, whole or at one index.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

template <class T>
bool SameAt(const T& a, const T& b, std::size_t i) {
  return std::memcmp(&a[i], &b[i], sizeof a[i]) == 0;
}

}  // namespace game::bitwise
