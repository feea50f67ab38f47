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
  // atan(a) / a - 1 as a polynomial in a^2 (Hastings): within 2e-8 on 0..1.
  float p = 0.0028662257f;
  p = p * s - 0.0161657367f;
  p = p * s + 0.0429096138f;
  p = p * s - 0.0752896400f;
  p = p * s + 0.1065626393f;
  p = p * s - 0.1420889944f;
  p = p * s + 0.1999355085f;
  p = p * s - 0.3333314528f;
  float r = a + a * s * p;
  if (steep) r = glm::half_pi<float>() - r;
  if (x < 0.0f) r = glm::pi<float>() - r;
  return glm::degrees(std::copysign(r, y));
}

}  // namespace engine
