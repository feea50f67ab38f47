#pragma once
// Standing figures and their heads, shared by the heroes, the knight, the angel and the cards,
// so a hero's figure, portrait and offer card show the same character.
#include "frontend/art/Canvas.h"

namespace frontend::art {

enum class Weapon { Sword, Axe, Hammer, Spear, Bow, Staff, Gun, Wand, None };
enum class Headgear { Helmet, HornedHelm, Hood, WizardHat, Crown, Bandana, Hair };

struct FighterLook {
  Rgba armor, accent, skin = Hex(0xf1c27d), hair = Hex(0x4a3020);
  Weapon weapon = Weapon::Sword;
  bool cape = false;
  Headgear headgear = Headgear::Helmet;
  float alpha = 1;
};

// A fighter facing right, feet on the bottom edge of a 128 x 160 canvas.
void PaintFighter(Canvas& c, const FighterLook& l);
// The head alone: centre and radius in canvas pixels; the eyes look right on a figure,
// ahead on a portrait.
void PaintHead(Canvas& c, glm::vec2 centre, float r, const FighterLook& l, bool facingRight);

}  // namespace frontend::art
