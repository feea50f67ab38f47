/*
 * Derives a hero's whole look from its name. Of strips the prefixes, IndexOf finds the remaining
 * word's roster place, and that number picks colours, headgear, cape and weapon from the small
 * tables by remainder. The order of the roster and the tables is therefore part of the look:
 * moving an entry changes the characters drawn.
 */
#include "frontend/art/HeroLooks.h"

#include "frontend/art/ArtBook.h"

#include <array>
#include <cmath>
#include <string>

namespace frontend::art {

namespace {

// The roster's sprite words, in hero order.
constexpr std::array<std::string_view, HeroLooks::kHeroes> kRoster = {
    "zhousi",  "chuanzhang", "gangbeizhu", "quannengqishi", "xiaoxiao", "xiubujiang",   "wuyi",    "dayuren",
    "bingnv",  "renma",      "fuwang",     "zhishengji",    "shuangtoulong", "heiniao", "xiaolu",  "huoqiang",
    "fengxing", "jumo",      "chenmo",     "huonv",         "guangfa",  "emowushi",     "siwangxianzhi", "dianhun",
    "baihu",   "chaoxi",     "fenghuang",  "yalong",        "yingmo",   "jiansheng"};

constexpr Headgear kHeadgear[] = {Headgear::Helmet, Headgear::Hood,    Headgear::HornedHelm, Headgear::WizardHat,
                                  Headgear::Crown,  Headgear::Bandana, Headgear::Hair};
constexpr Weapon kMelee[] = {Weapon::Sword, Weapon::Axe, Weapon::Hammer, Weapon::Spear};
constexpr Weapon kRanged[] = {Weapon::Bow, Weapon::Staff, Weapon::Gun, Weapon::Wand};
constexpr uint32_t kSkins[] = {0xf1c27d, 0xc68642, 0x8d5524, 0xffdbac};
constexpr uint32_t kHair[] = {0x2b1b10, 0xe6c35c, 0xb03a2e, 0xf0f0f0, 0x3a5fcd, 0x5a3825};

}  // namespace

std::optional<int> HeroLooks::IndexOf(std::string_view hero) {
  for (size_t i = 0; i < kRoster.size(); ++i)
    if (kRoster[i] == hero) return static_cast<int>(i);
  return std::nullopt;
}

FighterLook HeroLooks::Of(std::string_view name) {
  std::optional<bool> melee;
  if (name.starts_with("melee_")) melee = true, name.remove_prefix(6);
  else if (name.starts_with("ranged_")) melee = false, name.remove_prefix(7);
  if (name.starts_with("head_icon_")) name.remove_prefix(10);
  // A word not on the roster borrows the place its hash falls on, so it still gets a full look.
  const int i = IndexOf(name).value_or(static_cast<int>(Hash(name) % kHeroes));
  const auto u = static_cast<size_t>(i);
  // Hues a golden angle apart: neighbours in the roster never share a colour family.
  const float hue = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
  FighterLook l;
  l.armor = Hue(hue, i % 2 ? 0.55f : 0.75f, i % 3 == 2 ? 0.6f : 0.8f);
  l.accent = Hue(hue + 0.45f, 0.75f, 0.95f);
  l.skin = Hex(kSkins[u % std::size(kSkins)]);
  // Five shares no factor with the six hair colours, so places 0, 1, 2 take entries 0, 5, 4 and
  // all six get used.
  l.hair = Hex(kHair[(u * 5) % std::size(kHair)]);
  l.headgear = kHeadgear[u % std::size(kHeadgear)];
  l.cape = (i / 7) % 2 == 1;
  // The prefix decides the weapon table; a name without one falls back on its hash.
  // melee_head_icon_renma is place 9, so it gets an axe (9 % 4 = 1).
  const bool close = melee.value_or(Hash(name) % 3 == 0);
  l.weapon = close ? kMelee[u % std::size(kMelee)] : kRanged[u % std::size(kRanged)];
  return l;
}

}  // namespace frontend::art
