#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Opaque handle of a scene object: a slot index and the slot's generation when the object was made.
// A handle to a destroyed object never resolves again, even after its slot is reused.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 is never a live generation, so a default id is always empty
  bool IsNull() const { return generation == 0; }
  friend bool operator==(ObjectId a, ObjectId b) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  size_t operator()(engine::ObjectId id) const noexcept {
    return std::hash<uint64_t>{}(uint64_t(id.index) << 32 | id.generation);  // size_t is 32 bits in a browser
  }
};
