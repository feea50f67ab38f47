#pragma once

namespace engine {

// An axis-aligned rectangle: corner (x, y) and extent; units depend on the use.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool Overlaps(const Rect& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
