#pragma once
// A colour as red, green, blue and alpha from 0 to 1.
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  bool operator==(const Color&) const = default;

  // "rrggbbaa" or "rrggbb" (opaque), either case; nothing for anything else.
  static std::optional<Color> FromHex(std::string_view hex);
};

}  // namespace engine
