#include "frontend/art/ArtBook.h"

#include <cmath>

namespace frontend {

using art::Has;
using C = Canvas;

namespace {

enum class Weapon { Sword, Staff, Bow, Axe, None };

struct Look {
  Rgba armor, accent, skin = Hex(0xf1c27d);
  Weapon weapon = Weapon::Sword;
  bool cape = false, helmet = true;
  float alpha = 1;
};

// A standing fighter facing right, feet on the bottom edge of a 128 x 160 canvas.
void Fighter(C& c, const Look& l) {
  auto a = [&](Rgba x) { return x.WithAlpha(x.a * l.alpha); };
  const Rgba dark = l.armor.Darker(0.45f);
  c.Fill(C::Ellipse({64, 154}, {34, 6}), Rgba{0, 0, 0, 0.25f * l.alpha});  // shadow
  if (l.cape) c.Fill(C::Polygon({{46, 62}, {82, 62}, {92, 140}, {36, 140}}), a(l.accent.Darker(0.3f)));
  c.Fill(C::Capsule({54, 112}, {50, 150}, 8), a(dark));  // legs
  c.Fill(C::Capsule({74, 112}, {78, 150}, 8), a(dark));
  c.Fill(C::Box({42, 60}, {86, 118}, 12), c.Vertical(a(l.armor.Lighter(0.25f)), a(l.armor.Darker(0.2f))));
  c.Fill(C::Box({42, 100}, {86, 108}, 2), a(l.accent));  // belt
  c.Stroke(C::Box({42, 60}, {86, 118}, 12), 3, a(dark));
  c.Fill(C::Circle({64, 42}, 20), a(l.skin));
  c.Fill(C::Circle({72, 40}, 3), a(Hex(0x222222)));  // eye, looking right
  if (l.helmet) {
    c.Fill(C::Subtract(C::Circle({64, 38}, 23), C::Box({40, 40}, {100, 80})), a(l.accent));
    c.Fill(C::Polygon({{60, 14}, {68, 14}, {64, 0}}), a(l.accent.Lighter(0.3f)));
  }
  c.Fill(C::Capsule({84, 72}, {96, 96}, 7), a(l.armor));  // arm
  switch (l.weapon) {
    case Weapon::Sword:
      c.Fill(C::Polygon({{94, 92}, {100, 92}, {104, 14}, {98, 6}, {92, 14}}), a(Hex(0xdfe6ee)));
      c.Fill(C::Box({86, 90}, {108, 96}, 2), a(Hex(0x8a6d3b)));
      break;
    case Weapon::Staff:
      c.Fill(C::Capsule({98, 150}, {98, 20}, 3), a(Hex(0x8a6d3b)));
      c.Fill(C::Circle({98, 18}, 10), a(l.accent.Lighter(0.4f)));
      break;
    case Weapon::Bow:
      c.Stroke(C::Subtract(C::Circle({90, 84}, 34), C::Box({0, 0}, {96, 160})), 5, a(Hex(0x8a6d3b)));
      c.Fill(C::Box({104, 50}, {106, 118}), a(Hex(0xeeeeee)));
      break;
    case Weapon::Axe:
      c.Fill(C::Capsule({98, 150}, {98, 40}, 3), a(Hex(0x8a6d3b)));
      c.Fill(C::Polygon({{98, 36}, {124, 24}, {124, 66}, {98, 56}}), a(Hex(0xb9c2cc)));
      break;
    case Weapon::None: break;
  }
}

void Chest(C& c) {
  c.Fill(C::Ellipse({64, 154}, {50, 6}), Rgba{0, 0, 0, 0.3f});
  c.Fill(C::Box({14, 80}, {114, 150}, 6), c.Vertical(Hex(0xa0522d), Hex(0x6b3410)));
  c.Fill(C::Box({10, 52}, {118, 86}, 16), c.Vertical(Hex(0xc46a32), Hex(0x8b4513)));
  for (float x : {30.0f, 98.0f}) c.Fill(C::Box({x - 5, 52}, {x + 5, 150}), Hex(0xd4af37));
  c.Fill(C::Box({54, 76}, {74, 102}, 4), Hex(0xffd700));
  c.Fill(C::Circle({64, 88}, 4), Hex(0x3b2a10));
  c.Stroke(C::Box({14, 80}, {114, 150}, 6), 3, Hex(0x3b1d08));
}

void Monster(C& c, Rgba body, float bulk, bool horns, bool ghost) {
  const float a = ghost ? 0.8f : 1.0f;
  const float rx = 30 + 22 * bulk, top = 70 - 30 * bulk;
  if (!ghost) c.Fill(C::Ellipse({64, 154}, {rx, 6}), Rgba{0, 0, 0, 0.3f});
  if (ghost) {
    c.Fill(C::Union(C::Ellipse({64, 80}, {rx, 60}),
                    C::Polygon({{64 - rx, 80}, {64 + rx, 80}, {64 + rx, 150}, {64, 128}, {64 - rx, 150}})),
           c.Vertical(body.Lighter(0.3f).WithAlpha(a), body.WithAlpha(0.2f)));
  } else {
    c.Fill(C::Capsule({48, 120}, {46, 150}, 10 + 4 * bulk), body.Darker(0.35f));
    c.Fill(C::Capsule({80, 120}, {82, 150}, 10 + 4 * bulk), body.Darker(0.35f));
    c.Fill(C::Ellipse({64, (top + 132) / 2}, {rx, (132 - top) / 2}), c.Vertical(body.Lighter(0.2f), body.Darker(0.25f)));
    c.Fill(C::Capsule({64 - rx, 90}, {64 - rx - 8, 120}, 9), body.Darker(0.1f));
    c.Fill(C::Capsule({64 + rx, 90}, {64 + rx + 8, 120}, 9), body.Darker(0.1f));
  }
  if (horns) {
    c.Fill(C::Polygon({{44, top + 14}, {54, top + 6}, {38, top - 18}}), Hex(0xe8e0c8));
    c.Fill(C::Polygon({{84, top + 14}, {74, top + 6}, {90, top - 18}}), Hex(0xe8e0c8));
  }
  const float ey = top + 26;
  for (float ex : {52.0f, 76.0f}) {
    c.Fill(C::Circle({ex, ey}, 8), ghost ? Hex(0x1a0030) : Hex(0xffffff));
    c.Fill(C::Circle({ex + 1, ey + 1}, 4), ghost ? Hex(0xff3df5) : Hex(0xc00000));
  }
  c.Fill(C::Box({50, ey + 16}, {78, ey + 24}, 4), Hex(0x2a0a0a).WithAlpha(a));
  for (float tx : {55.0f, 66.0f}) c.Fill(C::Polygon({{tx, ey + 16}, {tx + 6, ey + 16}, {tx + 3, ey + 22}}), Hex(0xffffff));
}

void Portrait(C& c, std::string_view who) {
  const Rgba hue = art::HueOf(who);
  c.Fill(C::Box({2, 2}, {94, 94}, 14), c.Vertical(hue.Lighter(0.2f), hue.Darker(0.5f)));
  c.Fill(C::Ellipse({48, 92}, {34, 22}), art::HueOf(std::string(who) + "cloth", 0.6f, 0.6f));
  c.Fill(C::Circle({48, 48}, 24), Hex(0xf1c27d));
  c.Fill(C::Subtract(C::Circle({48, 42}, 27), C::Box({10, 46}, {86, 90})), art::HueOf(std::string(who) + "hair", 0.7f, 0.5f));
  for (float x : {39.0f, 57.0f}) c.Fill(C::Circle({x, 50}, 3.5f), Hex(0x222222));
  c.Fill(C::Box({42, 61}, {54, 63}, 1), Hex(0x7a3b2e));
}

void Shard(C& c, std::string_view who) {
  const Rgba hue = art::HueOf(who);
  c.Fill(C::Circle({48, 48}, 44), hue.WithAlpha(0.25f));
  c.Fill(C::Polygon({{48, 6}, {76, 40}, {60, 90}, {36, 90}, {20, 40}}), c.Vertical(hue.Lighter(0.6f), hue.Darker(0.3f)));
  c.Fill(C::Polygon({{48, 6}, {56, 40}, {48, 90}, {40, 40}}), Rgba{1, 1, 1, 0.35f});
  c.Stroke(C::Polygon({{48, 6}, {76, 40}, {60, 90}, {36, 90}, {20, 40}}), 2, hue.Darker(0.6f));
}

void Angel(C& c) {
  c.Fill(C::Ellipse({30, 70}, {28, 40}), Rgba{1, 1, 1, 0.9f});
  c.Fill(C::Ellipse({98, 70}, {28, 40}), Rgba{1, 1, 1, 0.9f});
  Fighter(c, {Hex(0xf5f5ff), Hex(0xffd700), Hex(0xf1c27d), Weapon::Staff, false, false});
  c.Stroke(C::Ellipse({64, 16}, {18, 5}), 3, Hex(0xffd700));
}

Weapon WeaponOf(std::string_view name) {
  static constexpr Weapon kCycle[] = {Weapon::Sword, Weapon::Staff, Weapon::Bow, Weapon::Axe};
  return kCycle[art::Hash(name) % 4];
}

// A hero by the name its sprites share, so the fighter, the card and the head match in colour.
Look HeroLook(std::string_view who) {
  if (who.starts_with("head_icon_")) who = who.substr(10);
  return {art::HueOf(who, 0.55f, 0.75f), art::HueOf(std::string(who) + "x", 0.7f, 0.95f), Hex(0xf1c27d),
          WeaponOf(who), art::Hash(who) % 3 == 0, art::Hash(who) % 2 == 0};
}

// The card the new-hero window shows: the hero on a glowing, framed ground.
void Card(C& c, std::string_view who) {
  const Look look = HeroLook(who);
  c.Fill(C::Box({2, 2}, {126, 158}, 14), c.Vertical(look.accent.Lighter(0.3f), look.armor.Darker(0.55f)));
  c.Fill(C::Circle({64, 70}, 56), Rgba{1, 1, 0.85f, 0.25f});
  c.Fill(C::Star({64, 70}, 62, 30, 12), Rgba{1, 1, 1, 0.12f});
  Fighter(c, look);
  c.Stroke(C::Box({4, 4}, {124, 156}, 12), 5, Hex(0xd4af37));
}

}  // namespace

std::optional<Canvas> ArtBook::PaintFigure(std::string_view name) {
  if (name.starts_with("head_icon_")) {
    C c(96, 96);
    Portrait(c, name.substr(10));
    return c;
  }
  if (name.starts_with("fragment_icon_") || Has(name, "soul")) {
    C c(96, 96);
    Shard(c, name.starts_with("fragment_icon_") ? name.substr(14) : name);
    return c;
  }
  C c(128, 160);
  if (name == "enemy_chest" || (name.starts_with("enemy_") && Has(name, "chest"))) {
    Chest(c);
  } else if (name.starts_with("enemy_") || name.starts_with("boss_")) {
    const bool boss = name.starts_with("boss_");
    if (Has(name, "goblin")) Monster(c, Hex(0x5fa83a), 0.1f, false, false);
    else if (Has(name, "ogre")) Monster(c, Hex(0x9c7a54), 0.9f, true, false);
    else if (Has(name, "wraith") || Has(name, "ghost")) Monster(c, Hex(0x8a4fd8), 0.5f, false, true);
    else Monster(c, art::HueOf(name), boss ? 1.0f : 0.5f, boss || art::Hash(name) % 2, false);
  } else if (name == "player_knight" || name == "player") {
    Fighter(c, {Hex(0x4a78c2), Hex(0xd4af37), Hex(0xf1c27d), Weapon::Sword, true, true});
  } else if (name == "player_shadow" || (name.starts_with("player_") && Has(name, "shadow"))) {
    Fighter(c, {Hex(0x30304a), Hex(0x6a5acd), Hex(0x505070), Weapon::Sword, true, true, 0.7f});
  } else if (name.starts_with("player_")) {
    Fighter(c, {art::HueOf(name), Hex(0xd4af37), Hex(0xf1c27d), Weapon::Sword, true, true});
  } else if (name.starts_with("hero_")) {
    Fighter(c, HeroLook(name.substr(5)));
  } else if (name.starts_with("card_")) {
    Card(c, name.substr(5));
  } else if (Has(name, "angel")) {
    Angel(c);
  } else {
    return std::nullopt;
  }
  return c;
}

}  // namespace frontend
