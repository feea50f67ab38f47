/*
 * Draws small pictograms onto a canvas the caller already has. DrawGlyph wraps the canvas, centre
 * and radius in a Pen, then a switch fills that glyph's shapes from back to front. The Pen turns
 * unit-circle coordinates into pixels, so each glyph keeps its proportions at any radius. Shapes
 * are distance functions, negative inside, which can be joined or cut before they are filled.
 * Nothing is kept between calls.
 */
#include "frontend/art/ArtGlyphs.h"

#include <cmath>
#include <vector>

namespace frontend {

using C = Canvas;

namespace {

constexpr float kPi = 3.14159265f;

// Glyphs are laid out on a unit circle (x right, y down) and scaled to the one asked for.
struct Pen {
  // A reference, so a Pen must not outlive the canvas it draws on.
  C& c;
  glm::vec2 m;
  float r;
  // Maps a unit point to pixels: with centre (40, 40) and r = 20, P(0.5, -1) is (50, 20). It is
  // for points; plain lengths such as radii are multiplied by `r` instead.
  glm::vec2 P(float x, float y) const { return m + glm::vec2{x, y} * r; }
  // The points keep their order, because consecutive ones form the edges of the outline.
  C::Sdf Poly(std::initializer_list<glm::vec2> unit) const {
    std::vector<glm::vec2> v;
    for (glm::vec2 u : unit) v.push_back(P(u.x, u.y));
    return C::Polygon(std::move(v));
  }
  C::Sdf Round(float x, float y, float radius) const { return C::Circle(P(x, y), radius * r); }
  C::Sdf Line(float x0, float y0, float x1, float y1, float w) const { return C::Capsule(P(x0, y0), P(x1, y1), w * r); }
  C::Sdf Rect(float x0, float y0, float x1, float y1, float corner = 0) const {
    return C::Box(P(x0, y0), P(x1, y1), corner * r);
  }
};

// A head and a body cut flat at the bottom, both scaled by `s` about (dx, dy). For Group's front
// figure (0, 0.15, 0.85) the head's centre lies at y = -0.207 and the cut at y = 0.677.
void Person(const Pen& p, float dx, float dy, float s, Rgba ink) {
  p.c.Fill(p.Round(dx, dy - 0.42f * s, 0.28f * s), ink);
  // Ellipse takes its radii in pixels, so they are scaled by `s` and `r` by hand. The cutting box
  // runs from -2 to 2, wider than any body drawn here.
  p.c.Fill(C::Subtract(C::Ellipse(p.P(dx, dy + 0.5f * s), glm::vec2{0.55f, 0.6f} * s * p.r), p.Rect(-2, dy + 0.62f * s, 2, 2)),
           ink);
}

// The blade points to the upper right, and `k` = -1 flips every x for the mirrored sword. Flipping
// also reverses the direction in which the outline is walked, so Polygon has to accept both.
void SwordAt(const Pen& p, bool mirrored, Rgba ink) {
  const float k = mirrored ? -1.0f : 1.0f;
  p.c.Fill(p.Poly({{-0.7f * k, 0.7f}, {-0.55f * k, 0.85f}, {0.75f * k, -0.45f}, {0.8f * k, -0.8f}, {0.45f * k, -0.75f}}), ink);
  p.c.Fill(p.Line(-0.75f * k, 0.35f, -0.35f * k, 0.75f, 0.09f), ink.Darker(0.35f));
  p.c.Fill(p.Line(-0.62f * k, 0.62f, -0.85f * k, 0.85f, 0.08f), ink.Darker(0.35f));
}

// Each tooth adds four points at rising angles: root, tip, tip, root. With eight teeth `w` is
// 11.25 degrees, so a tooth spans 15.75 degrees either side of its middle at the root and 9 at the
// tip. The factor 1.4 must stay below 2, or neighbouring roots would meet and the outline would
// cross itself.
C::Sdf GearShape(const Pen& p) {
  std::vector<glm::vec2> v;
  constexpr int kTeeth = 8;
  for (int i = 0; i < kTeeth; ++i) {
    const float a = static_cast<float>(i) * 2 * kPi / kTeeth;
    const float w = kPi / kTeeth * 0.5f;
    for (auto [da, rad] : {std::pair{-w * 1.4f, 0.68f}, {-w * 0.8f, 0.95f}, {w * 0.8f, 0.95f}, {w * 1.4f, 0.68f}})
      v.push_back(p.P(std::cos(a + da) * rad, std::sin(a + da) * rad));
  }
  // The hole is cut out rather than painted, so whatever lies behind the gear shows through it.
  return C::Subtract(C::Polygon(std::move(v)), p.Round(0, 0, 0.3f));
}

}  // namespace

// There is no default case: a new Glyph value draws nothing until it gets a case here. Calendar
// and Coins use fixed colours and ignore `ink`.
void DrawGlyph(Canvas& c, Glyph g, glm::vec2 centre, float r, Rgba ink) {
  const Pen p{c, centre, r};
  const Rgba dark = ink.Darker(0.55f);
  switch (g) {
    case Glyph::Bolt:
      c.Fill(p.Poly({{0.2f, -1}, {-0.6f, 0.15f}, {-0.05f, 0.15f}, {-0.25f, 1}, {0.6f, -0.2f}, {0.05f, -0.2f}}), ink);
      break;
    case Glyph::Clone:
      // The rear figure scales the ink's own alpha, so it stays fainter than the front one even
      // when the ink is already translucent.
      Person(p, 0.3f, -0.05f, 0.85f, ink.WithAlpha(ink.a * 0.45f));
      Person(p, -0.2f, 0.1f, 0.9f, ink);
      break;
    case Glyph::Crit:
      c.Fill(C::Star(centre, r, r * 0.42f, 8, kPi / 8), ink);
      c.Fill(p.Round(0, 0, 0.28f), dark);
      break;
    case Glyph::Horn:
      c.Fill(p.Poly({{-0.85f, -0.2f}, {0.1f, -0.7f}, {0.1f, 0.7f}, {-0.85f, 0.2f}}), ink);
      c.Fill(p.Rect(-0.95f, -0.25f, -0.7f, 0.25f, 0.08f), ink.Darker(0.3f));
      // A ring as a distance function: how far `q` lies from the circle, less half the ring's
      // thickness. With r = 20 and rad = 0.45 the circle is 9 and the half thickness 1.2, so a
      // point 10 away gives -0.2 and is inside. The box cuts off what lies left of x = 0.2,
      // leaving arcs in front of the horn. The lambda holds references to locals, so the shape
      // must not be kept beyond this step.
      for (float rad : {0.45f, 0.75f})
        c.Fill(C::Subtract([&](glm::vec2 q) { return std::fabs(glm::length(q - p.P(0.1f, 0)) - rad * r) - 0.06f * r; },
                           p.Rect(-2, -2, 0.2f, 2)),
               ink);
      break;
    case Glyph::Flame:
      // Joined before filling, so the overlap of disc and tongues is blended once when the ink is
      // translucent.
      c.Fill(C::Union(p.Round(0, 0.35f, 0.6f), p.Poly({{-0.58f, 0.2f}, {-0.1f, -1}, {0.15f, -0.35f}, {0.45f, -0.7f}, {0.6f, 0.25f}})),
             ink);
      c.Fill(C::Union(p.Round(0, 0.5f, 0.32f), p.Poly({{-0.3f, 0.45f}, {0.05f, -0.25f}, {0.32f, 0.45f}})), ink.Lighter(0.6f));
      break;
    case Glyph::Hand:
      c.Fill(p.Rect(-0.55f, -0.1f, 0.45f, 0.85f, 0.25f), ink);
      for (int i = 0; i < 4; ++i) {
        // The fingers stand at x = -0.43, -0.16, 0.11 and 0.38; the outer two are shorter.
        const float x = -0.43f + 0.27f * static_cast<float>(i);
        c.Fill(p.Line(x, 0.0f, x, i == 0 || i == 3 ? -0.55f : -0.8f, 0.12f), ink);
      }
      c.Fill(p.Line(0.4f, 0.4f, 0.8f, -0.05f, 0.13f), ink);
      c.Fill(p.Round(-0.05f, 0.42f, 0.2f), ink.Lighter(0.5f));
      break;
    case Glyph::Lock:
      // Cutting the ring from y = -0.2 down leaves the shackle's arch. The two posts below use the
      // ring's own radius, 0.42, and half thickness, 0.11, so they continue it without a step; the
      // body is painted later and hides their ends.
      c.Fill(C::Subtract([&](glm::vec2 q) { return std::fabs(glm::length(q - p.P(0, -0.25f)) - 0.42f * r) - 0.11f * r; },
                         p.Rect(-1, -0.2f, 1, 1)),
             ink);
      c.Fill(p.Line(-0.42f, -0.25f, -0.42f, 0.1f, 0.11f), ink);
      c.Fill(p.Line(0.42f, -0.25f, 0.42f, 0.1f, 0.11f), ink);
      c.Fill(p.Rect(-0.7f, -0.05f, 0.7f, 0.85f, 0.12f), ink);
      c.Fill(p.Round(0, 0.3f, 0.13f), dark);
      c.Fill(p.Line(0, 0.3f, 0, 0.6f, 0.06f), dark);
      break;
    case Glyph::Trophy:
      c.Fill(p.Poly({{-0.62f, -0.8f}, {0.62f, -0.8f}, {0.4f, 0.05f}, {-0.4f, 0.05f}}), ink);
      c.Fill(p.Round(0, -0.05f, 0.42f), ink);
      for (float k : {-1.0f, 1.0f})
        c.Fill([&, k](glm::vec2 q) { return std::fabs(glm::length(q - p.P(0.62f * k, -0.45f)) - 0.22f * r) - 0.06f * r; }, ink);
      c.Fill(p.Rect(-0.1f, 0.2f, 0.1f, 0.6f), ink);
      c.Fill(p.Rect(-0.45f, 0.6f, 0.45f, 0.85f, 0.06f), ink.Darker(0.2f));
      c.Fill(C::Star(p.P(0, -0.35f), 0.25f * r, 0.11f * r, 5), dark.WithAlpha(0.6f));
      break;
    case Glyph::Calendar:
      c.Fill(p.Rect(-0.75f, -0.6f, 0.75f, 0.8f, 0.12f), Hex(0xffffff));
      c.Fill(p.Rect(-0.75f, -0.6f, 0.75f, -0.2f, 0.12f), Hex(0xe53935));
      for (float x : {-0.4f, 0.4f}) c.Fill(p.Line(x, -0.85f, x, -0.45f, 0.09f), Hex(0x455a64));
      // Six day cells in two rows: i % 3 is the column and i / 3 the row, which needs integer
      // division before the cast. For i = 4 both are 1, so the cell runs from (-0.15, 0.35) to
      // (0.05, 0.55).
      for (int i = 0; i < 6; ++i)
        c.Fill(p.Rect(-0.55f + 0.4f * static_cast<float>(i % 3), 0.0f + 0.35f * static_cast<float>(i / 3),
                      -0.35f + 0.4f * static_cast<float>(i % 3), 0.2f + 0.35f * static_cast<float>(i / 3)),
               Hex(0x90a4ae));
      break;
    case Glyph::Gift:
      c.Fill(p.Rect(-0.7f, -0.15f, 0.7f, 0.85f, 0.06f), ink);
      c.Fill(p.Rect(-0.82f, -0.45f, 0.82f, -0.1f, 0.06f), ink.Lighter(0.2f));
      c.Fill(p.Rect(-0.12f, -0.45f, 0.12f, 0.85f), Hex(0xffd700));
      for (float k : {-1.0f, 1.0f}) c.Fill(C::Ellipse(p.P(0.28f * k, -0.62f), glm::vec2{0.28f, 0.16f} * r), Hex(0xffd700));
      break;
    case Glyph::Robot:
      c.Fill(p.Line(0, -0.55f, 0, -0.85f, 0.06f), ink);
      c.Fill(p.Round(0, -0.88f, 0.12f), Hex(0xff5252));
      c.Fill(p.Rect(-0.7f, -0.55f, 0.7f, 0.45f, 0.2f), ink);
      for (float x : {-0.32f, 0.32f}) c.Fill(p.Round(x, -0.1f, 0.16f), Hex(0x40c4ff));
      c.Fill(p.Rect(-0.35f, 0.18f, 0.35f, 0.28f, 0.04f), dark);
      c.Fill(p.Rect(-0.5f, 0.5f, 0.5f, 0.9f, 0.1f), ink.Darker(0.2f));
      break;
    case Glyph::Crown:
      c.Fill(p.Poly({{-0.8f, 0.45f}, {-0.85f, -0.5f}, {-0.4f, 0}, {0, -0.7f}, {0.4f, 0}, {0.85f, -0.5f}, {0.8f, 0.45f}}), ink);
      c.Fill(p.Rect(-0.8f, 0.5f, 0.8f, 0.75f, 0.05f), ink.Darker(0.2f));
      // The exact comparison with 0 is sound because `x` comes straight from the literals in the
      // list, not from arithmetic.
      for (float x : {-0.85f, 0.0f, 0.85f}) c.Fill(p.Round(x, x == 0 ? -0.72f : -0.52f, 0.12f), Hex(0xe53935));
      break;
    case Glyph::Play:
      c.Fill(p.Rect(-0.85f, -0.6f, 0.85f, 0.6f, 0.18f), ink);
      c.Fill(p.Poly({{-0.25f, -0.33f}, {0.38f, 0}, {-0.25f, 0.33f}}), dark);
      break;
    case Glyph::Coins:
      // The stack grows upwards, y = 0.55, 0.25, -0.05, so each coin covers part of the one under
      // it. The darker ellipse, 0.08 lower, shows as the coin's edge.
      for (int i = 0; i < 3; ++i) {
        const float y = 0.55f - 0.3f * static_cast<float>(i);
        c.Fill(C::Ellipse(p.P(-0.1f, y + 0.08f), glm::vec2{0.62f, 0.24f} * r), Hex(0xb8860b));
        c.Fill(C::Ellipse(p.P(-0.1f, y), glm::vec2{0.62f, 0.24f} * r), Hex(0xffd54f));
      }
      c.Fill(p.Line(0.6f, -0.75f, 0.6f, -0.25f, 0.1f), Hex(0xffffff));
      c.Fill(p.Line(0.35f, -0.5f, 0.85f, -0.5f, 0.1f), Hex(0xffffff));
      break;
    case Glyph::Plus:
      c.Fill(p.Line(0, -0.65f, 0, 0.65f, 0.2f), ink);
      c.Fill(p.Line(-0.65f, 0, 0.65f, 0, 0.2f), ink);
      break;
    case Glyph::Gear: c.Fill(GearShape(p), ink); break;
    case Glyph::Star: c.Fill(C::Star(centre, r * 0.95f, r * 0.42f, 5), ink); break;
    case Glyph::Bubble:
      c.Fill(C::Union(C::Ellipse(p.P(0, -0.15f), glm::vec2{0.85f, 0.62f} * r), p.Poly({{-0.45f, 0.3f}, {-0.1f, 0.4f}, {-0.6f, 0.85f}})),
             ink);
      for (float x : {-0.4f, 0.0f, 0.4f}) c.Fill(p.Round(x, -0.15f, 0.11f), dark);
      break;
    case Glyph::Info:
      c.Fill(p.Round(0, -0.55f, 0.16f), ink);
      c.Fill(p.Line(0, -0.15f, 0, 0.65f, 0.15f), ink);
      break;
    // Both strokes share the elbow at (-0.15, 0.5); the union blends that overlap once.
    case Glyph::Check: c.Fill(C::Union(p.Line(-0.6f, 0.05f, -0.15f, 0.5f, 0.17f), p.Line(-0.15f, 0.5f, 0.65f, -0.45f, 0.17f)), ink); break;
    case Glyph::Cross: c.Fill(C::Union(p.Line(-0.55f, -0.55f, 0.55f, 0.55f, 0.17f), p.Line(0.55f, -0.55f, -0.55f, 0.55f, 0.17f)), ink); break;
    case Glyph::Speaker:
    case Glyph::Mute:
      c.Fill(p.Poly({{-0.8f, -0.28f}, {-0.4f, -0.28f}, {0.1f, -0.7f}, {0.1f, 0.7f}, {-0.4f, 0.28f}, {-0.8f, 0.28f}}), ink);
      // Both glyphs share the cone above; only the sound waves or the red strike differ.
      if (g == Glyph::Speaker) {
        for (float rad : {0.4f, 0.7f})
          c.Fill(C::Subtract([&](glm::vec2 q) { return std::fabs(glm::length(q - p.P(0.05f, 0)) - rad * r) - 0.07f * r; },
                             p.Rect(-2, -2, 0.3f, 2)),
                 ink);
      } else {
        c.Fill(p.Line(-0.85f, -0.85f, 0.85f, 0.85f, 0.12f), Hex(0xe53935));
      }
      break;
    case Glyph::Chevron: c.Fill(C::Union(p.Line(0.3f, -0.6f, -0.3f, 0, 0.16f), p.Line(-0.3f, 0, 0.3f, 0.6f, 0.16f)), ink); break;
    case Glyph::Next: c.Fill(C::Union(p.Line(-0.3f, -0.6f, 0.3f, 0, 0.16f), p.Line(0.3f, 0, -0.3f, 0.6f, 0.16f)), ink); break;
    case Glyph::Sword: SwordAt(p, false, ink); break;
    case Glyph::Swords:
      SwordAt(p, false, ink);
      SwordAt(p, true, ink);
      break;
    case Glyph::Group:
      // The side figures come first and darker, so the larger one in front overlaps them and
      // stands out.
      Person(p, -0.45f, 0.05f, 0.7f, ink.Darker(0.2f));
      Person(p, 0.45f, 0.05f, 0.7f, ink.Darker(0.2f));
      Person(p, 0, 0.15f, 0.85f, ink);
      break;
    case Glyph::Shield:
      c.Fill(p.Poly({{-0.75f, -0.75f}, {0.75f, -0.75f}, {0.7f, 0.1f}, {0, 0.9f}, {-0.7f, 0.1f}}), ink);
      // The darker right half reuses the right-hand corners of the full shield, so any change to
      // that outline must be made in both.
      c.Fill(p.Poly({{0, -0.75f}, {0.75f, -0.75f}, {0.7f, 0.1f}, {0, 0.9f}}), ink.Darker(0.25f));
      c.Fill(C::Star(p.P(0, -0.05f), 0.35f * r, 0.15f * r, 5), Hex(0xffd700));
      break;
    case Glyph::Bag:
      // The handle is a full ring centred on the bag's top edge, y = -0.35; the bag is painted
      // over its lower half.
      c.Fill([&](glm::vec2 q) { return std::fabs(glm::length(q - p.P(0, -0.35f)) - 0.3f * r) - 0.08f * r; }, ink.Darker(0.3f));
      c.Fill(p.Rect(-0.72f, -0.35f, 0.72f, 0.85f, 0.2f), ink);
      c.Fill(p.Round(0, 0.25f, 0.25f), Hex(0xffd700));
      break;
    case Glyph::Skull:
      c.Fill(C::Union(p.Round(0, -0.15f, 0.62f), p.Rect(-0.32f, 0.2f, 0.32f, 0.7f, 0.1f)), ink);
      for (float x : {-0.25f, 0.25f}) c.Fill(p.Round(x, -0.1f, 0.17f), Hex(0x2a0000));
      c.Fill(p.Poly({{0, 0.12f}, {-0.1f, 0.32f}, {0.1f, 0.32f}}), Hex(0x2a0000));
      for (float x : {-0.15f, 0.0f, 0.15f}) c.Fill(p.Line(x, 0.5f, x, 0.68f, 0.03f), Hex(0x2a0000));
      break;
    case Glyph::Bang:
      c.Fill(p.Line(0, -0.6f, 0, 0.15f, 0.17f), ink);
      c.Fill(p.Round(0, 0.55f, 0.17f), ink);
      break;
    case Glyph::Snow:
      for (int i = 0; i < 3; ++i) {
        // Each line runs through the centre, so three of them, at 90, 150 and 210 degrees, give
        // six even arms.
        const float a = static_cast<float>(i) * kPi / 3 + kPi / 2;
        c.Fill(p.Line(-std::cos(a) * 0.85f, -std::sin(a) * 0.85f, std::cos(a) * 0.85f, std::sin(a) * 0.85f, 0.09f), ink);
      }
      c.Fill(p.Round(0, 0, 0.2f), ink);
      break;
    case Glyph::Door:
      c.Fill(p.Rect(-0.55f, -0.8f, 0.25f, 0.8f, 0.08f), ink.Darker(0.25f));
      c.Fill(p.Poly({{0.95f, 0}, {0.45f, -0.45f}, {0.45f, 0.45f}}), ink);
      // The shaft ends at x = 0.5, past the arrowhead's base at 0.45, so no gap opens between
      // them.
      c.Fill(p.Rect(-0.1f, -0.14f, 0.5f, 0.14f), ink);
      break;
    case Glyph::Hourglass:
      c.Fill(p.Poly({{-0.55f, -0.8f}, {0.55f, -0.8f}, {0.08f, 0}, {0.55f, 0.8f}, {-0.55f, 0.8f}, {-0.08f, 0}}), ink);
      c.Fill(p.Poly({{-0.3f, 0.65f}, {0.3f, 0.65f}, {0, 0.3f}}), Hex(0xffd54f));
      break;
  }
}

}  // namespace frontend
