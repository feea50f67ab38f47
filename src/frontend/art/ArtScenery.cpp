/*
 * Paints landscape backdrops, banners and effect sprites in code, choosing the picture from words
 * in the asset name. PaintScenery tests the backdrop prefixes first, then the banners, then the
 * effects, and returns nullopt when none fits, so a name takes the first branch that accepts it.
 * Each branch makes its own canvas and hands it to a helper or paints it in place. Later fills are
 * painted over earlier ones, so the order of the calls in a helper is part of the picture.
 */
#include "frontend/art/ArtBook.h"

#include <cmath>

namespace frontend {

using art::Has;
using C = Canvas;

namespace {

// One landscape: the text looked for in the asset name, five 0xrrggbb colours and the kind that
// selects the extra shapes in Background.
struct Palette {
  std::string_view key;
  uint32_t skyTop, skyBottom, hills, ground, detail;
  enum Kind { Snow, Palace, Ruins, Waste, Fields, Night, Lava, Desert, Forest, Valley } kind;
};

// Row order matters twice: when a name holds two keys the later row wins, and names without a key
// are spread over the rows by index, so adding or moving rows changes their backdrops.
constexpr Palette kPalettes[] = {
    {"bingxue", 0x9fd3ff, 0xe8f6ff, 0xc7dff0, 0xf4fbff, 0x7fb2d9, Palette::Snow},
    {"gongdian", 0x3b1f5c, 0xb07cc6, 0x5e3a80, 0x7a5c3a, 0xffd36b, Palette::Palace},
    {"guchengyiji", 0xc9b79c, 0xefe2c8, 0x9b8a70, 0xb59f7d, 0x6f604c, Palette::Ruins},
    {"huangyuan", 0xe07b39, 0xffc68a, 0x8f4a25, 0xa9683a, 0x5a2e14, Palette::Waste},
    {"jiaowai", 0x7ec8f0, 0xd9f2ff, 0x5fae5a, 0x7cc25c, 0x3d7d35, Palette::Fields},
    {"lanseshenye", 0x060a2e, 0x1f3a7a, 0x16214f, 0x1c2b55, 0xffffff, Palette::Night},
    {"rongyan", 0x2a0505, 0x8a1a0a, 0x3a0d08, 0x4a1a10, 0xff6a00, Palette::Lava},
    {"shamo", 0xf7c873, 0xfff1c9, 0xe0a74f, 0xedc27a, 0xb07a35, Palette::Desert},
    {"yinansenlin", 0x0e2a1a, 0x3f6b4a, 0x123a22, 0x24482c, 0x0a1f10, Palette::Forest},
    {"yougu", 0x5fb3b3, 0xc8f0e0, 0x3f8f7f, 0x6fb98f, 0x2f6f5f, Palette::Valley},
};

// Two sines with repeats of about 140 and 57 pixels keep the line from looking regular. The
// weights 0.6 and 0.4 add up to 1, so the result stays within -1..1 and the caller's factor is the
// largest swing. The seed shifts both phases.
float Wave(float x, float seed) { return std::sin(x * 0.045f + seed) * 0.6f + std::sin(x * 0.11f + seed * 2.3f) * 0.4f; }

void Background(C& c, const Palette& p) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill(C::Box({-2, -2}, {w + 2, h + 2}), c.Vertical(Hex(p.skyTop), Hex(p.skyBottom)));
  if (p.kind == Palette::Night)
    for (int i = 0; i < 40; ++i) {
      // One hash supplies three values from different bits: x in 0..179, y in 0..99 and a radius
      // of 0.6, 1.0 or 1.4. Hashing the index keeps the pattern fixed between runs.
      const uint32_t hsh = art::Hash(std::to_string(i));
      // High in the sky only: a star low enough to miss the hills shone as a lone white square.
      c.Fill(C::Circle({float(hsh % 180), float((hsh >> 8) % 100)}, 0.6f + (hsh >> 16) % 3 * 0.4f), Hex(0xffffff));
    }
  if (p.kind == Palette::Fields || p.kind == Palette::Desert || p.kind == Palette::Waste)
    c.Fill(C::Circle({140, 60}, 18), Hex(p.kind == Palette::Fields ? 0xfff6a0 : 0xfff0d0));
  if (p.kind == Palette::Night) c.Fill(C::Subtract(C::Circle({140, 50}, 14), C::Circle({148, 44}, 12)), Hex(0xfff8d0));
  const float horizon = h * 0.55f;
  c.Fill([&](glm::vec2 q) { return q.y - (horizon - 40 - 30 * Wave(q.x, 1.7f)); }, Hex(p.hills).Lighter(0.25f));
  c.Fill([&](glm::vec2 q) { return q.y - (horizon - 10 - 20 * Wave(q.x + 60, 4.1f)); }, Hex(p.hills));
  switch (p.kind) {
    case Palette::Palace:
      for (float x : {30.0f, 90.0f, 150.0f}) {
        c.Fill(C::Box({x - 12, horizon - 90}, {x + 12, horizon}), Hex(0x4a2c6a));
        c.Fill(C::Polygon({{x - 16, horizon - 90}, {x + 16, horizon - 90}, {x, horizon - 120}}), Hex(p.detail));
      }
      break;
    case Palette::Ruins:
      // The hash of x gives each column its own height, from 40 to 79 pixels above the horizon.
      for (float x : {25.0f, 70.0f, 130.0f, 165.0f})
        c.Fill(C::Box({x - 7, horizon - 40 - float(art::Hash(std::to_string(int(x))) % 40)}, {x + 7, horizon}), Hex(p.detail));
      break;
    case Palette::Forest:
    case Palette::Fields:
    case Palette::Valley:
      for (int i = 0; i < 7; ++i) {
        // Tops cycle through three heights, 50, 62 and 74 pixels above the horizon. The trees are
        // 28 wide and 27 apart, so their feet just overlap and form a closed row.
        const float x = 10 + i * 27.0f, top = horizon - 50 - float(i % 3) * 12;
        c.Fill(C::Polygon({{x - 14, horizon + 4}, {x + 14, horizon + 4}, {x, top}}), Hex(p.detail));
      }
      break;
    case Palette::Snow:
      for (int i = 0; i < 30; ++i) {
        const uint32_t hsh = art::Hash("snow" + std::to_string(i));
        c.Fill(C::Circle({float(hsh % 180), float((hsh >> 8) % 300)}, 1.2f), Rgba{1, 1, 1, 0.85f});
      }
      break;
    default: break;
  }
  // The distance is negative below the horizon, at y 176 on a 320 high canvas, so everything from
  // there down is filled. It has to follow the trees, whose feet reach 4 pixels lower and are
  // hidden by it. The gradient spans the whole canvas, so the ground starts already 55 percent of
  // the way to its darker colour.
  c.Fill([&](glm::vec2 q) { return horizon - q.y; }, c.Vertical(Hex(p.ground).Lighter(0.1f), Hex(p.ground).Darker(0.35f)));
  // Pools and the wavy line below lie on the ground, so they must be painted after it. The pools
  // alternate between y 206 and 256.
  if (p.kind == Palette::Lava)
    for (int i = 0; i < 5; ++i)
      c.Fill(C::Ellipse({20 + i * 37.0f, horizon + 30 + (i % 2) * 50.0f}, {16, 4}), Hex(p.detail));
  // Taking the absolute distance to a curve and subtracting 1.5 leaves a band about 3 pixels
  // thick, here swinging 8 pixels around y 236.
  if (p.kind == Palette::Desert || p.kind == Palette::Waste)
    c.Fill([&](glm::vec2 q) { return std::fabs(q.y - (horizon + 60 + 8 * Wave(q.x, 0.3f))) - 1.5f; }, Hex(p.detail).WithAlpha(0.5f));
}

void Glow(C& c, Rgba hue, bool ring) {
  const glm::vec2 m{c.width() / 2.0f, c.height() / 2.0f};
  const float r = c.width() / 2.0f - 2;
  c.Fill(C::Circle(m, r), [m, r, hue, ring](glm::vec2 p) {
    const float d = glm::length(p - m) / r;
    const float a = ring ? std::max(0.0f, 1 - std::fabs(d - 0.75f) * 4) * 0.9f + (1 - d) * 0.25f : (1 - d) * (1 - d);
    return hue.WithAlpha(std::clamp(a, 0.0f, 1.0f));
  });
}

void Burst(C& c, Rgba hue, int rays) {
  const glm::vec2 m{c.width() / 2.0f, c.height() / 2.0f};
  Glow(c, hue.WithAlpha(0.6f), false);
  c.Fill(C::Star(m, c.width() / 2.0f - 4, c.width() / 7.0f, rays), hue.Lighter(0.5f));
  c.Fill(C::Circle(m, c.width() / 9.0f), Hex(0xffffff));
}

// The tails go first because the body, which starts 24 pixels in, must cover their inner ends at
// 40. The notch at 18 stays in view.
void Banner(C& c, Rgba hue) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill(C::Polygon({{0, h * 0.2f}, {40, h * 0.2f}, {40, h * 0.9f}, {0, h * 0.9f}, {18, h * 0.55f}}), hue.Darker(0.4f));
  c.Fill(C::Polygon({{w, h * 0.2f}, {w - 40, h * 0.2f}, {w - 40, h * 0.9f}, {w, h * 0.9f}, {w - 18, h * 0.55f}}), hue.Darker(0.4f));
  c.Fill(C::Box({24, 6}, {w - 24, h - 14}, 10), c.Vertical(hue.Lighter(0.35f), hue.Darker(0.2f)));
  c.Stroke(C::Box({30, 12}, {w - 30, h - 20}, 8), 3, Hex(0xffd700));
}

}  // namespace

