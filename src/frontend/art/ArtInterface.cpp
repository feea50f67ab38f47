/*
 * Paints the interface's art: buttons, panels, bars, frames, currency and plain icons.
 * PaintInterface runs the name through ordered tests, and the first match creates the canvas and
 * calls a painter; if none fits, the result is empty. PaintPanel can also be called directly with
 * a size, while PaintInterface passes zeros to get the listed one. Buttons, bars and panels take
 * their measures from the canvas, whereas coins, gems, stars and frames assume 96 by 96 pixels.
 */
#include "frontend/art/ArtBook.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace frontend {

using art::Has;
using C = Canvas;

// Layers from the back: glow, dark base, face, gloss, outline. The face ends at h - 8 and the base
// at h - 2, so 6 pixels of base show below as a raised edge. The glow covers the whole canvas and
// must come first, so that it remains visible just around the rim.
void art::ButtonFace(C& c, Rgba base, bool lit) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  if (lit) c.Fill(C::Box({0, 0}, {w, h}, h / 2.5f), base.Lighter(0.5f).WithAlpha(0.5f));
  c.Fill(C::Box({4, 6}, {w - 4, h - 2}, h / 3), base.Darker(0.5f));
  c.Fill(C::Box({4, 2}, {w - 4, h - 8}, h / 3), c.Vertical(base.Lighter(lit ? 0.45f : 0.25f), base.Darker(0.1f)));
  c.Fill(C::Box({14, 8}, {w - 14, h / 2 - 2}, h / 6), Rgba{1, 1, 1, 0.25f});
  c.Stroke(C::Box({4, 2}, {w - 4, h - 8}, h / 3), 2.5f, base.Darker(0.6f));
}

namespace {

// The face is smaller and sits 2 pixels higher than the dark disc, so the rim shows 2 pixels above
// and 6 below, which gives the coin its thickness.
void Coin(C& c) {
  c.Fill(C::Circle({48, 48}, 42), Hex(0xb8860b));
  c.Fill(C::Circle({48, 46}, 38), c.Vertical(Hex(0xfff08a), Hex(0xe0a800)));
  c.Stroke(C::Circle({48, 46}, 28), 3, Hex(0xc08a00));
  c.Fill(C::Star({48, 46}, 16, 7, 5), Hex(0xfff7c0));
}

void Gem(C& c, Rgba hue) {
  const std::vector<glm::vec2> outline = {{20, 34}, {34, 14}, {62, 14}, {76, 34}, {48, 86}};
  c.Fill(C::Polygon(outline), c.Vertical(hue.Lighter(0.55f), hue.Darker(0.35f)));
  c.Fill(C::Polygon({{34, 14}, {48, 34}, {62, 14}}), Rgba{1, 1, 1, 0.45f});
  c.Fill(C::Polygon({{20, 34}, {76, 34}, {48, 86}}), hue.Darker(0.1f).WithAlpha(0.6f));
  c.Stroke(C::Polygon(outline), 2.5f, hue.Darker(0.6f));
}

// `hollow` marks an empty star and ignores `fill`, using two fixed greys.
void Star(C& c, Rgba fill, bool hollow) {
  if (hollow) {
    c.Fill(C::Star({48, 50}, 44, 19, 5), Hex(0x3a3a3a));
    c.Fill(C::Star({48, 50}, 34, 14, 5), Hex(0x6b6b6b));
  } else {
    c.Fill(C::Star({48, 50}, 44, 19, 5), fill.Darker(0.45f));
    c.Fill(C::Star({48, 48}, 38, 16, 5), c.Vertical(fill.Lighter(0.5f), fill));
  }
}

void Frame(C& c, Rgba hue) {
  // The middle is cut out and stays unpainted, leaving a band 9 pixels wide around whatever the
  // frame is laid over.
  c.Fill(C::Subtract(C::Box({2, 2}, {94, 94}, 14), C::Box({11, 11}, {85, 85}, 8)), c.Vertical(hue.Lighter(0.4f), hue.Darker(0.3f)));
  c.Stroke(C::Box({2, 2}, {94, 94}, 14), 2, hue.Darker(0.6f));
}

void Bar(C& c, Rgba hue) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill(C::Box({0, 0}, {w, h}, h / 2), c.Vertical(hue.Lighter(0.45f), hue.Darker(0.25f)));
  // The gloss is inset by h / 2, the radius of the round ends, so it keeps to the straight part: x
  // from 16 to 240 on a 256 by 32 bar.
  c.Fill(C::Box({h / 2, 2}, {w - h / 2, h * 0.4f}, h / 5), Rgba{1, 1, 1, 0.3f});
}

