#pragma once
#include "frontend/art/Canvas.h"

#include <glm/glm.hpp>

namespace frontend {

// Small pictograms drawn on buttons and icons, so controls of one colour still tell apart.
enum class Glyph {
  Bolt, Clone, Crit, Horn, Flame, Hand, Lock, Trophy, Calendar, Gift, Robot, Crown, Play, Coins,
  Plus, Gear, Star, Bubble, Info, Check, Cross, Speaker, Mute, Chevron, Next, Sword, Swords, Group, Shield,
  Bag, Skull, Bang, Snow, Door, Hourglass,
};

// Draws `g` in `ink` inside the circle of radius r about c (pixels of the canvas).
void DrawGlyph(Canvas& c, Glyph g, glm::vec2 centre, float r, Rgba ink);

}  // namespace frontend
