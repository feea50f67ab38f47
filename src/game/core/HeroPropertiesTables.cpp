// The roster and skill tables of the heroes, as the balance designers wrote them.
#include "game/core/HeroProperties.h"
#include "game/core/UltilG.h"

namespace game {

namespace {

using U = UltilG;

// One row per hero, holding pointers to string literals. The Default functions below copy them
// into std::string, so later changes to the tables in HeroProperties never reach these rows.
struct Roster {
  const char* name;
  const char* item;
  const char* icon;  // suffix of the head and soul sprite names
};

// The row position is the hero id, so inserting or moving a row shifts names, sprites, costs and
// skills against each other. All thirty rows must be present: a shorter list still compiles, but
// leaves null pointers that a std::string cannot be built from. Being constexpr, the table is
// ready before the static fields of HeroProperties call the functions below.
constexpr std::array<Roster, HeroProperties::kHeroCount> kRoster{{
    {"Zeus", "Lord Of Olympus", "zhousi"},
    {"Admiral", "Kunkka", "chuanzhang"},
    {"Rigwarl", "Bristleback", "gangbeizhu"},
    {"OmniKnight", "Purist Thunderwrath", "quannengqishi"},
    {"Tiny", "Stone Giant", "xiaoxiao"},
    {"Tinker", "Boush", "xiubujiang"},
    {"Furion", "Nature's Prophet", "wuyi"},
    {"Naga", "Slithice", "dayuren"},
    {"Rylai", "Crystal Maiden", "bingnv"},
    {"Centaur", "Bradwarden", "renma"},
    {"Axe", "Mogul Kahn", "fuwang"},
    {"Gyrocopter", "Baron Skyfeld", "zhishengji"},
    {"Jakiro", "Twin Head Dragon", "shuangtoulong"},
    {"Destroyer", "Harbinger", "heiniao"},
    {"Enchantress", "Aiushtha", "xiaolu"},
    {"Sniper", "Kardel Sharpeye", "huoqiang"},
    {"Windrunner", "Alleria", "fengxing"},
    {"Troll", "Jah'rakal", "jumo"},
    {"Nortrom", "Silencer", "chenmo"},
    {"Lina", "Slayer", "huonv"},
    {"Ezalor", "Light", "guangfa"},
    {"Lion", "Demon Witch", "emowushi"},
    {"Krobelus", "Death Prophet", "siwangxianzhi"},
    {"Razor", "Lightning Revenant", "dianhun"},
    {"Mirana", "Priestess of the Moon", "baihu"},
    {"Tide", "Leviathan", "chaoxi"},
    {"Phoenix", "Icarus", "fenghuang"},
    {"Viper", "Netherdrake", "yalong"},
    {"Nevermore", "Shadow Fiend", "yingmo"},
    {"Yurnero", "Juggernaut", "jiansheng"},
}};

// Not monotonic on purpose: hero 25 costs less than hero 24.
const std::array<double, HeroProperties::kHeroCount> kBaseCost{
    50,         175,        674,        2580,       U::K * 13.3, U::K * 68.1,
    U::K * 384, U::M * 2.36, U::M * 23.8, U::M * 143, U::M * 943,  U::B * 6.84,
    U::B * 54.7, U::B * 820, U::T * 8.2,  U::T * 164, U::AA * 1.64, U::AA * 49.2,
    U::BB * 2.46, U::BB * 73.8, U::CC * 2.44, U::CC * 244, U::DD * 48.7, U::EE * 19.5,
    U::FF * 21.4, U::FF * 2.36, U::KK * 25.9, U::PP * 28.5, U::WW * 3.14, 3.14e96};

// Indexed by skill slot and shared by every hero. The levels rise with the slot, so the reached
// slots are always the first ones: a hero at level 60 has reached 10, 25 and 50, which are slots 0
// to 2. The last one equals the highest hero level, 999.
constexpr std::array<float, HeroProperties::kSkillSlots> kUnlockLevel{10,  25,  50,  100,
                                                                      200, 400, 800, 999};

// The part of a skill entry that differs between heroes; the unlock level comes from kUnlockLevel.
// The code is a float because it ends up in a SkillEntry, which holds three floats.
struct CodeValue {
  float code;
  float value;
};

// Row is the hero id, column the slot. A code may come back within a row with another value, as
// code 1 does five times for hero 0, so a code alone does not identify a slot. Each row ends with
// the same entry, {1, 9999}. A row or entry left out would be filled with code 0 and value 0
// without an error.
constexpr CodeValue kSkills[HeroProperties::kHeroCount][HeroProperties::kSkillSlots] = {
    {{1, 50}, {1, 100}, {2, 10}, {8, 10}, {1, 1000}, {2, 25}, {1, 10000}, {1, 9999}},
    {{3, 5}, {1, 100}, {1, 1000}, {10, 0.4f}, {2, 10}, {5, 10}, {1, 10000}, {1, 9999}},
    {{1, 150}, {5, 10}, {2, 10}, {10, 0.4f}, {9, 20}, {4, 1}, {2, 30}, {1, 9999}},
    {{1, 100}, {1, 800}, {5, 6}, {1, 500}, {8, 5}, {2, 20}, {9, 20}, {1, 9999}},
    {{1, 300}, {5, 10}, {10, 0.4f}, {5, 15}, {9, 20}, {3, 5}, {1, 10000}, {1, 9999}},
    {{1, 200}, {1, 700}, {2, 10}, {2, 20}, {8, 5}, {4, 2}, {1, 10000}, {1, 9999}},
    {{1, 200}, {6, 5}, {6, 7}, {1, 600}, {3, 5}, {9, 20}, {2, 30}, {1, 9999}},
    {{1, 200}, {2, 10}, {10, 0.4f}, {5, 15}, {9, 20}, {1, 1900}, {2, 20}, {1, 9999}},
    {{1, 150}, {6, 5}, {2, 30}, {8, 5}, {1, 5000}, {2, 25}, {1, 10000}, {1, 9999}},
    {{1, 150}, {4, 1}, {6, 5}, {5, 15}, {9, 20}, {9, 25}, {2, 15}, {1, 9999}},
    {{1, 200}, {1, 850}, {3, 5}, {10, 0.4f}, {5, 15}, {4, 1}, {1, 3800}, {1, 9999}},
    {{1, 250}, {1, 1300}, {6, 7}, {8, 5}, {10, 0.4f}, {3, 5}, {5, 20}, {1, 9999}},
    {{1, 150}, {1, 850}, {3, 5}, {2, 20}, {2, 30}, {8, 5}, {1, 12000}, {1, 9999}},
    {{1, 200}, {1, 1100}, {10, 0.4f}, {1, 400}, {5, 10}, {8, 10}, {5, 20}, {1, 9999}},
    {{1, 300}, {2, 40}, {6, 5}, {4, 2}, {8, 15}, {9, 20}, {1, 10000}, {1, 9999}},
    {{1, 350}, {6, 25}, {5, 20}, {6, 5}, {6, 7}, {2, 15}, {2, 20}, {1, 9999}},
    {{1, 150}, {1, 900}, {5, 10}, {5, 100}, {3, 5}, {8, 10}, {5, 25}, {1, 9999}},
    {{1, 400}, {1, 500}, {6, 5}, {1, 450}, {3, 5}, {9, 20}, {2, 15}, {1, 9999}},
    {{1, 200}, {1, 1000}, {10, 0.5f}, {3, 5}, {2, 10}, {5, 10}, {2, 10}, {1, 9999}},
    {{1, 250}, {1, 600}, {8, 20}, {1, 450}, {10, 0.4f}, {3, 10}, {5, 10}, {1, 9999}},
    {{1, 200}, {3, 5}, {2, 30}, {4, 2}, {2, 10}, {9, 20}, {1, 10000}, {1, 9999}},
    {{1, 250}, {1, 750}, {2, 10}, {1, 500}, {2, 10}, {8, 30}, {2, 30}, {1, 9999}},
    {{1, 300}, {1, 800}, {10, 0.4f}, {8, 20}, {3, 10}, {4, 2}, {1, 10000}, {1, 9999}},
    {{1, 200}, {1, 500}, {1, 1200}, {5, 15}, {9, 20}, {1, 9000}, {2, 15}, {1, 9999}},
    {{3, 5}, {3, 5}, {10, 0.4f}, {2, 10}, {5, 15}, {4, 2}, {1, 15000}, {1, 9999}},
    {{1, 350}, {1, 650}, {10, 0.4f}, {6, 5}, {2, 10}, {6, 5}, {5, 12}, {1, 9999}},
    {{1, 300}, {1, 700}, {2, 10}, {6, 5}, {4, 2}, {8, 30}, {9, 20}, {1, 9999}},
    {{1, 350}, {2, 1}, {1, 400}, {1, 600}, {8, 20}, {4, 2}, {2, 15}, {1, 9999}},
    {{1, 330}, {1, 550}, {5, 10}, {10, 0.4f}, {5, 20}, {2, 10}, {5, 30}, {1, 9999}},
    {{1, 1000}, {10, 0.4f}, {3, 10}, {5, 20}, {2, 10}, {2, 20}, {2, 30}, {1, 9999}},
};

}  // namespace

std::array<std::string, HeroProperties::kHeroCount> HeroProperties::DefaultName() {
  std::array<std::string, kHeroCount> a;
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = kRoster[i].name;
  return a;
}

// The order follows the army rank, with rank 1 at index 0, so a hero at the default rank gets the
// white frame. UltilG::Color_Code is indexed the same way and also has five entries, so the two
// must grow together.
std::array<std::string, 5> HeroProperties::DefaultIconFrame() {
  return {"ui_icon_frame_white", "ui_icon_frame_green", "ui_icon_frame_blue",
          "ui_icon_frame_purple", "ui_icon_frame_orange"};
}

// Joins a fixed prefix and the roster suffix, giving "head_icon_zhousi" for hero 0. The prefix is
// made a std::string first because two char pointers cannot be added.
std::array<std::string, HeroProperties::kHeroCount> HeroProperties::DefaultHeroName() {
  std::array<std::string, kHeroCount> a;
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = std::string("head_icon_") + kRoster[i].icon;
  return a;
}

// Uses the same suffix as the head icon, so changing one roster entry renames both sprites: hero 0
// gets "fragment_icon_zhousi" here.
std::array<std::string, HeroProperties::kHeroCount> HeroProperties::DefaultSoulName() {
  std::array<std::string, kHeroCount> a;
  for (std::size_t i = 0; i < a.size(); ++i) {
    a[i] = std::string("fragment_icon_") + kRoster[i].icon;
  }
  return a;
}

std::array<std::string, HeroProperties::kHeroCount> HeroProperties::DefaultItemName() {
  std::array<std::string, kHeroCount> a;
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = kRoster[i].item;
  return a;
}

// Hands out a copy, so the costs in HeroProperties can be changed while kBaseCost keeps the
// defaults.
std::array<double, HeroProperties::kHeroCount> HeroProperties::DefaultHeroBaseCost() {
  return kBaseCost;
}

HeroProperties::SkillTable HeroProperties::DefaultSkillTable() {
  SkillTable t{};
  for (std::size_t h = 0; h < t.size(); ++h) {
    for (std::size_t s = 0; s < t[h].size(); ++s) {
      // The order must stay code, unlock level, value, as SkillEntry is read by position. Hero 1,
      // slot 3 becomes {10, 100, 0.4}: code and value from kSkills, the level from
      // kUnlockLevel[3].
      t[h][s] = {kSkills[h][s].code, kUnlockLevel[s], kSkills[h][s].value};
    }
  }
  return t;
}

}  // namespace game