// `scale`: canvas pixels per pixel of the panel's listed shape, so a panel painted larger
// keeps the same rim and corners, only smoother.
void Panel(C& c, Rgba hue, float rim = 4, float scale = 1) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  rim *= scale;
  // The h / 3 limit keeps low panels from turning into pills: a row 50 high gets 16.7 instead of
  // 18.
  const float corner = std::min(18.0f * scale, h / 3);
  // Opaque: what lies under a window must not show through its body.
  c.Fill(C::Box({0, 0}, {w, h}, corner), c.Vertical(hue.Lighter(0.1f), hue.Darker(0.4f)));
  // The line is moved in by `rim` and its corner radius shrinks by the same amount, so its curves
  // stay parallel to the panel's edge.
  c.Stroke(C::Box({rim, rim}, {w - rim, h - rim}, corner - rim), rim, Hex(0xd4af37));
}

// Panels are painted at the shape they are shown in, so corners and rims stay round.
struct PanelShape {
  std::string_view name;
  // Size in pixels at scale 1; `rim` is measured in the same pixels.
  int w, h;
  uint32_t hue;
  float rim;
};
// Looked up by whole name, and only after IsPanel has accepted it, so a new entry's name must pass
// that test too.
constexpr PanelShape kPanels[] = {
    {"ui_panel_bg", 180, 215, 0x2b3553, 4}, {"ui_row_bg", 280, 50, 0x3d4a72, 2},
    {"ui_window_bg", 224, 144, 0x2b3553, 4}, {"ui_dialog_quit", 224, 128, 0x2b3553, 4},
    {"ui_window_new_hero", 200, 240, 0x3b2a5c, 5}, {"ui_boss_panel", 192, 96, 0x4a1c1c, 3},
};

void Skull(C& c) {
  c.Fill(C::Circle({48, 48}, 46), Hex(0x8b0000));
  c.Fill(C::Union(C::Circle({48, 42}, 24), C::Box({36, 52}, {60, 74}, 4)), Hex(0xf0ead6));
  for (float x : {39.0f, 57.0f}) c.Fill(C::Circle({x, 44}, 6), Hex(0x2a0000));
  c.Fill(C::Polygon({{48, 52}, {44, 60}, {52, 60}}), Hex(0x2a0000));
}

// A symbol drawn on a button so buttons of one colour still tell apart.
void Symbol(C& c, std::string_view name) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // The button's face runs from y = 2 to h - 8, so its middle is h / 2 - 3: y = 37 on a button 80
  // high.
  const glm::vec2 m{w / 2, h / 2 - 3};
  const float r = h * 0.28f;
  if (Has(name, "sound")) {
    c.Fill(C::Polygon({{m.x - r, m.y - r / 3}, {m.x - r / 3, m.y - r / 3}, {m.x + r / 3, m.y - r},
                       {m.x + r / 3, m.y + r}, {m.x - r / 3, m.y + r / 3}, {m.x - r, m.y + r / 3}}),
           Hex(0xffffff));
    if (Has(name, "_c")) c.Fill(C::Capsule({m.x - r, m.y - r}, {m.x + r, m.y + r}, 3), Hex(0xd00000));
  } else if (Has(name, "fight")) {
    c.Fill(C::Capsule({m.x - r, m.y - r}, {m.x + r, m.y + r}, 3.5f), Hex(0xffffff));
    c.Fill(C::Capsule({m.x + r, m.y - r}, {m.x - r, m.y + r}, 3.5f), Hex(0xffffff));
  } else if (Has(name, "leave")) {
    c.Fill(C::Polygon({{m.x - r, m.y}, {m.x, m.y - r}, {m.x, m.y + r}}), Hex(0xffffff));
    c.Fill(C::Box({m.x - 2, m.y - r / 3}, {m.x + r, m.y + r / 3}), Hex(0xffffff));
  } else if (Has(name, "freeze")) {
    // Three lines through the middle, 60 degrees apart, make a six-armed flake.
    for (int i = 0; i < 3; ++i) {
      const float a = static_cast<float>(i) * 3.14159265f / 3;
      const glm::vec2 d{std::cos(a) * r, std::sin(a) * r};
      c.Fill(C::Capsule(m - d, m + d, 2.5f), Hex(0xffffff));
    }
  } else if (Has(name, "upgrade_star") || Has(name, "star")) {
    c.Fill(C::Star(m, r, r * 0.45f, 5), Hex(0xfff3a0));
  } else if (Has(name, "shop") || Has(name, "buy")) {
    c.Fill(C::Circle(m, r * 0.8f), Hex(0xffd700));
  }
}

