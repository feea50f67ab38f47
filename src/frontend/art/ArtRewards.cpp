// The timed rewards: the gift chests and cards, the calendar's day markers, the robots, the
// highlights, and the buttons whose looks tell free from waiting.
#include "frontend/art/ArtBook.h"
#include "frontend/art/ArtGlyphs.h"

namespace frontend {

using C = Canvas;

namespace {

// A wooden chest with metal bands; the special one is royal with a star on its lid.
void Chest(C& c, bool special) {
  const Rgba wood = special ? Hex(0x6a1b9a) : Hex(0x8d5524);
  const Rgba band = special ? Hex(0xffd54f) : Hex(0xb0bec5);
  c.Fill(C::Ellipse({64, 112}, {50, 9}), Rgba{0, 0, 0, 0.35f});
  c.Fill(C::Box({16, 58}, {112, 108}, 8), c.Vertical(wood.Lighter(0.2f), wood.Darker(0.35f)));
  c.Fill(C::Box({12, 30}, {116, 64}, 20), c.Vertical(wood.Lighter(0.35f), wood.Darker(0.1f)));
  for (float x : {30.0f, 92.0f}) c.Fill(C::Box({x, 30}, {x + 8, 108}), band);
  c.Fill(C::Box({12, 58}, {116, 66}), band.Darker(0.15f));
  c.Fill(C::Box({56, 54}, {72, 76}, 4), band.Lighter(0.3f));
  c.Fill(C::Circle({64, 66}, 3), wood.Darker(0.6f));
  if (special) c.Fill(C::Star({64, 42}, 13, 6, 5), Hex(0xfff59d));
  c.Stroke(C::Box({16, 58}, {112, 108}, 8), 2.5f, wood.Darker(0.65f));
  c.Stroke(C::Box({12, 30}, {116, 64}, 20), 2.5f, wood.Darker(0.65f));
}

void Card(C& c, Rgba hue) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill(C::Box({2, 4}, {w - 2, h - 1}, 18), hue.Darker(0.6f));
  c.Fill(C::Box({2, 2}, {w - 2, h - 5}, 18), c.Vertical(hue.Lighter(0.15f), hue.Darker(0.25f)));
  c.Stroke(C::Box({6, 6}, {w - 6, h - 9}, 14), 2.5f, Hex(0xd4af37).WithAlpha(0.8f));
}

// A glowing outline that sits over a marker or a slot.
void Glow(C& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill(C::Box({3, 3}, {w - 3, h - 3}, 12), Hex(0xfff176).WithAlpha(0.18f));
  c.Stroke(C::Box({5, 5}, {w - 5, h - 5}, 12), 6, Hex(0xffeb3b).WithAlpha(0.45f));
  c.Stroke(C::Box({5, 5}, {w - 5, h - 5}, 12), 2.5f, Hex(0xfffde7));
}

void Robot(C& c, Rgba metal) {
  const glm::vec2 m{48, 48};
  c.Fill(C::Circle(m, 44), metal.Darker(0.55f));
  c.Fill(C::Circle(m, 40), c.Vertical(metal.Lighter(0.4f), metal.Darker(0.2f)));
  DrawGlyph(c, Glyph::Robot, m, 28, Hex(0xffffff));
}

}  // namespace

std::optional<Canvas> ArtBook::PaintReward(std::string_view name) {
  if (name == "ui_gift_normal" || name == "ui_gift_special") {
    C c(128, 128);
    Chest(c, name == "ui_gift_special");
    return c;
  }
  if (name == "ui_gift_card") {
    C c(330, 160);
    Card(c, Hex(0x3b4a7a));
    return c;
  }
  if (name == "ui_calendar_day") {
    C c(86, 150);
    Card(c, Hex(0x4e5d94));
    return c;
  }
  if (name == "ui_gift_light" || name == "ui_robot_light") {
    C c(name == "ui_gift_light" ? 100 : 325, name == "ui_gift_light" ? 166 : 100);
    Glow(c);
    return c;
  }
  if (name.starts_with("ui_robot_") && name.size() == 10 && name[9] >= '1' && name[9] <= '3') {
    static constexpr uint32_t kMetal[] = {0xcd7f32, 0xb0bec5, 0xffc107};  // bronze, silver, gold
    C c(96, 96);
    Robot(c, Hex(kMetal[name[9] - '1']));
    return c;
  }
  if (name.starts_with("ui_tavern_btn_free_")) {
    // Green while free; steel while it waits (or while a robot works).
    C c(192, 80);
    const bool waiting = name.ends_with("_3");
    art::ButtonFace(c, waiting ? Hex(0x607d8b) : Hex(0x3cb043), name.ends_with("_2"));
    return c;
  }
  if (name == "ui_btn_offline") {
    C c(96, 96);
    const glm::vec2 m{48, 48};
    c.Fill(C::Circle(m, 45), Hex(0x8d6e1f));
    c.Fill(C::Circle(m, 41), c.Vertical(Hex(0xffe082), Hex(0xf9a825)));
    DrawGlyph(c, Glyph::Hourglass, m, 27, Hex(0x5d4037));
    return c;
  }
  if (name == "ui_icon_soul") {
    C c(96, 96);
    c.Fill(C::Circle({48, 48}, 44), c.Vertical(Hex(0xb388ff), Hex(0x4a148c)));
    DrawGlyph(c, Glyph::Flame, {48, 48}, 28, Hex(0xede7f6));
    return c;
  }
  return std::nullopt;
}

}  // namespace frontend
