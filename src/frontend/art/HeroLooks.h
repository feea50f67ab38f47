#pragma once
// Each of the thirty heroes' own look, the same on its figure, its portrait and its card: its
// colours and headgear come from its place in the roster, its weapon from whether it fights
// up close. Sprite names: "head_icon_<hero>" (portrait), "hero_<kind>_head_icon_<hero>"
// (figure) and "card_<kind>_head_icon_<hero>" (offer card), kind "melee" or "ranged".
#include <optional>
#include <string_view>

#include "frontend/art/FighterArt.h"

namespace frontend::art {

struct HeroLooks {
  static constexpr int kHeroes = 30;
  // The roster place of a hero's sprite word ("zhousi"), or nothing for a word not on it.
  static std::optional<int> IndexOf(std::string_view hero);
  // What follows the family prefix: "[melee_|ranged_]head_icon_<hero>" or "<hero>".
  static FighterLook Of(std::string_view name);
};

}  // namespace frontend::art