std::optional<Canvas> ArtBook::PaintScenery(std::string_view name) {
  if (name.starts_with("scene_") || name.starts_with("bg_")) {
    const Palette* pick = nullptr;
    // The loop runs on after a match, so the last matching row is the one used.
    for (const Palette& p : kPalettes)
      if (Has(name, p.key)) pick = &p;
    if (!pick) pick = &kPalettes[art::Hash(name) % std::size(kPalettes)];
    C c(180, 320);
    Background(c, *pick);
    return c;
  }
  if (name.starts_with("banner_")) {
    C c(384, 104);
    // Red is tested before green, so a name with both "boss" and "win" gets the red banner.
    Banner(c, Has(name, "boss") || Has(name, "lose") ? Hex(0xb71c1c) : Has(name, "win") ? Hex(0x2e7d32) : art::HueOf(name));
    return c;
  }
  if (name.starts_with("fx_") || Has(name, "projectile") || Has(name, "bullet") || Has(name, "orb") || Has(name, "ulti")) {
    C c(96, 96);
    // The tests run from top to bottom and the first hit decides: a name with both "aura" and
    // "hit" becomes a ring, not a burst.
    if (Has(name, "aura")) {
      Glow(c, Has(name, "blue") ? Hex(0x40a0ff) : Has(name, "red") ? Hex(0xff4040) : Has(name, "yellow") ? Hex(0xffe040)
                                                                                                    : art::HueOf(name),
           true);
    } else if (Has(name, "blade") || Has(name, "slash")) {
      // Cutting a circle shifted 14 pixels to the left leaves a crescent, 18 pixels thick at its
      // middle on the right and thinning towards both tips.
      c.Fill(C::Subtract(C::Circle({40, 48}, 44), C::Circle({26, 48}, 40)), c.Vertical(Hex(0xe0f7ff), Hex(0x40c0ff)));
    } else if (Has(name, "smoke")) {
      // Each vec3 holds x, y and radius. The puffs are translucent, so where two overlap the alpha
      // rises from 0.6 to 0.84.
      for (glm::vec3 puff : {glm::vec3{36, 56, 24}, glm::vec3{60, 50, 22}, glm::vec3{48, 34, 20}})
        c.Fill(C::Circle({puff.x, puff.y}, puff.z), Rgba{0.75f, 0.75f, 0.78f, 0.6f});
    } else if (Has(name, "level") || Has(name, "upgrade")) {
      Burst(c, Hex(0xffd700), 12);
    } else if (Has(name, "tap") || Has(name, "hit")) {
      Burst(c, Hex(0xffffff), 8);
    } else {
      Burst(c, art::HueOf(name), 6);
    }
    return c;
  }
  return std::nullopt;
}

}  // namespace frontend
