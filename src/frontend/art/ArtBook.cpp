/*
 * Turns a sprite name into a picture by asking the families in a fixed order; the first one that
 * returns a canvas wins, and an empty result from the last means no drawing. The helpers in art
 * derive repeatable colours from names.
 */
#include "frontend/art/ArtBook.h"

#include <cmath>

namespace frontend {

namespace art {

bool Has(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

uint32_t Hash(std::string_view s) {
  uint32_t h = 2166136261u;  // FNV-1a: stable across runs, so a name always gets the same colours
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

Rgba Hue(float h, float s, float v) {
  // Wraps the hue into one turn: 1.25 becomes 0.25 and -0.25 becomes 0.75.
  h = h - std::floor(h);
  const float i = std::floor(h * 6), f = h * 6 - i;
  const float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  // A tiny negative hue can round to a full 1 above and give sector 6; the remainder brings it
  // back to red. A hue of 0.5 gives sector 3 with f 0, which is cyan.
  switch (static_cast<int>(i) % 6) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

Rgba HueOf(std::string_view s, float sat, float v) { return Hue(static_cast<float>(Hash(s) % 1000) / 1000.0f, sat, v); }

}  // namespace art

std::optional<Canvas> ArtBook::Paint(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // Controls first: their exact names would otherwise fall to looser families by a word in them.
  if (auto c = PaintReward(name)) return c;
  if (auto c = PaintControl(name)) return c;
  if (auto c = PaintShop(name)) return c;
  if (auto c = PaintBonus(name)) return c;
  if (auto c = PaintTutorial(name)) return c;
  if (auto c = PaintScenery(name)) return c;
  if (auto c = PaintFigure(name)) return c;
  return PaintInterface(name);
}

Canvas ArtBook::Placeholder() {
  Canvas c(32, 32);
  // The two fills test the same 8-pixel squares with opposite signs, so each takes the squares the
  // other leaves.
  c.Fill([](glm::vec2 p) { return ((int(p.x) / 8 + int(p.y) / 8) % 2) ? -1.0f : 1.0f; }, Hex(0xff00ff));
  c.Fill([](glm::vec2 p) { return ((int(p.x) / 8 + int(p.y) / 8) % 2) ? 1.0f : -1.0f; }, Hex(0x000000));
  return c;
}

}  // namespace frontend
