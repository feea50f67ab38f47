/*
 * Cuts the window down to the sprite's unit square and gives nothing when no area is left.
 */
#include "platform/render/ClippedSprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<ClippedSprite::Part> ClippedSprite::DrawnPart() const {
  const Rect& w = clipRect;
  // Negated tests also catch NaN sizes; xMax can overflow even when x is finite.
  if (!(w.width > 0) || !(w.height > 0) || !std::isfinite(w.x) || !std::isfinite(w.y) || !std::isfinite(w.xMax()) ||
      !std::isfinite(w.yMax()))
    return std::nullopt;
  const float x0 = std::max(w.x, 0.0f), x1 = std::min(w.xMax(), 1.0f);
  const float y0 = std::max(w.y, 0.0f), y1 = std::min(w.yMax(), 1.0f);
  if (!(x1 > x0) || !(y1 > y0)) return std::nullopt;
  Part p;
  p.source = {x0, y0, x1 - x0, y1 - y0};
  p.target = p.source;
  return p;
}

}  // namespace engine
