/*
 * Evaluates a single easing curve, settling progress outside 0..1 at the ends first.
 */
#include "platform/tween/Ease.h"

namespace engine {

float EaseValue(Ease ease, float t, float s) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    // With s = 1.70158, t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + u * u * ((s + 1.0f) * u + s);
    }
  }
  return t;
}

}  // namespace engine
