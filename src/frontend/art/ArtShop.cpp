// The shop's art: window bodies, the diamond packs, the two reward boxes, VIP titles and cards.
#include "frontend/art/ArtBook.h"

#include <algorithm>
#include <charconv>

namespace frontend {

using C = Canvas;

namespace {

// A body painted at the shape it is shown in, so its corners and rim stay round.
void Body(C& c, Rgba hue, Rgba rim) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // Both sizes follow the shorter side, so wide rows and tall windows get matching proportions:
  // 110 by 130 gives a corner of 11 and a rim of 3.3. The floor of 3 keeps the rim visible on
  // small bodies.
  const float corner = std::min(w, h) * 0.1f, edge = std::max(3.0f, std::min(w, h) * 0.03f);
  c.Fill(C::Box({0, 0}, {w, h}, corner), c.Vertical(hue.Lighter(0.15f).WithAlpha(0.96f), hue.Darker(0.45f).WithAlpha(0.96f)));
  // A stroke is centred on its path, so with this inset the rim covers from half an edge to one
  // and a half edges inside the border. Taking the inset off the corner radius as well keeps the
  // inner and outer curves concentric.
  c.Stroke(C::Box({edge, edge}, {w - edge, h - edge}, corner - edge), edge, rim);
}

// The size s is the reach from the centre to each side, so a gem is 2s wide and 2s high. The pale
// triangle must follow the body to show as its top facet, and the outline comes last to cover the
// edges of both.
void Gem(C& c, glm::vec2 at, float s, Rgba hue) {
  const std::vector<glm::vec2> outline = {
      at + glm::vec2(-s, -0.3f * s), at + glm::vec2(-0.5f * s, -s), at + glm::vec2(0.5f * s, -s),
      at + glm::vec2(s, -0.3f * s), at + glm::vec2(0, s)};
  c.Fill(C::Polygon(outline), c.Vertical(hue.Lighter(0.55f), hue.Darker(0.35f)));
  c.Fill(C::Polygon({at + glm::vec2(-0.5f * s, -s), at + glm::vec2(0, -0.3f * s), at + glm::vec2(0.5f * s, -s)}),
         Rgba{1, 1, 1, 0.45f});
  c.Stroke(C::Polygon(outline), 2, hue.Darker(0.6f));
}

// A heap of k gems on a tray; bigger packs hold more.
void Pack(C& c, int k) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  Body(c, Hex(0x1f4e79), Hex(0x7fc8ff));
  // One gem more than k, so k of 1 shows two and k of 6 shows seven.
  const int gems = std::clamp(k + 1, 2, 7);
  for (int i = 0; i < gems; ++i) {
    // Here row is the place across and col the layer going up, three gems to a layer. On 160 by
    // 104, gem 4 has row 1 and col 1 and lands at x 88, y about 46. Each layer moves 8 pixels
    // right, and since it is painted later it overlaps the one below.
    const float row = static_cast<float>(i % 3), col = static_cast<float>(i / 3);
    Gem(c, {w * (0.3f + 0.2f * row) + col * 8, h * (0.62f - 0.18f * col)}, h * 0.16f, Hex(0x40b0ff));
  }
  for (int i = 0; i < k; ++i)
    c.Fill(C::Star({14.0f + 14.0f * static_cast<float>(i), 14}, 7, 3, 5), Hex(0xffe066));
}

// A chest; the big box is golden and banded, the small one wooden.
void Box(C& c, bool big) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Rgba wood = big ? Hex(0xd4a017) : Hex(0x8d5a2b);
  const Rgba band = big ? Hex(0x9b30d9) : Hex(0x5d3a1a);
  // The lid starts above the body and ends slightly below the body's top, so painting it second
  // hides the body's upper corners. Straps and clasp follow, as they cross both parts.
  c.Fill(C::Box({w * 0.12f, h * 0.42f}, {w * 0.88f, h * 0.9f}, 8), c.Vertical(wood.Lighter(0.2f), wood.Darker(0.35f)));
  c.Fill(C::Box({w * 0.1f, h * 0.22f}, {w * 0.9f, h * 0.46f}, 14), c.Vertical(wood.Lighter(0.35f), wood.Darker(0.1f)));
  c.Fill(C::Box({w * 0.44f, h * 0.22f}, {w * 0.56f, h * 0.9f}), band);
  if (big) c.Fill(C::Box({w * 0.12f, h * 0.6f}, {w * 0.88f, h * 0.68f}), band);
  c.Fill(C::Circle({w * 0.5f, h * 0.5f}, h * 0.07f), Hex(0xfff3a0));
  if (big)
    for (float x : {0.25f, 0.75f}) c.Fill(C::Star({w * x, h * 0.12f}, h * 0.09f, h * 0.04f, 4), Hex(0xfff59d));
}

