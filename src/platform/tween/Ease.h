#pragma once
// Easing curves and the small option types of tweens.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack };
// Restart jumps back to the start for each loop; Yoyo plays every other loop backwards, so one
// loop is one direction and an even count ends where it began.
enum class LoopType : uint8_t { Restart, Yoyo };
enum class PathType { CatmullRom, Linear };
// Which way an object turns when it faces its path (SetLookAt):
//   TopDown2D       turns about z only, its +x pointing along the travel, all the way round;
//   Sidescroller2D  stays upright: faces right or left (y rotation 0 or 180) and tilts about z
//                   by the climb, so it never ends up upside down.
enum class PathMode { TopDown2D, Sidescroller2D };

constexpr float kDefaultOvershoot = 1.70158f;

// t in [0, 1] to the eased fraction; back curves leave [0, 1] on the way, by more with a larger
// overshoot. Every curve gives exactly 0 at 0 and 1 at 1.
// Inline: the tween pass calls it once per tween and frame.
inline float EaseValue(Ease ease, float t, float s = kDefaultOvershoot) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + u * u * ((s + 1.0f) * u + s);
    }
  }
  return t;
}

// What a tween writes at eased fraction e of its way from a to b (floats or vectors): exactly a
// at 0 and exactly b at 1.
template <class T>
T Mix(T a, T b, float e) {
  return a * (1.0f - e) + b * e;
}

}  // namespace engine
