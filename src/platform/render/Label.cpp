#include "platform/render/Label.h"

#include <algorithm>

namespace engine {

std::string Label::InlineSprite(int n) const {
  if (inlineSprites && n >= 0 && static_cast<size_t>(n) < inlineSprites->size() && !(*inlineSprites)[n].empty())
    return (*inlineSprites)[n];
  return "sticker_" + std::to_string(n);
}

Rect Label::LocalBounds() const {
  if (box.x > 0 && box.y > 0) return {-box.x / 2, -box.y / 2, box.x, box.y};
  // No box: a rough extent of one line, enough to tell whether it is in view.
  const float h = std::max(fontSize, 1.0f) / kPixelsPerUnit;
  const float w = h * 0.6f * static_cast<float>(std::max<size_t>(text.size(), 1));
  const float x = align == Align::Left ? 0 : align == Align::Center ? -w / 2 : -w;
  return {x, -h / 2, w, h};
}

}  // namespace engine
