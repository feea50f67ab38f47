/*
 * Paints the HUD's controls. PaintControl matches a name against exact names, prefixes and the
 * Face tables, makes a canvas of the size that control needs, and hands it to one of the small
 * painters above it. Those painters layer their fills from back to front and mostly take their
 * measures from the canvas, though some use fixed coordinates and need the size PaintControl gives
 * them. A name that matches nothing yields an empty result, and ArtBook::Paint then asks the next
 * family.
 */
#include "frontend/art/ArtBook.h"
#include "frontend/art/ArtGlyphs.h"

#include <algorithm>
#include <cmath>

namespace frontend {

using art::Has;
using C = Canvas;

namespace {

struct Face {
  // Compared with the whole name for the square and wide buttons, but looked for inside the name
  // for the tabs.
  std::string_view key;
  Glyph glyph;
  uint32_t base;
};

// The character's six active skills, in their order on the HUD and in the skill rows.
constexpr Face kSkills[] = {
    {"1", Glyph::Bolt, 0x1e88e5},   // a strike from the sky
    {"2", Glyph::Clone, 0x6a1b9a},  // a shadow double
    {"3", Glyph::Crit, 0xd32f2f},   // critical hits
    {"4", Glyph::Horn, 0xef6c00},   // a war cry
    {"5", Glyph::Flame, 0xb71c1c},  // rage
    {"6", Glyph::Hand, 0xf9a825},   // gold from every tap
};

// Square HUD buttons.
constexpr Face kSquare[] = {
    {"ui_btn_achievement", Glyph::Trophy, 0x8e24aa}, {"ui_btn_calendar", Glyph::Calendar, 0x00897b},
    {"ui_btn_box", Glyph::Gift, 0xe65100},          {"ui_btn_robot", Glyph::Robot, 0x546e7a},
    {"ui_btn_vip", Glyph::Crown, 0x6a1b9a},          {"ui_btn_video", Glyph::Play, 0xc62828},
    {"ui_btn_buy_gold", Glyph::Coins, 0x2e7d32},     {"ui_btn_plus", Glyph::Plus, 0x43a047},
    {"ui_btn_setting", Glyph::Gear, 0x455a64},       {"ui_btn_rate", Glyph::Star, 0xf57c00},
    {"ui_btn_social", Glyph::Bubble, 0x1565c0},      {"ui_btn_info", Glyph::Info, 0x1e88e5},
    {"ui_btn_freeze", Glyph::Snow, 0x0097a7},        {"ui_btn_new_hero", Glyph::Group, 0xf9a825},
    {"ui_btn_sound_a", Glyph::Speaker, 0x3949ab},    {"ui_btn_sound_c", Glyph::Mute, 0x5c5c6e},
};

// Wide buttons that carry no text of their own: the picture says what they do.
constexpr Face kWide[] = {
    {"ui_btn_ok", Glyph::Check, 0x43a047},  {"ui_btn_yes", Glyph::Check, 0x43a047},    {"ui_btn_no", Glyph::Cross, 0xe53935},
    {"ui_btn_close", Glyph::Cross, 0xe53935}, {"ui_btn_fight", Glyph::Swords, 0xd32f2f}, {"ui_btn_leave", Glyph::Door, 0x8d6e63},
};

// The five tabs of the sliding panel: the character, the heroes, the hero gifts, special fights, the shop.
constexpr Face kTabs[] = {
    {"_yx_", Glyph::Sword, 0x90caf9}, {"_yb_", Glyph::Group, 0xa5d6a7}, {"_jg_", Glyph::Gift, 0xce93d8},
    {"_scp_", Glyph::Swords, 0xef9a9a}, {"_shop_", Glyph::Bag, 0xffcc80},
};

// Returns the first match in table order, as a pointer into a constant table that stays valid for
// the whole run; null when no row fits.
template <size_t N>
const Face* Find(const Face (&table)[N], std::string_view name, bool exact) {
  for (const Face& f : table)
    if (exact ? name == f.key : Has(name, f.key)) return &f;
  return nullptr;
}

// Takes exactly one digit from 1 to 6 and uses it as a position, so "3" gives index 2, the
// critical hits. The rows of kSkills must therefore stay in digit order.
const Face* SkillOf(std::string_view digits) {
  if (digits.size() != 1 || digits[0] < '1' || digits[0] > '6') return nullptr;
  return &kSkills[digits[0] - '1'];
}

// A raised square tile with a picture on it.
void Tile(C& c, Rgba base, Glyph g, Rgba ink = Hex(0xffffff)) {
  // The width stands for both sides, so the canvas must be square.
  const float s = static_cast<float>(c.width());
  // The dark box ends five pixels below the face drawn over it, and that strip is the tile's
  // raised edge.
  c.Fill(C::Box({3, 6}, {s - 3, s - 1}, s * 0.2f), base.Darker(0.55f));
  c.Fill(C::Box({3, 2}, {s - 3, s - 6}, s * 0.2f), c.Vertical(base.Lighter(0.35f), base.Darker(0.15f)));
  c.Fill(C::Box({10, 6}, {s - 10, s * 0.4f}, s * 0.12f), Rgba{1, 1, 1, 0.18f});
  c.Stroke(C::Box({3, 2}, {s - 3, s - 6}, s * 0.2f), 2.5f, base.Darker(0.6f));
  // The face runs from 2 to s - 6, so its middle is two pixels above the canvas's: 46 on a canvas
  // of 96.
  DrawGlyph(c, g, {s / 2, s / 2 - 2}, s * 0.3f, ink);
}

// A round icon with a picture on it.
void Disc(C& c, Rgba base, Glyph g, Rgba ink = Hex(0xffffff)) {
  const float s = static_cast<float>(c.width());
  const glm::vec2 m{s / 2, s / 2};
  // The darker circle is four pixels wider than the one over it and shows as a rim.
  c.Fill(C::Circle(m, s / 2 - 2), base.Darker(0.55f));
  c.Fill(C::Circle(m, s / 2 - 6), c.Vertical(base.Lighter(0.35f), base.Darker(0.2f)));
  DrawGlyph(c, g, m, s * 0.3f, ink);
}

// Translucent cover over a skill button: locked (with a padlock) or cooling down.
void Cover(C& c, bool locked) {
  const float s = static_cast<float>(c.width());
  // Reaches down to s - 1, so it covers the raised edge of a Tile as well as its face.
  c.Fill(C::Box({3, 2}, {s - 3, s - 1}, s * 0.2f), Rgba{0.05f, 0.05f, 0.1f, locked ? 0.72f : 0.6f});
  if (locked) DrawGlyph(c, Glyph::Lock, {s / 2, s / 2}, s * 0.28f, Hex(0xd0d0d8));
}

void Badge(C& c) {
  const float s = static_cast<float>(c.width());
  c.Fill(C::Circle({s / 2, s / 2}, s / 2 - 1), Hex(0xffffff));
  c.Fill(C::Circle({s / 2, s / 2}, s / 2 - 5), c.Vertical(Hex(0xff5252), Hex(0xc62828)));
  DrawGlyph(c, Glyph::Bang, {s / 2, s / 2}, s * 0.3f, Hex(0xffffff));
}

// A dark trough with a gold rim that a bar fills.
void Trough(C& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // A radius of half the height makes the ends round. On a 320 x 32 canvas the rim has radius 15
  // and the trough 12, which leaves three pixels of gold.
  c.Fill(C::Box({1, 1}, {w - 1, h - 1}, h / 2 - 1), Hex(0x8d6e1f));
  c.Fill(C::Box({4, 4}, {w - 4, h - 4}, h / 2 - 4), c.Vertical(Hex(0x101018), Hex(0x2a2a36)));
}

void Tab(C& c, bool selected) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Rgba base = selected ? Hex(0xe0a030) : Hex(0x3a4466);
  // The box runs 20 pixels past the canvas. Its corner radius is 16, so the lower corners fall
  // outside and the tab meets the panel with a straight edge.
  c.Fill(C::Box({2, 2}, {w - 2, h + 20}, 16), c.Vertical(base.Lighter(0.3f), base.Darker(0.2f)));
  c.Stroke(C::Box({2, 2}, {w - 2, h + 20}, 16), 3, selected ? Hex(0xfff2b0) : Hex(0x1c2238));
}

void Handle(C& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Rgba base = Hex(0xe0a030);
  c.Fill(C::Box({2, 2}, {w - 2, h - 2}, 18), c.Vertical(base.Lighter(0.3f), base.Darker(0.25f)));
  c.Stroke(C::Box({2, 2}, {w - 2, h - 2}, 18), 3, Hex(0x6d4c10));
  // Points to the right, "push the panel away"; the HUD mirrors it while the panel is closed.
  DrawGlyph(c, Glyph::Next, {w / 2, h / 2}, w * 0.3f, Hex(0xffffff));
}

void RankBadge(C& c, Rgba hue) {
  // These points are fixed for a 64 x 64 canvas; another size would cut or misplace the badge.
  c.Fill(C::Polygon({{6, 6}, {58, 6}, {58, 40}, {32, 60}, {6, 40}}), hue.Darker(0.5f));
  c.Fill(C::Polygon({{10, 10}, {54, 10}, {54, 38}, {32, 55}, {10, 38}}), c.Vertical(hue.Lighter(0.4f), hue));
  // Two chevrons, 13 pixels apart, each made of two capsules that meet at x 32.
  for (float y : {18.0f, 31.0f})
    c.Fill(C::Union(C::Capsule({18, y}, {32, y + 9}, 3), C::Capsule({32, y + 9}, {46, y}, 3)), Hex(0xffffff));
}

void BossPlaque(C& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill(C::Box({2, 2}, {w - 2, h - 2}, 16), c.Vertical(Hex(0x7f1d1d), Hex(0x3b0a0a)));
  c.Stroke(C::Box({5, 5}, {w - 5, h - 5}, 13), 3, Hex(0xd4af37));
  // The swords go first and larger, half hidden by the skull, so their ends show around it.
  DrawGlyph(c, Glyph::Swords, {w / 2, h / 2}, h * 0.38f, Hex(0x9e9e9e).WithAlpha(0.8f));
  DrawGlyph(c, Glyph::Skull, {w / 2, h / 2}, h * 0.3f, Hex(0xf0ead6));
}

// The start-up screen: a night sky over the battlefield, with the game's crest.
void Loading(C& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.Fill(C::Box({-2, -2}, {w + 2, h + 2}), c.Vertical(Hex(0x0d1440), Hex(0x5a2d82)));
  for (int i = 0; i < 30; ++i) {
    // The hash of "star0", "star1" and so on places the stars, so the sky is the same at each
    // start. The remainders keep x below 180, the canvas width, and y below 150, in the upper half
    // of its 320 rows.
    const uint32_t k = art::Hash("star" + std::to_string(i));
    c.Fill(C::Circle({float(k % 180), float((k >> 8) % 150)}, 0.7f), Rgba{1, 1, 1, 0.8f});
  }
  // The edge of the ground is a sine wave 18 pixels high either side of h * 0.78, which is 249.6
  // on a canvas 320 high.
  c.Fill([h](glm::vec2 q) { return q.y - (h * 0.78f - 18 * std::sin(q.x * 0.04f)); }, Hex(0x1b1030));
  const glm::vec2 m{w / 2, h * 0.4f};
  c.Fill(C::Circle(m, 58), Hex(0xffd54f).WithAlpha(0.18f));
  DrawGlyph(c, Glyph::Swords, m, 52, Hex(0xdfe6ee));
  DrawGlyph(c, Glyph::Shield, m + glm::vec2{0, 4}, 34, Hex(0x1e5bb0));
}

// A hero's own skill, "<hero><slot>" in digits: the hero's colour, a picture by slot.
void HeroSkill(C& c, std::string_view name) {
  static constexpr Glyph kBySlot[] = {Glyph::Bolt, Glyph::Crit, Glyph::Flame, Glyph::Snow,
                                      Glyph::Shield, Glyph::Star, Glyph::Horn, Glyph::Gift};
  // The last digit picks the slot, so the name must not be empty. The clamp gives a final 0 the
  // first picture and a final 9 the eighth.
  const int slot = std::clamp(name.back() - '1', 0, 7);
  // The digits before the last one set the colour, so the skills of one hero match: "10013" and
  // "10014" both take theirs from "1001".
  const Rgba hue = art::HueOf(name.substr(0, name.size() - 1), 0.6f, 0.75f);
  c.Fill(C::Box({2, 2}, {94, 94}, 16), c.Vertical(hue.Lighter(0.3f), hue.Darker(0.45f)));
  c.Stroke(C::Box({4, 4}, {92, 92}, 14), 3, Hex(0xd4af37));
  const glm::vec2 m{48, 48};
  // The faint star behind repeats after four slots, so the first and fifth share one; the glyph
  // tells them apart.
  const float off = static_cast<float>(slot % 4) * 0.25f;
  c.Fill(C::Star(m, 36, 12, 4 + slot % 4, off), Rgba{1, 1, 1, 0.12f});
  DrawGlyph(c, kBySlot[slot], m, 28, Hex(0xffffff));
}

bool AllDigits(std::string_view s) {
  // The empty test is needed because all_of is true for an empty range.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

}  // namespace

std::optional<Canvas> ArtBook::PaintControl(std::string_view name) {
  // Five digits or more are a hero's skill. A shorter number matches none of the tests below and
  // comes out empty.
  if (AllDigits(name) && name.size() >= 5) {
    C c(96, 96);
    HeroSkill(c, name);
    return c;
  }
  if (name.starts_with("ui_skill_")) {
    C c(96, 96);
    // Nine is the length of "ui_skill_". What follows must be a digit from 1 to 6, "lock" or
    // "load"; with "ui_skill_7" the canvas is thrown away and the next family is asked.
    const std::string_view rest = name.substr(9);
    if (const Face* f = SkillOf(rest)) Tile(c, Hex(f->base), f->glyph);
    else if (rest == "lock" || rest == "load") Cover(c, rest == "lock");
    else return std::nullopt;
    return c;
  }
  if (name.starts_with("ui_icon_skill_")) {
    C c(96, 96);
    // Fourteen is the length of "ui_icon_skill_". There is no "load" here, unlike the skill
    // buttons above.
    const std::string_view rest = name.substr(14);
    if (const Face* f = SkillOf(rest)) Disc(c, Hex(f->base), f->glyph);
    else if (rest == "lock") Disc(c, Hex(0x37374a), Glyph::Lock, Hex(0xc8c8d0));
    else return std::nullopt;
    return c;
  }
  if (name == "ui_badge" || name == "ui_icon_notification") {
    C c(48, 48);
    Badge(c);
    return c;
  }
  if (name == "ui_dim") {
    C c(8, 8);
    // The box goes one pixel past each side, so the shade is even right up to the border.
    c.Fill(C::Box({-1, -1}, {9, 9}), Rgba{0, 0, 0, 0.75f});
    return c;
  }
  if (name == "ui_loading") {
    C c(180, 320);
    Loading(c);
    return c;
  }
  if (name == "ui_icon_ultimate") {
    C c(96, 96);
    // Drawn before the disc, whose radius is 46, so the glow shows as a thin ring outside it.
    c.Fill(C::Circle({48, 48}, 47), Hex(0xffab00).WithAlpha(0.35f));
    Disc(c, Hex(0xff6f00), Glyph::Bolt, Hex(0xfff59d));
    return c;
  }
  if (name.starts_with("ui_rank_")) {
    C c(64, 64);
    // The first colour word found decides, in this order. A name with none of the four gets a
    // colour from its hash, the same each time.
    const Rgba hue = Has(name, "blue") ? Hex(0x2f7fe0) : Has(name, "green") ? Hex(0x3cb043)
                     : Has(name, "purple") ? Hex(0x9b30d9) : Has(name, "orange") ? Hex(0xff8c00) : art::HueOf(name);
    RankBadge(c, hue);
    return c;
  }
  if (name == "ui_hp_frame" || name == "ui_soul_bar_frame") {
    C c(320, 32);
    Trough(c);
    return c;
  }
  if (name == "ui_boss_entry") {
    C c(192, 96);
    BossPlaque(c);
    return c;
  }
  if (name == "ui_btn_slider") {
    C c(60, 100);
    Handle(c);
    return c;
  }
  // Must come before the general "ui_btn_" tests, which have no row for these backgrounds. The "b"
  // form is the selected tab.
  if (name == "ui_btn_bg_a" || name == "ui_btn_bg_b") {
    C c(130, 70);
    Tab(c, name.back() == 'b');
    return c;
  }
  if (name.starts_with("ui_btn_")) {
    // The suffix is tested as well because the key may stand anywhere in the name. "ui_btn_shop_b"
    // contains "_shop_" and is the selected shop tab; "ui_btn_sound_a" has the suffix but no tab
    // key, so it goes on to the square buttons.
    if (const Face* f = Find(kTabs, name, false); f && (name.ends_with("_a") || name.ends_with("_b"))) {
      C c(96, 96);
      const bool selected = name.ends_with("_b");
      DrawGlyph(c, f->glyph, {48, 50}, 40, Rgba{0, 0, 0, 0.4f});  // a drop shadow
      DrawGlyph(c, f->glyph, {48, 46}, 40, selected ? Hex(f->base).Lighter(0.3f) : Hex(0x9098a8));
      return c;
    }
    // Whole names only, so a longer name that merely begins with "ui_btn_box" is left to the other
    // families.
    if (const Face* f = Find(kSquare, name, true)) {
      C c(96, 96);
      Tile(c, Hex(f->base), f->glyph);
      return c;
    }
    if (const Face* f = Find(kWide, name, true)) {
      C c(180, 70);
      art::ButtonFace(c, Hex(f->base), false);
      // Centred three pixels above the middle of the 70-pixel button.
      DrawGlyph(c, f->glyph, {90, 32}, 22, Hex(0xffffff));
      return c;
    }
  }
  return std::nullopt;
}

}  // namespace frontend
