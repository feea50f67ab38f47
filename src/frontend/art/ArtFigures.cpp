/*
 * Paints character art in code: chests, monsters, bosses, heroes, portraits and soul shards.
 * PaintFigure matches the art name against an ordered run of prefix and substring tests, picks a
 * canvas size and hands the canvas to one painter. Each painter works in fixed pixel coordinates,
 * so it must get the size it was laid out for: 96 by 96 for portraits and shards, 128 by 160 for
 * the rest. Shapes are filled from back to front, which makes the order of calls part of the
 * picture. A name that fits no test gives an empty result.
 */
#include "frontend/art/ArtBook.h"
#include "frontend/art/FighterArt.h"
#include "frontend/art/HeroLooks.h"

#include <algorithm>
#include <cmath>

namespace frontend {

using art::Has;
using C = Canvas;

namespace {

// All shades but the metal ones derive from `wood`, so Boss recolours the whole chest with one
// argument. The lid is filled after the body and overlaps it between y = 80 and y = 86, which
// leaves no gap at the seam.
void Chest(C& c, Rgba wood = Hex(0xa0522d)) {
  c.Fill(C::Ellipse({64, 154}, {50, 6}), Rgba{0, 0, 0, 0.3f});
  c.Fill(C::Box({14, 80}, {114, 150}, 6), c.Vertical(wood, wood.Darker(0.33f)));
  c.Fill(C::Box({10, 52}, {118, 86}, 16), c.Vertical(wood.Lighter(0.2f), wood.Darker(0.13f)));
  for (float x : {30.0f, 98.0f}) c.Fill(C::Box({x - 5, 52}, {x + 5, 150}), Hex(0xd4af37));
  c.Fill(C::Box({54, 76}, {74, 102}, 4), Hex(0xffd700));
  c.Fill(C::Circle({64, 88}, 4), Hex(0x3b2a10));
  c.Stroke(C::Box({14, 80}, {114, 150}, 6), 3, wood.Darker(0.65f));
}

// `m` is the middle of the crown's bottom edge, and the points rise from it by subtracting from y.
// With w = 40, h is 22, the middle point stands 25.3 above `m` and the outer tips lean 3 pixels
// past the base on each side.
void Crown(C& c, glm::vec2 m, float w) {
  const float h = w * 0.55f;
  c.Fill(C::Polygon({{m.x - w / 2, m.y}, {m.x + w / 2, m.y}, {m.x + w / 2 + 3, m.y - h}, {m.x + w / 4, m.y - h * 0.45f},
                     {m.x, m.y - h * 1.15f}, {m.x - w / 4, m.y - h * 0.45f}, {m.x - w / 2 - 3, m.y - h}}),
         Hex(0xf2c014));
  c.Fill(C::Box({m.x - w / 2, m.y - 5}, {m.x + w / 2, m.y}), Hex(0xc89a00));
  c.Fill(C::Circle({m.x, m.y - h * 0.5f}, 3.5f), Hex(0xd0103a));
}

// `bulk` widens the body and lifts its top while the underside stays at y = 132. At 0.5, rx is 41
// and top is 55; at 0.9 they are 49.8 and 43. A ghost takes its width from `bulk`, but its body
// height is fixed.
void Monster(C& c, Rgba body, float bulk, bool horns, bool ghost) {
  const float a = ghost ? 0.8f : 1.0f;
  const float rx = 30 + 22 * bulk, top = 70 - 30 * bulk;
  if (!ghost) c.Fill(C::Ellipse({64, 154}, {rx, 6}), Rgba{0, 0, 0, 0.3f});
  if (ghost) {
    // One union rather than two fills: the colour is translucent, so overlapping fills would blend
    // twice and show a darker patch. The polygon's lower corners hang to y = 150, past the
    // ellipse's bottom at 140, and make the ragged hem.
    c.Fill(C::Union(C::Ellipse({64, 80}, {rx, 60}),
                    C::Polygon({{64 - rx, 80}, {64 + rx, 80}, {64 + rx, 150}, {64, 128}, {64 - rx, 150}})),
           c.Vertical(body.Lighter(0.3f).WithAlpha(a), body.WithAlpha(0.2f)));
  } else {
    // Legs go in before the body so that it hides their upper ends; the arms follow it and lie
    // over its sides.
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
  // The face hangs from `top`, so it rises with a bulkier body: for top = 43 the eyes sit at 69
  // and the mouth runs from 85 to 93.
  const float ey = top + 26;
  for (float ex : {52.0f, 76.0f}) {
    c.Fill(C::Circle({ex, ey}, 8), ghost ? Hex(0x1a0030) : Hex(0xffffff));
    c.Fill(C::Circle({ex + 1, ey + 1}, 4), ghost ? Hex(0xff3df5) : Hex(0xc00000));
  }
  c.Fill(C::Box({50, ey + 16}, {78, ey + 24}, 4), Hex(0x2a0a0a).WithAlpha(a));
  for (float tx : {55.0f, 66.0f}) c.Fill(C::Polygon({{tx, ey + 16}, {tx + 6, ey + 16}, {tx + 3, ey + 22}}), Hex(0xffffff));
}

// A hero's head on a ground of its colours: the face, hair and headgear of its figure.
void Portrait(C& c, std::string_view who) {
  const art::FighterLook look = art::HeroLooks::Of(who);
  c.Fill(C::Box({2, 2}, {94, 94}, 14), c.Vertical(look.accent.Lighter(0.35f), look.armor.Darker(0.45f)));
  // The shoulders' ellipse reaches y = 118, below the 96-pixel canvas, so just its upper part
  // shows. The head is painted last to lie over them.
  c.Fill(C::Ellipse({48, 94}, {34, 24}), look.armor);
  c.Fill(C::Polygon({{40, 72}, {56, 72}, {48, 84}}), look.accent.Lighter(0.2f));
  art::PaintHead(c, {48, 50}, 22, look, false);
}

// The colour follows from `who` alone. For fragment icons PaintFigure strips the prefix first, so
// the prefix has no part in the choice.
void Shard(C& c, std::string_view who) {
  const Rgba hue = art::HueOf(who);
  c.Fill(C::Circle({48, 48}, 44), hue.WithAlpha(0.25f));
  c.Fill(C::Polygon({{48, 6}, {76, 40}, {60, 90}, {36, 90}, {20, 40}}), c.Vertical(hue.Lighter(0.6f), hue.Darker(0.3f)));
  c.Fill(C::Polygon({{48, 6}, {56, 40}, {48, 90}, {40, 40}}), Rgba{1, 1, 1, 0.35f});
  c.Stroke(C::Polygon({{48, 6}, {76, 40}, {60, 90}, {36, 90}, {20, 40}}), 2, hue.Darker(0.6f));
}

// Order makes the depth here: wings first, so the fighter covers their inner edges, and the halo
// last, so it lies over the hair.
void Angel(C& c) {
  c.Fill(C::Ellipse({30, 70}, {28, 40}), Rgba{1, 1, 1, 0.9f});
  c.Fill(C::Ellipse({98, 70}, {28, 40}), Rgba{1, 1, 1, 0.9f});
  art::FighterLook look{Hex(0xf5f5ff), Hex(0xffd700)};
  look.weapon = art::Weapon::Staff;
  look.headgear = art::Headgear::Hair;
  look.hair = Hex(0xf5e08a);
  art::PaintFighter(c, look);
  c.Stroke(C::Ellipse({64, 16}, {18, 5}), 3, Hex(0xffd700));
}

// The braces rely on FighterLook starting with armour, accent and skin in that order; reordering
// those would swap colours without an error.
art::FighterLook Knight(Rgba armor, Rgba accent, Rgba skin, float alpha = 1) {
  art::FighterLook look{armor, accent, skin};
  look.cape = true;
  look.alpha = alpha;
  return look;
}

// The card the new-hero window shows: the hero on a glowing, framed ground.
void Card(C& c, std::string_view who) {
  const art::FighterLook look = art::HeroLooks::Of(who);
  c.Fill(C::Box({2, 2}, {126, 158}, 14), c.Vertical(look.accent.Lighter(0.3f), look.armor.Darker(0.55f)));
  c.Fill(C::Circle({64, 70}, 56), Rgba{1, 1, 0.85f, 0.25f});
  c.Fill(C::Star({64, 70}, 62, 30, 12), Rgba{1, 1, 1, 0.12f});
  art::PaintFighter(c, look);
  c.Stroke(C::Box({4, 4}, {124, 156}, 12), 5, Hex(0xd4af37));
}

// The tenth wave's boss: its kind, darker and crowned; a special fight's boss wears a royal
// palette and a ring of light. Both are drawn larger by the scene.
void Boss(C& c, std::string_view name) {
  const bool special = Has(name, "special");
  if (special) c.Fill(C::Circle({64, 90}, 62), Rgba{1.0f, 0.85f, 0.3f, 0.22f});
  // The crown's height repeats what the painters compute: 70 - 30 * 0.1 = 67 for goblins, 70 - 30
  // * 0.9 = 43 for ogres, and 52 for the chest's lid. Change these together with the bulks passed
  // below.
  const float top = Has(name, "goblin") ? 67 : Has(name, "ogre") ? 43 : Has(name, "chest") ? 52 : 55;
  if (Has(name, "chest")) {
    Chest(c, special ? Hex(0x5e2a84) : Hex(0x6b1f1f));
    // A mimic: teeth along the lid and eyes in the dark.
    for (float x = 18; x < 112; x += 12) c.Fill(C::Polygon({{x, 84}, {x + 10, 84}, {x + 5, 96}}), Hex(0xffffff));
    for (float x : {46.0f, 82.0f}) c.Fill(C::Circle({x, 70}, 5), Hex(0xff2020));
  } else if (Has(name, "goblin")) {
    // Goblin, ogre and wraith bosses keep the bulk of their plain kind in PaintFigure, so the
    // silhouette stays recognisable; goblins and wraiths gain horns.
    Monster(c, special ? Hex(0x2e8b57).Darker(0.2f) : Hex(0x3d7a22), 0.1f, true, false);
  } else if (Has(name, "ogre")) {
    Monster(c, special ? Hex(0x7b3f9e) : Hex(0x7a3a24), 0.9f, true, false);
  } else if (Has(name, "wraith") || Has(name, "ghost")) {
    Monster(c, special ? Hex(0xd4a017) : Hex(0x4b1d8f), 0.5f, true, true);
  } else {
    Monster(c, art::HueOf(name).Darker(0.3f), 1.0f, true, false);
  }
  Crown(c, {64, std::max(14.0f, top - 2)}, special ? 40 : 32);
}

}  // namespace

// The first matching test wins, so narrow names must stay above broad ones.
std::optional<Canvas> ArtBook::PaintFigure(std::string_view name) {
  if (name.starts_with("head_icon_")) {
    C c(96, 96);
    Portrait(c, name.substr(10));
    return c;
  }
  // Souls, but not the soul bar: drawn as a shard, the star track's bar came out a pointed gem.
  if (name.starts_with("fragment_icon_") || (Has(name, "soul") && !Has(name, "_bar"))) {
    C c(96, 96);
    Shard(c, name.starts_with("fragment_icon_") ? name.substr(14) : name);
    return c;
  }
  C c(128, 160);
  if (name == "enemy_chest" || (name.starts_with("enemy_") && Has(name, "chest"))) {
    Chest(c);
  } else if (name.starts_with("boss_")) {
    Boss(c, name);
  } else if (name.starts_with("enemy_")) {
    // For an unlisted enemy both the colour and the horns come from its name: an odd hash gives
    // horns.
    if (Has(name, "goblin")) Monster(c, Hex(0x5fa83a), 0.1f, false, false);
    else if (Has(name, "ogre")) Monster(c, Hex(0x9c7a54), 0.9f, true, false);
    else if (Has(name, "wraith") || Has(name, "ghost")) Monster(c, Hex(0x8a4fd8), 0.5f, false, true);
    else Monster(c, art::HueOf(name), 0.5f, art::Hash(name) % 2, false);
  } else if (name == "player_knight" || name == "player") {
    art::PaintFighter(c, Knight(Hex(0x4a78c2), Hex(0xd4af37), Hex(0xf1c27d)));
  } else if (name == "player_shadow" || (name.starts_with("player_") && Has(name, "shadow"))) {
    art::PaintFighter(c, Knight(Hex(0x30304a), Hex(0x6a5acd), Hex(0x505070), 0.7f));
  } else if (name.starts_with("player_")) {
    art::PaintFighter(c, Knight(art::HueOf(name), Hex(0xd4af37), Hex(0xf1c27d)));
  } else if (name.starts_with("hero_")) {
    art::PaintFighter(c, art::HeroLooks::Of(name.substr(5)));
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
