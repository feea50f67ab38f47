#include "frontend/art/ArtBook.h"
#include "frontend/art/ArtGlyphs.h"

namespace frontend {

using C = Canvas;

namespace {

// A white glove pointing down; the tip of its finger is a quarter in from the left at the
// bottom edge, where the guide puts it on the control.
void Hand(C& c) {
  const C::Sdf finger = C::Capsule({25, 86}, {34, 44}, 8.5f);
  const C::Sdf palm = C::Union(C::Box({32, 22}, {80, 62}, 15), C::Capsule({33, 40}, {20, 28}, 7.5f));
  const C::Sdf knuckles = C::Union(C::Union(C::Circle({48, 62}, 8), C::Circle({61, 63}, 8)), C::Circle({73, 60}, 7.5f));
  const C::Sdf glove = C::Union(C::Union(finger, palm), knuckles);
  const C::Sdf cuff = C::Box({42, 4}, {88, 24}, 5);
  c.Fill(C::Capsule({29, 90}, {38, 48}, 9), Rgba{0, 0, 0, 0.25f});  // its shadow on the control
  c.Fill(glove, c.Vertical(Hex(0xffffff), Hex(0xd8dce6)));
  c.Stroke(glove, 3.5f, Hex(0x2a2f3a));
  for (float x : {48.0f, 61.0f}) c.Fill(C::Capsule({x + 6, 56}, {x + 6, 68}, 1.2f), Hex(0x9aa0ad));
  c.Fill(cuff, c.Vertical(Hex(0x4f7fd6), Hex(0x27468f)));
  c.Stroke(cuff, 3, Hex(0x1a2a55));
}

// A rounded bubble with its tail towards the speaker on its left.
void Bubble(C& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const C::Sdf shape =
      C::Union(C::Box({14, 4}, {w - 4, h - 4}, 18), C::Polygon({{2, h * 0.62f}, {22, h * 0.38f}, {22, h * 0.74f}}));
  c.Fill(shape, c.Vertical(Hex(0xfff8e1), Hex(0xf3e2b3)));
  c.Stroke(shape, 3.5f, Hex(0x8d6e1f));
}

// The old guide who speaks: white beard, a starry blue hat, in a gold ring.
void Speaker(C& c) {
  const glm::vec2 m{48, 48};
  c.Fill(C::Circle(m, 46), Hex(0xd4af37));
  c.Fill(C::Circle(m, 41), c.Vertical(Hex(0x5c7cc4), Hex(0x1f2d5c)));
  c.Fill(C::Circle({48, 52}, 17), Hex(0xf1c27d));
  c.Fill(C::Union(C::Ellipse({48, 72}, {19, 16}), C::Box({30, 58}, {66, 66}, 4)), Hex(0xf2f2f2));
  for (float x : {41.0f, 55.0f}) c.Fill(C::Circle({x, 50}, 2.5f), Hex(0x222222));
  c.Fill(C::Ellipse({48, 60}, {8, 3}), Hex(0xe0e0e0));
  c.Fill(C::Polygon({{24, 38}, {72, 38}, {54, 4}}), c.Vertical(Hex(0x3f51b5), Hex(0x283593)));
  c.Fill(C::Ellipse({48, 38}, {27, 5}), Hex(0x283593));
  DrawGlyph(c, Glyph::Star, {50, 24}, 7, Hex(0xffe082));
}

}  // namespace

std::optional<Canvas> ArtBook::PaintTutorial(std::string_view name) {
  if (name == "ui_tutorial_hand") {
    C c(96, 96);
    Hand(c);
    return c;
  }
  if (name == "ui_talk_bubble") {
    C c(256, 80);
    Bubble(c);
    return c;
  }
  if (name == "ui_talk_speaker") {
    C c(96, 96);
    Speaker(c);
    return c;
  }
  return std::nullopt;
}

}  // namespace frontend
