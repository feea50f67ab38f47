/*
 * Draws a fighter from a FighterLook as stacked shapes, where later fills cover earlier ones.
 * PaintFighter works from back to front: shadow, cape, legs and torso, then the head through
 * PaintHead, and last the arm and weapon. Body coordinates are fixed pixels, while PaintHead
 * scales round a given centre and can also be used without a body. Both multiply alpha layer by
 * layer, so on a faded fighter the layers show through one another.
 */
#include "frontend/art/FighterArt.h"

namespace frontend::art {

using C = Canvas;

// Centre m and radius r place the face; headgear reaches well beyond r, so the caller must leave
// room. Facing right shows a single eye and no mouth, facing front shows two eyes and a mouth.
void PaintHead(C& c, glm::vec2 m, float r, const FighterLook& l, bool facingRight) {
  auto a = [&](Rgba x) { return x.WithAlpha(x.a * l.alpha); };
  const float k = r / 20.0f;  // shapes are drawn for a head of radius 20
  // Maps head units to pixels, with y down: at r 40 the factor is 2, so P(0, -42) lies 84 pixels
  // above the centre.
  auto P = [&](float x, float y) { return glm::vec2{m.x + x * k, m.y + y * k}; };
  // Must come before the skin. The disc reaches 25 units up but only 19 down, so it shows over the
  // top and sides and stays hidden at the chin. The hood's back works the same way.
  if (l.headgear == Headgear::Hair || l.headgear == Headgear::Bandana)
    c.Fill(C::Circle(P(0, -3), 22 * k), a(l.hair));  // hair behind the face
  if (l.headgear == Headgear::Hood) c.Fill(C::Circle(P(0, -2), 25 * k), a(l.accent.Darker(0.25f)));
  c.Fill(C::Circle(m, r), a(l.skin));
  if (facingRight) {
    c.Fill(C::Circle(P(8, -2), 3 * k), a(Hex(0x222222)));
  } else {
    for (float x : {-7.0f, 7.0f}) c.Fill(C::Circle(P(x, 1), 3 * k), a(Hex(0x222222)));
    c.Fill(C::Box(P(-5, 11), P(5, 13), k), a(Hex(0x7a3b2e)));
  }
  const Rgba g = l.accent;
  switch (l.headgear) {
    case Headgear::Helmet:
      // The box cuts away everything from y -2 down and leaves a dome. Front-facing eyes start at
      // exactly -2, so the rim does not cover them.
      c.Fill(C::Subtract(C::Circle(P(0, -4), 23 * k), C::Box(P(-30, -2), P(30, 40))), a(g));
      c.Fill(C::Polygon({P(-4, -28), P(4, -28), P(0, -42)}), a(g.Lighter(0.3f)));
      break;
    case Headgear::HornedHelm:
      c.Fill(C::Subtract(C::Circle(P(0, -4), 23 * k), C::Box(P(-30, -2), P(30, 40))), a(g));
      c.Fill(C::Polygon({P(-18, -14), P(-10, -20), P(-28, -40)}), a(Hex(0xefe6d0)));
      c.Fill(C::Polygon({P(18, -14), P(10, -20), P(28, -40)}), a(Hex(0xefe6d0)));
      break;
    case Headgear::Hood:
      // The same circle as the hood's back, now with an opening for the face that sits slightly
      // right and low.
      c.Fill(C::Subtract(C::Circle(P(0, -2), 25 * k), C::Circle(P(2, 3), 19 * k)), a(g.Darker(0.25f)));
      break;
    case Headgear::WizardHat:
      c.Fill(C::Ellipse(P(0, -14), glm::vec2{28, 6} * k), a(g.Darker(0.2f)));
      c.Fill(C::Polygon({P(-17, -15), P(17, -15), P(10, -52)}), a(g));
      c.Fill(C::Star(P(2, -30), 6 * k, 2.5f * k, 5), a(Hex(0xfff3a0)));
      break;
    case Headgear::Crown:
      // A crown has no hair disc behind the face, so its hair is a cap painted here, before the
      // gold that sits on it.
      c.Fill(C::Subtract(C::Circle(P(0, -3), 22 * k), C::Box(P(-30, -6), P(30, 40))), a(l.hair));
      c.Fill(C::Polygon({P(-15, -14), P(15, -14), P(17, -34), P(8, -22), P(0, -38), P(-8, -22), P(-17, -34)}),
             a(Hex(0xffd54a)));
      c.Fill(C::Circle(P(0, -20), 3 * k), a(g));
      break;
    case Headgear::Bandana:
      c.Fill(C::Box(P(-21, -14), P(21, -6), 3 * k), a(g));
      c.Fill(C::Polygon({P(-18, -12), P(-30, -4), P(-28, 4)}), a(g.Darker(0.2f)));
      break;
    case Headgear::Hair:
      // Reuses the circle of the back hair so that the outlines meet, and cuts it at y -4 to leave
      // a hairline above the face.
      c.Fill(C::Subtract(C::Circle(P(0, -3), 22 * k), C::Box(P(-30, -4), P(30, 40))), a(l.hair));
      break;
  }
}

// The shadow reaches y 160 and the gun x 126, so these coordinates suit a canvas of about 128 by
// 160. Parts beyond a smaller one are simply not painted.
void PaintFighter(C& c, const FighterLook& l) {
  auto a = [&](Rgba x) { return x.WithAlpha(x.a * l.alpha); };
  const Rgba dark = l.armor.Darker(0.45f);
  const Rgba wood = Hex(0x8a6d3b), steel = Hex(0xdfe6ee);
  c.Fill(C::Ellipse({64, 154}, {34, 6}), Rgba{0, 0, 0, 0.25f * l.alpha});  // shadow
  // Flares from 36 to 92 at the bottom, wider than the torso painted over it, so its sides stay
  // visible.
  if (l.cape) c.Fill(C::Polygon({{46, 62}, {82, 62}, {92, 140}, {36, 140}}), a(l.accent.Darker(0.3f)));
  c.Fill(C::Capsule({54, 112}, {50, 150}, 8), a(dark));  // legs
  c.Fill(C::Capsule({74, 112}, {78, 150}, 8), a(dark));
  // Both ends of the gradient are faded, because the shader blends alpha along with the colour.
  c.Fill(C::Box({42, 60}, {86, 118}, 12), c.Vertical(a(l.armor.Lighter(0.25f)), a(l.armor.Darker(0.2f))));
  c.Fill(C::Box({42, 100}, {86, 108}, 2), a(l.accent));  // belt
  c.Fill(C::Polygon({{56, 62}, {72, 62}, {64, 80}}), a(l.accent.Lighter(0.2f)));  // collar
  // Outlining after the belt trims the belt's ends to the body's edge.
  c.Stroke(C::Box({42, 60}, {86, 118}, 12), 3, a(dark));
  // Radius 20 gives scale 1. The chin ends at y 62, over the torso's top at 60, so no gap shows at
  // the neck.
  PaintHead(c, {64, 42}, 20, l, true);
  // The hand ends at (96, 96), and the weapons are placed to pass by or start near that point.
  // Moving the arm means moving them too.
  c.Fill(C::Capsule({84, 72}, {96, 96}, 7), a(l.armor));  // arm
  switch (l.weapon) {
    case Weapon::Sword:
      c.Fill(C::Polygon({{94, 92}, {100, 92}, {104, 14}, {98, 6}, {92, 14}}), a(steel));
      c.Fill(C::Box({86, 90}, {108, 96}, 2), a(wood));
      break;
    case Weapon::Axe:
      c.Fill(C::Capsule({98, 150}, {98, 40}, 3), a(wood));
      c.Fill(C::Polygon({{98, 36}, {124, 24}, {124, 66}, {98, 56}}), a(Hex(0xb9c2cc)));
      break;
    case Weapon::Hammer:
      c.Fill(C::Capsule({98, 140}, {98, 40}, 3.5f), a(wood));
      c.Fill(C::Box({82, 22}, {116, 48}, 4), a(Hex(0x8d9aa6)));
      c.Stroke(C::Box({82, 22}, {116, 48}, 4), 2, a(Hex(0x4a545e)));
      break;
    case Weapon::Spear:
      c.Fill(C::Capsule({98, 152}, {98, 18}, 2.5f), a(wood));
      c.Fill(C::Polygon({{92, 22}, {104, 22}, {98, 0}}), a(steel));
      c.Fill(C::Box({92, 24}, {104, 28}), a(l.accent));
      break;
    case Weapon::Bow:
      c.Stroke(C::Subtract(C::Circle({90, 84}, 34), C::Box({0, 0}, {96, 160})), 5, a(wood));
      c.Fill(C::Box({104, 50}, {106, 118}), a(Hex(0xeeeeee)));
      break;
    case Weapon::Staff:
      c.Fill(C::Capsule({98, 150}, {98, 20}, 3), a(wood));
      // Painted after the shaft so that the orb hides its upper end; the wand's star does the
      // same.
      c.Fill(C::Circle({98, 18}, 10), a(l.accent.Lighter(0.4f)));
      break;
    case Weapon::Gun:
      c.Fill(C::Box({86, 80}, {126, 90}, 3), a(Hex(0x5a5f66)));
      c.Fill(C::Box({86, 86}, {96, 104}, 2), a(wood));
      break;
    case Weapon::Wand:
      c.Fill(C::Capsule({96, 96}, {108, 52}, 2.5f), a(Hex(0xf0e0c0)));
      c.Fill(C::Star({109, 48}, 11, 4.5f, 5), a(l.accent.Lighter(0.5f)));
      break;
    // The arm is already painted, so an unarmed fighter keeps it.
    case Weapon::None: break;
  }
}

}  // namespace frontend::art
