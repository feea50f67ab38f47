#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <limits>

namespace engine {

// The angle of (x, y) in degrees, as std::atan2 gives it but for its last bits: within 1e-7 rad
// (a few millionths of a degree), exact on the axes, with the library's own answer for zeros,
// infinities and NaN. A third of the library's cost (which goes through atanf behind a wrapper),
// for what turns every frame to face its way: the difference never shows.
inline float HeadingDegrees(float y, float x) {
  const float ax = std::abs(x), ay = std::abs(y);
  constexpr float kBig = std::numeric_limits<float>::max();
  if (!(ax <= kBig && ay <= kBig) || (ax == 0.0f && ay == 0.0f)) return glm::degrees(std::atan2(y, x));
  const bool steep = ay > ax;
  const float a = steep ? ax / ay : ay / ax;  // 0..1
  const float s = a * a;
  // atan(a) / a - 1 as a polynomial in a^2 (Hastings): within 2e-8 on 0..1. Summed in pairs
  // (Estrin) rather than term by term, so the terms do not wait for each other.
  const float s2 = s * s, s4 = s2 * s2;
  const float p01 = -0.3333314528f + 0.1999355085f * s, p23 = -0.1420889944f + 0.1065626393f * s;
  const float p45 = -0.0752896400f + 0.0429096138f * s, p67 = -0.0161657367f + 0.0028662257f * s;
  const float p = (p01 + p23 * s2) + (p45 + p67 * s2) * s4;
  float r = a + a * s * p;
  if (steep) r = glm::half_pi<float>() - r;
  if (x < 0.0f) r = glm::pi<float>() - r;
  return glm::degrees(std::copysign(r, y));
}

}  // namespace engine
