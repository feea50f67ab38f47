#include "frontend/art/ArtBook.h"

namespace frontend {

using art::Has;
using C = Canvas;

namespace {

// A wrapped present with a gold ribbon and bow, seen a little from above.
void GiftBox(C& c) {
  c.Fill(C::Ellipse({48, 90}, {34, 5}), Rgba{0, 0, 0, 0.3f});
  c.Fill(C::Box({14, 40}, {82, 88}, 4), c.Vertical(Hex(0xe53935), Hex(0x8e1c1c)));
  c.Fill(C::Box({8, 28}, {88, 44}, 4), c.Vertical(Hex(0xff5a4f), Hex(0xc62828)));
  c.Fill(C::Box({42, 28}, {54, 88}), Hex(0xffd54f));
  c.Fill(C::Box({8, 33}, {88, 39}), Hex(0xffca28));
  c.Fill(C::Ellipse({36, 20}, {13, 9}), Hex(0xffd54f));
  c.Fill(C::Ellipse({60, 20}, {13, 9}), Hex(0xffd54f));
  c.Fill(C::Circle({48, 24}, 6), Hex(0xffb300));
  c.Stroke(C::Box({14, 40}, {82, 88}, 4), 2, Hex(0x5d1010));
}

// The strip the countdown to an advertisement is written on: a play mark at its left.
void AdBanner(C& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill(C::Box({2, 2}, {w - 2, h - 2}, h / 2 - 2), c.Vertical(Hex(0xff7043), Hex(0xbf360c)));
  c.Stroke(C::Box({3, 3}, {w - 3, h - 3}, h / 2 - 3), 3, Hex(0xffd54f));
  c.Fill(C::Circle({h / 2 + 4, h / 2}, h / 2 - 10), Rgba{1, 1, 1, 0.9f});
  c.Fill(C::Polygon({{h / 2 - 2, h / 2 - 9}, {h / 2 - 2, h / 2 + 9}, {h / 2 + 12, h / 2}}), Hex(0xbf360c));
}

}  // namespace

std::optional<Canvas> ArtBook::PaintBonus(std::string_view name) {
  if (name.starts_with("bonus_") && (Has(name, "gift") || Has(name, "box"))) {
    C c(96, 96);
    GiftBox(c);
    return c;
  }
  if (name.starts_with("ui_ads")) {
    C c(200, 60);
    AdBanner(c);
    return c;
  }
  return std::nullopt;
}

}  // namespace frontend
