#pragma once
#include <string_view>

namespace engine {

// Layers of scene objects. Cameras and ray casts filter by a mask of these bits.
struct Layers {
  static constexpr int Default = 0;
  static constexpr int UI = 5;
  static constexpr int Tutorial = 8;

  static constexpr unsigned Mask(int layer) { return 1u << layer; }
  static constexpr unsigned Everything = ~0u;

  // -1 for an unknown name.
  static int NameToLayer(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "UI") return UI;
    if (name == "Tutorial") return Tutorial;
    return -1;
  }
};

}  // namespace engine
