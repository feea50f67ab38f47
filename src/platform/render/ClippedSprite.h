#pragma once
#include "platform/render/SpriteRenderer.h"

#include <optional>

namespace engine {

// A sprite seen through a window, for bars. clipRect is that window in the sprite's unit square
// (x, y from its bottom left; width, height): the part of the sprite inside it is drawn at its
// own place in the box, cut rather than squeezed. So (0, 0, 1, 1) shows all of it,
// (-0.3, 0, 1, 1) its left 70 % (a bar emptied from the right) and (-1, 0, 1, 1) nothing.
class ClippedSprite : public SpriteRenderer {
 public:
  Rect clipRect{0, 0, 1, 1};

  struct Part {
    Rect source;  // in the sprite's unit square
    Rect target;  // in the box's unit square: the same place, since the part is not moved
  };
  // What to draw, or nothing when the window misses the sprite (or is degenerate).
  std::optional<Part> DrawnPart() const;
};

}  // namespace engine