// Accepts the text only if all of it is a number: "3" gives 3, while an empty string, "3b" or a
// value too large for int gives nothing.
std::optional<int> Number(std::string_view s) {
  int n = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return n;
}

// The first word found decides, so "unlock" outranks any colour in the same name; without a known
// word the colour is derived from the name.
Rgba RankColour(std::string_view name) {
  if (Has(name, "unlock")) return Hex(0xffc020);
  if (Has(name, "white")) return Hex(0xe8e8e8);
  if (Has(name, "green")) return Hex(0x3cb043);
  if (Has(name, "blue")) return Hex(0x2f7fe0);
  if (Has(name, "purple")) return Hex(0x9b30d9);
  if (Has(name, "orange")) return Hex(0xff8c00);
  if (Has(name, "red")) return Hex(0xd02020);
  if (Has(name, "yellow") || Has(name, "gold")) return Hex(0xffc020);
  return art::HueOf(name);
}

}  // namespace

// Three conditions: the "ui_" prefix, none of the words that belong to other painters, and at
// least one panel word. "ui_gold_bg" has a panel word, yet "gold" rules it out and PaintInterface
// draws a coin.
bool ArtBook::IsPanel(std::string_view name) {
  return name.starts_with("ui_") && !name.starts_with("ui_btn_") && !name.starts_with("ui_icon_") &&
         !Has(name, "boss_entry") && !Has(name, "skull") && !Has(name, "gold") && !Has(name, "coin") &&
         !Has(name, "diamond") && !Has(name, "crystal") && !name.ends_with("_bar") && !Has(name, "_bar_") &&
         !Has(name, "progress") && !name.ends_with("_frame") &&
         (Has(name, "panel") || Has(name, "dialog") || Has(name, "window") || Has(name, "_bg") || Has(name, "board") ||
          Has(name, "hp_frame") || Has(name, "slot"));
}

std::optional<Canvas> ArtBook::PaintPanel(std::string_view name, int width, int height) {
  if (!IsPanel(name)) return std::nullopt;
  // Shape for panels missing from the table; a matching entry replaces all of it, the colour
  // included.
  PanelShape shape{name, 192, 128, Has(name, "hp_frame") ? 0x202020u : 0x2b3553u, 4};
  for (const PanelShape& p : kPanels)
    if (name == p.name) shape = p;
  // One missing dimension discards both, so width and height stay in the listed proportion.
  if (width <= 0 || height <= 0) {
    width = shape.w;
    height = shape.h;
  }
  // The smaller ratio keeps rim and corners from outgrowing the tighter side. "ui_window_bg" at
  // 448 by 288 gives 2, so a rim of 8 and corners of 36; at 448 by 144 it gives 1.
  const float scale = std::min(static_cast<float>(width) / shape.w, static_cast<float>(height) / shape.h);
  C c(width, height);
  Panel(c, Hex(shape.hue), shape.rim, scale);
  return c;
}

