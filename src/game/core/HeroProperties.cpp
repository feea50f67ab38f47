/*
 * Works out hero damage and price from level, and turns skill table entries into bonuses or
 * display text. An entry is read as code, level needed, value: ApplySkill checks the level, then
 * ApplySkillEffect adds the value to running totals here, in PlayerProperties or in GameVariables.
 * Nothing records which skills were applied, so applying one again adds its bonus again. Hero and
 * slot numbers are checked before they index a table, and bad ones give zero, false or empty text.
 */
#include "game/core/HeroProperties.h"

#include "game/core/GameVariables.h"
#include "game/core/PlayerProperties.h"
#include "platform/text/NumberText.h"

#include <cmath>
#include <cstdint>

namespace game {

namespace {

// One row per hero ID with the names of slots 0 to 3; the names of slots 4 to 7 are derived from
// them.
constexpr const char* kSkillNames[HeroProperties::kHeroCount][4] = {
    {"Arc Lightning", "Lightning Bolt", "Static Field", "Thundergod's Wrath"},
    {"Torrent", "Tidebringer", "X Marks the Spot", "Ghost Ship"},
    {"Viscous Nasal Goo", "Quill Spray", "Bristleback", "Warpath"},
    {"Purification", "Repel", "Degen Aura", "Guardian Angel"},
    {"Avalanche", "Toss", "Craggy Exterior", "Grow"},
    {"Laser", "Heat Seeking Missile", "March of the Machines", "Rearm"},
    {"Sprout", "Teleportation", "Nature's Call", "Wrath of Nature"},
    {"Mirror Image", "Ensnare", "Rip Tide", "Song of the Siren"},
    {"Crystal Nova", "Frostbite", "Arcane Aura", "Freezing Field"},
    {"Hoof Stomp", "Double Edge", "Return", "Stampede"},
    {"Berserker's Call", "Battle Hunger", "Counter Helix", "Culling Blade"},
    {"Rocket Barrage", "Homing Missile", "Flak Cannon", "Call Down"},
    {"Dual Breath", "Ice Path", "Liquid Fire", "Macropyre"},
    {"Arcane Orb", "Astral Imprisonment", "Essence Aura", "Sanity's Eclipse"},
    {"Untouchable", "Enchant", "Nature's Attendants", "Impetus"},
    {"Shrapnel", "Headshot", "Take Aim", "Assassinate"},
    {"Shackleshot", "Powershot", "Windrun", "Focus Fire"},
    {"Berserker's Rage", "Whirling Axes", "Fervor", "Battle Trance"},
    {"Curse of the Silent", "Glaives of Wisdom", "Last Word", "Global Silence"},
    {"Dragon Slave", "Light Strike Array", "Fiery Soul", "Laguna Blade"},
    {"Illuminate", "Mana Leak", "Chakra Magic", "Spirit Form"},
    {"Earth Spike", "Hex", "Mana Drain", "Finger of Death"},
    {"Crypt Swarm", "Silence", "Witchcraft", "Exorcism"},
    {"Plasma Field", "Static Link", "Unstable Current", "Eye of the Storm"},
    {"Starstorm", "Sacred Arrow", "Leap", "Moonlight Shadow"},
    {"Gush", "Kraken Shell", "Anchor Smash", "Ravage"},
    {"Icarus Dive", "Fire Spirits", "Sun Ray", "Supernova"},
    {"Poison Attack", "Nethertoxin", "Corrosive Skin", "Viper Strike"},
    {"Shadowraze", "Necromastery", "Presence of the Dark Lord", "Requiem of Souls"},
    {"Blade Fury", "Healing Ward", "Blade Dance", "Omnislash"},
};

using NameTable = std::array<std::array<std::string, HeroProperties::kSkillSlots>,
                             HeroProperties::kHeroCount>;

// The table is a local static, built on the first call, so it is ready even if another file's
// start-up code asks for a name early.
const NameTable& SkillNames() {
  static const NameTable table = [] {
    NameTable t;
    for (std::size_t h = 0; h < t.size(); ++h) {
      for (std::size_t s = 0; s < 4; ++s) {
        t[h][s] = kSkillNames[h][s];
        // Slot 4 of hero 0 becomes "Arc Lightning 2".
        t[h][s + 4] = std::string(kSkillNames[h][s]) + " 2";
      }
    }
    // Has to follow the loop, which would leave "Culling Blade 2" here; the slot ends up as
    // "Berserker's Call 2".
    t[10][7] = t[10][4];  // Axe's last skill repeats its first, as shipped
    return t;
  }();
  return table;
}
// Made as the program starts rather than by the first skill window, inside that frame.
[[maybe_unused]] const NameTable& kSkillNamesAtStart = SkillNames();

// The words on either side of the value in a skill's text.
struct Description {
  const char* prefix;
  const char* suffix;
};

// Indexed by skill code; code 7 has no entry in the tables but still gets a text.
constexpr Description kDescriptions[11] = {
    {"", ""},
    {"Increase this hero's damage by ", "%"},
    {"Increase ALL damage by ", "%"},
    {"Increase tap damage by ", "%"},
    {"Increase critical chance by ", "%"},
    {"Increase gold dropped amount by ", "%"},
    {"Increase all damage on Boss by ", "%"},
    {"Increase attack speed by ", "%"},
    {"Increase critical damage by ", "%"},
    {"Increase treasure chest gold amount by ", "%"},
    {"Increase tap damage by ", "% of total DPS"},
};

// 0 for anything that is not a whole code 1..10 (NaN included).
int CodeOf(float code) {
  // The range test is negated because comparisons with NaN are false, so NaN is turned away too.
  // It also keeps values an int cannot hold from reaching the cast. A code of 2.5 passes the range
  // but differs from its floor, 2, and gives 0.
  if (!(code >= 1.0f && code <= 10.0f) || code != std::floor(code)) return 0;
  return static_cast<int>(code);
}

bool IsSlot(int slot) { return slot >= 0 && slot < HeroProperties::kSkillSlots; }

}  // namespace

// Covers the hero tables only: bonuses that skills added to PlayerProperties and GameVariables
// stay until those are reset themselves. Damage and price get plain starting values here, not ones
// computed from level; RefreshDamageAndPrice does that.
void HeroProperties::ResetToDefaults() {
  Name = DefaultName();
  IconFrame = DefaultIconFrame();
  HeroName = DefaultHeroName();
  SoulName = DefaultSoulName();
  ItemName = DefaultItemName();
  HeroID = detail::Iota<kHeroCount>();
  HeroUnlock = detail::Filled<int, kHeroCount>(0);
  HeroLevel = {};
  HeroSoul = detail::Filled<int, kHeroCount>(0);
  HeroItem = detail::Filled<int, kHeroCount>(0);
  HeroArmyRank = detail::Filled<int, kHeroCount>(1);
  HeroStarArmyRank = detail::Filled<int, kHeroCount>(0);
  HeroArmyRankDamage = detail::Filled<float, kHeroCount>(0);
  HeroAttackSpeed = 1.0f;
  HeroBaseCost = DefaultHeroBaseCost();
  HeroDamage = detail::Filled<double, kHeroCount>(5.0);
  HeroPrice = detail::Filled<double, kHeroCount>(0);
  HeroDamagePercent = detail::Filled<float, kHeroCount>(1.0f);
  HeroDamagePercentOnBoss = 1.0f;
  HeroSkillProperty = DefaultSkillTable();
}

// At level 1 the powers of L - 1 drop out and 0.075 / 0.75 leaves a tenth of the base cost, times
// the hero factor. That factor is 1 for hero 0 and 0.81^10, about 0.12, for hero 10. At level 0
// the middle term is zero, so an unhired hero does no damage. At high levels each level multiplies
// damage by about 1.075 * 1.075 * 0.904 = 1.045.
double HeroProperties::DamageAtLevel(int hero, int level) {
  if (!IsHero(hero)) return 0.0;
  const double i = hero;
  const double L = level;
  return HeroBaseCost[static_cast<std::size_t>(hero)] * std::pow(1.075, L - 1) *
         (std::pow(1.075, L) - 1) * std::pow(0.904, L - 1) * std::pow(1 - 0.019 * i, i) / 0.75;
}

// Level 1 gives the base cost itself and each further level 7.5% more. Price thus grows faster
// than damage does at high levels.
double HeroProperties::PriceAtLevel(int hero, int level) {
  if (!IsHero(hero)) return 0.0;
  return HeroBaseCost[static_cast<std::size_t>(hero)] * std::pow(1.075, double(level) - 1);
}

// Call after changing HeroLevel, or the stored damage and price stay those of the old level. The
// percent bonuses are not included in the stored damage.
void HeroProperties::RefreshDamageAndPrice(int hero) {
  if (!IsHero(hero)) return;
  const auto h = static_cast<std::size_t>(hero);
  HeroDamage[h] = DamageAtLevel(hero, HeroLevel[h]);
  HeroPrice[h] = PriceAtLevel(hero, HeroLevel[h]);
}

// Column 1 holds the level needed, and reaching it exactly is enough.
bool HeroProperties::IsSkillReached(int hero, int slot) {
  if (!IsHero(hero) || !IsSlot(slot)) return false;
  const auto h = static_cast<std::size_t>(hero);
  return static_cast<float>(HeroLevel[h]) >= HeroSkillProperty[h][static_cast<std::size_t>(slot)][1];
}

// True means the level was reached, even if the entry's code is unknown and nothing was added.
bool HeroProperties::ApplySkill(int hero, int slot) {
  if (!IsSkillReached(hero, slot)) return false;
  const SkillEntry& e =
      HeroSkillProperty[static_cast<std::size_t>(hero)][static_cast<std::size_t>(slot)];
  ApplySkillEffect(hero, e[0], e[2]);
  return true;
}

// Meant to run once per hero on freshly reset totals; a second run would count each reached bonus
// twice.
void HeroProperties::ApplyReachedSkills(int hero) {
  for (int slot = 0; slot < kSkillSlots; ++slot) ApplySkill(hero, slot);
}

// Bonuses add up rather than compound: two skills of 25 take a factor from 1.0 to 1.5, not 1.5625.
// The hero matters for code 1 alone; the other codes act on everyone or on shared totals.
void HeroProperties::ApplySkillEffect(int hero, float code, float value) {
  const float percent = value / 100.0f;
  switch (CodeOf(code)) {
    case 1:
      if (IsHero(hero)) HeroDamagePercent[static_cast<std::size_t>(hero)] += percent;
      break;
    case 2:
      for (std::size_t h = 0; h < HeroDamagePercent.size(); ++h) HeroDamagePercent[h] += percent;
      break;
    case 3: PlayerProperties::PlayerDamagePercent += percent; break;
    case 4: PlayerProperties::PlayerCritPercent += percent; break;
    case 5: GameVariables::IncreaseGoldPercent += percent; break;
    case 6: HeroDamagePercentOnBoss += percent; break;
    case 7: HeroAttackSpeed += percent; break;
    case 8: PlayerProperties::PlayerDamageCritPercent += percent; break;
    case 9: GameVariables::ChestGoldPercentage += percent; break;
    case 10: PlayerProperties::PlayerDamagePercentDPS += value; break;  // a share, not percent
    default: break;
  }
}

// Returns a reference to static storage, which stays valid for the rest of the program, for bad
// arguments as well.
const std::string& HeroProperties::SkillName(int hero, int slot) {
  static const std::string none;
  if (!IsHero(hero) || !IsSlot(slot)) return none;
  return SkillNames()[static_cast<std::size_t>(hero)][static_cast<std::size_t>(slot)];
}

// Describes the slot whether or not the hero has reached its level.
std::string HeroProperties::SkillDescription(int hero, int slot) {
  if (!IsHero(hero) || !IsSlot(slot)) return {};
  const SkillEntry& e =
      HeroSkillProperty[static_cast<std::size_t>(hero)][static_cast<std::size_t>(slot)];
  return SkillDescription(e[0], e[2]);
}

// Code 4 with value 5 gives "Increase critical chance by 5%"; an unknown code gives empty text.
std::string HeroProperties::SkillDescription(float code, float value) {
  const int c = CodeOf(code);
  if (c == 0) return {};
  std::string out = kDescriptions[c].prefix;
  out += engine::NumberText::Shortest(value);  // 5, 0.4, 9999
  out += kDescriptions[c].suffix;
  return out;
}

}  // namespace game
