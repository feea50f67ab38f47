#pragma once
#include "platform/render/SpriteRenderer.h"

#include <optional>

namespace engine {

// A sprite seen through a window, for bars. clipRect is that window in the sprite's unit square
// (x, y from its bottom left; width, height); it is stretched over the whole box, and only the
// part of the window that lies on the sprite is drawn. So (0, 0, 1, 1) shows all of it and
// (-0.3, 0, 1, 1) shows its left 70 % over the right 70 % of the box; (-1, 0, 1, 1) shows nothing.
class ClippedSprite : public SpriteRenderer {
 public:
  Rect clipRect{0, 0, 1, 1};

  struct Part {
    Rect source;  // in the sprite's unit square
    Rect target;  // in the box's unit square
  };
  // What to draw, or nothing when the window misses the sprite (or is degenerate).
  std::optional<Part> DrawnPart() const;
};

}  // namespace engine