// Several names fit more than one test, so the order below decides what is drawn.
std::optional<Canvas> ArtBook::PaintInterface(std::string_view name) {
  if (name.starts_with("ui_btn_") || name.starts_with("ui_tavern_btn_")) {
    C c(192, 80);
    Rgba base = art::HueOf(name, 0.55f, 0.8f);
    // "disable" is tested first, so a disabled button turns grey even when its name also holds a
    // colour.
    if (Has(name, "disable")) base = Hex(0x808080);
    else if (Has(name, "blue")) base = Hex(0x2f7fe0);
    else if (Has(name, "green") || Has(name, "tavern")) base = Hex(0x3cb043);
    else if (Has(name, "buy") || Has(name, "upgrade_star")) base = Hex(0xf39c12);
    else if (Has(name, "fight")) base = Hex(0xd03030);
    else if (Has(name, "leave")) base = Hex(0x8d6e63);
    else if (Has(name, "freeze")) base = Hex(0x30c0e0);
    else if (Has(name, "sound")) base = Hex(0x5c6bc0);
    const bool lit = Has(name, "activity") || name.ends_with("_b");
    art::ButtonFace(c, base, lit);
    Symbol(c, name);
    return c;
  }
  // Frames of bars are left out here: "ui_hp_bar_frame" falls through to the bar test and comes
  // out as a red bar.
  if (name.starts_with("ui_icon_frame_") || (name.starts_with("ui_") && name.ends_with("_frame") && !Has(name, "bar"))) {
    C c(96, 96);
    Frame(c, RankColour(name));
    return c;
  }
  if (name.starts_with("ui_icon_star_")) {
    C c(96, 96);
    // 1 is a gold star, 3 a silver one, and 2 and 4 are hollow. An unreadable number counts as 2,
    // so it gives a hollow star.
    const auto n = Number(name.substr(13)).value_or(2);
    Star(c, n == 1 ? Hex(0xffc020) : n == 3 ? Hex(0xc0c8d0) : Hex(0x808080), n == 2 || n == 4);
    return c;
  }
  if (name.starts_with("sticker_")) {
    C c(64, 64);
    const int n = Number(name.substr(8)).value_or(0);
    // Stepping by the golden ratio's fraction spreads neighbouring numbers apart: for n = 1, 2, 3
    // the fractional parts are 0.618, 0.236 and 0.854.
    const Rgba hue = art::Hue(static_cast<float>(n) * 0.618034f);
    c.Fill(C::Circle({32, 32}, 29), c.Vertical(hue.Lighter(0.4f), hue.Darker(0.3f)));
    c.Fill(C::Polygon({{32, 12}, {48, 30}, {32, 52}, {16, 30}}), Rgba{1, 1, 1, 0.75f});
    c.Stroke(C::Circle({32, 32}, 29), 2.5f, hue.Darker(0.6f));
    return c;
  }
  if (Has(name, "gold") || Has(name, "jinbi") || Has(name, "coin")) {
    if (Has(name, "bar")) {
      C c(256, 32);
      Bar(c, Hex(0xffc020));
      return c;
    }
    C c(96, 96);
    Coin(c);
    return c;
  }
  if (Has(name, "diamond") || Has(name, "jewel")) {
    C c(96, 96);
    Gem(c, Hex(0x40b0ff));
    return c;
  }
  if (Has(name, "crystal") || Has(name, "jinghua")) {
    C c(96, 96);
    Gem(c, Hex(0xc050ff));
    return c;
  }
  if (name.ends_with("_bar") || Has(name, "_bar_") || Has(name, "progress")) {
    C c(256, 32);
    // The soul bar that PaintFigure keeps away from its shards gets its purple here.
    Bar(c, Has(name, "hp") ? Hex(0xe53935) : Has(name, "time") ? Hex(0xffc107) : Has(name, "soul") ? Hex(0x7e57c2)
                                                                                                      : Hex(0x43a047));
    return c;
  }
  if (Has(name, "boss_entry") || Has(name, "skull")) {
    C c(96, 96);
    Skull(c);
    return c;
  }
  if (IsPanel(name)) return PaintPanel(name, 0, 0);
  // The general icon comes after stars, frames and currency, which share its prefix and would
  // otherwise be lost to it.
  if (name.starts_with("ui_icon_") || name.starts_with("icon_")) {
    C c(96, 96);
    const Rgba hue = art::HueOf(name);
    c.Fill(C::Circle({48, 48}, 44), c.Vertical(hue.Lighter(0.4f), hue.Darker(0.3f)));
    c.Fill(C::Star({48, 48}, 26, 12, 4), Rgba{1, 1, 1, 0.8f});
    return c;
  }
  if (name == "white" || name == "pixel" || name == "square") {
    C c(8, 8);
    // The box reaches a pixel past each side, so its edge lies off the canvas and the border
    // pixels stay fully white.
    c.Fill(C::Box({-1, -1}, {9, 9}), Hex(0xffffff));
    return c;
  }
  if (name == "circle" || name == "dot") {
    C c(64, 64);
    c.Fill(C::Circle({32, 32}, 31), Hex(0xffffff));
    return c;
  }
  return std::nullopt;
}

}  // namespace frontend
