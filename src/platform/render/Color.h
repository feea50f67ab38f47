#pragma once
// A colour as red, green, blue and alpha from 0 to 1.

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  bool operator==(const Color&) const = default;
};

}  // namespace engine