// A ribbon with a crown, one more jewel per tier.
void Title(C& c, int tier) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Rgba ribbon = tier == 3 ? Hex(0xb8860b) : tier == 2 ? Hex(0x8e44ad) : Hex(0x2e86c1);
  // Both tails reach in to 12 percent of the width while the body starts at 8, so the body must be
  // painted after them to hide the joins.
  c.Fill(C::Polygon({{0, h * 0.2f}, {w * 0.12f, h * 0.2f}, {w * 0.12f, h * 0.9f}, {0, h * 0.9f}, {w * 0.05f, h * 0.55f}}),
         ribbon.Darker(0.35f));
  c.Fill(C::Polygon({{w, h * 0.2f}, {w * 0.88f, h * 0.2f}, {w * 0.88f, h * 0.9f}, {w, h * 0.9f}, {w * 0.95f, h * 0.55f}}),
         ribbon.Darker(0.35f));
  c.Fill(C::Box({w * 0.08f, h * 0.12f}, {w * 0.92f, h * 0.82f}, 6), c.Vertical(ribbon.Lighter(0.35f), ribbon.Darker(0.2f)));
  for (int i = 0; i < tier; ++i)
    c.Fill(C::Star({w * (0.14f + 0.05f * static_cast<float>(i)), h * 0.47f}, h * 0.14f, h * 0.06f, 5), Hex(0xffe066));
}

void Arrow(C& c, Rgba ink) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const glm::vec2 m{w / 2, h / 2 - 3};
  const float r = h * 0.28f;
  c.Fill(C::Polygon({{m.x, m.y - r}, {m.x + r, m.y}, {m.x - r, m.y}}), ink);
  // The shaft begins one pixel above the base of the head, so no soft seam shows between the two
  // antialiased edges.
  c.Fill(C::Box({m.x - r / 3, m.y - 1}, {m.x + r / 3, m.y + r}), ink);
}

void Tick(C& c, Rgba ink) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const glm::vec2 m{w / 2, h / 2 - 3};
  const float r = h * 0.25f;
  // The two strokes share an end point, and their round caps make the corner of the tick. On a 192
  // by 80 button they run through (76, 37), (91, 53) and (120, 17).
  c.Fill(C::Capsule({m.x - r, m.y}, {m.x - r / 4, m.y + r * 0.8f}, 4), ink);
  c.Fill(C::Capsule({m.x - r / 4, m.y + r * 0.8f}, {m.x + r * 1.2f, m.y - r}, 4), ink);
}

// Reads the leading number, which may have several digits, and ignores what follows it. With no
// number, or one too large for int, from_chars leaves n alone and the result is 0, which the
// callers clamp up to 1.
int Digit(std::string_view s) {
  int n = 0;
  std::from_chars(s.data(), s.data() + s.size(), n);
  return n;
}

}  // namespace

std::optional<Canvas> ArtBook::PaintShop(std::string_view name) {
  struct Shape {
    std::string_view name;
    int w, h;
    uint32_t hue, rim;
  };
  // These names must match in full. The sizes set the proportions that Body works from.
  static constexpr Shape kBodies[] = {
      {"shop_window_vip", 396, 576, 0x3b2a5c, 0xd4af37}, {"shop_window_box", 372, 276, 0x4a2c1a, 0xd4af37},
      {"shop_window_prize", 264, 252, 0x2b3553, 0x7fc8ff}, {"shop_window_cards", 408, 300, 0x2b3553, 0x7fc8ff},
      {"shop_row_vip", 372, 114, 0x4b3a6e, 0x9b7fd1},      {"shop_card", 110, 130, 0x344066, 0x9fb3e0},
  };
  for (const Shape& s : kBodies)
    if (name == s.name) {
      C c(s.w, s.h);
      Body(c, Hex(s.hue), Hex(s.rim));
      return c;
    }
  if (name.starts_with("shop_pack_")) {
    C c(160, 104);
    // The offset 10 is the length of the prefix tested above, and 15 plays the same part for the
    // titles, so a changed prefix needs a changed offset. A name that ends at the prefix gives an
    // empty view and thus pack 1.
    Pack(c, std::clamp(Digit(name.substr(10)), 1, 6));
    return c;
  }
  if (name == "shop_box_small" || name == "shop_box_big") {
    C c(128, 128);
    Box(c, name == "shop_box_big");
    return c;
  }
  if (name.starts_with("shop_vip_title_")) {
    C c(216, 60);
    Title(c, std::clamp(Digit(name.substr(15)), 1, 3));
    return c;
  }
  // PaintReward also accepts ui_tavern_btn_free_3 through its prefix test, so whichever painter is
  // asked first decides how that button looks.
  if (name == "ui_btn_vip_upgrade" || name == "ui_tavern_btn_free_3" || name == "ui_btn_exchange") {
    C c(192, 80);
    const bool spent = name == "ui_tavern_btn_free_3";
    art::ButtonFace(c, spent ? Hex(0x7a7a7a) : name == "ui_btn_exchange" ? Hex(0xf39c12) : Hex(0x9b30d9), false);
    if (spent) Tick(c, Hex(0xe0e0e0));
    else if (name != "ui_btn_exchange") Arrow(c, Hex(0xfff3a0));  // the exchange's price is written on it
    return c;
  }
  return std::nullopt;
}

}  // namespace frontend
