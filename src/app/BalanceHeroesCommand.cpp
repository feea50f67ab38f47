/*
 * Tabulates damage, price and dealt hit for one hero or all of them over a span of levels.
 * AddBalanceHeroesCommand registers the options, and its callback runs RunBalanceHeroes, which
 * checks them, gathers every row and only then prints. The dealt hit depends on shared static
 * records, so RowOf rewrites those for each row, and a run wipes whatever game state they held.
 */
#include "app/BalanceHeroesCommand.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <string_view>

#include "app/CliNumbers.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/core/UltilG.h"

namespace app {

namespace {

using game::HeroProperties;

// The help text of --levels spells this limit out as 999, so the two must change together.
constexpr int kMaxLevel = 999;

struct HeroRow {
  int hero, level;
  double damage, price, hit;
};

void ResetRecords() {
  HeroProperties::ResetToDefaults();
  game::PlayerProperties::ResetToDefaults();
  game::GameVariables::ResetToDefaults();
}

// The order matters: the reset drops the level set for the previous row, the new level goes in,
// and the refresh and the reached skills follow it. GetDamageOfHero is given no level and depends
// on the records prepared here.
HeroRow RowOf(int hero, int level) {
  ResetRecords();
  const auto h = static_cast<size_t>(hero);
  HeroProperties::HeroLevel[h] = level;
  HeroProperties::RefreshDamageAndPrice(hero);
  HeroProperties::ApplyReachedSkills(hero);
  return {hero, level, HeroProperties::DamageAtLevel(hero, level), HeroProperties::PriceAtLevel(hero, level),
          HeroProperties::GetDamageOfHero(hero)};
}

std::string Raw(double v) { return fmt::format("{:.17g}", v); }
std::string Shown(double v) { return game::UltilG::DoubleConvert(v, 2); }

bool ParseInt(std::string_view text, int& out) {
  const auto v = ParseSigned(text);
  // 3000000000 parses as a long long but is refused here rather than cut to fit an int; out then
  // keeps its old value.
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return false;
  out = static_cast<int>(*v);
  return true;
}

// "A..B" or "N".
bool ParseLevels(const std::string& text, int& from, int& to) {
  // The split is at the first "..": "5..20" gives 5 and 20, while a lone "7" gives 7 for both
  // ends. In "5.." the second end is an empty text, which ParseInt refuses, and "1...5" fails on
  // ".5".
  const auto dots = text.find("..");
  if (dots == std::string::npos) {
    if (!ParseInt(text, from)) return false;
    to = from;
    return true;
  }
  return ParseInt(std::string_view(text).substr(0, dots), from) &&
         ParseInt(std::string_view(text).substr(dots + 2), to);
}

}  // namespace

int RunBalanceHeroes(const BalanceHeroesOptions& o, std::ostream& out, std::ostream& err) {
  if (o.hero && !HeroProperties::IsHero(*o.hero)) {
    err << "tenfold balance heroes: --hero must be 0 to 29 (got " << *o.hero << ")\n";
    return 1;
  }
  int from = 0, to = 0;
  if (!ParseLevels(o.levels, from, to)) {
    err << "tenfold balance heroes: --levels wants A..B or one level (got \"" << o.levels << "\")\n";
    return 1;
  }
  // from needs no upper check of its own: it may not exceed to, which is at most kMaxLevel.
  if (from < 0 || to > kMaxLevel || from > to) {
    err << "tenfold balance heroes: --levels must run upwards within 0.." << kMaxLevel << " (got " << from << ".."
        << to << ")\n";
    return 1;
  }
  if (o.format != "csv" && o.format != "json") {
    err << "tenfold balance heroes: unknown format \"" << o.format << "\" (csv or json)\n";
    return 1;
  }

  const int first = o.hero.value_or(0);
  const int last = o.hero.value_or(HeroProperties::kHeroCount - 1);
  std::vector<HeroRow> rows;
  for (int h = first; h <= last; ++h)
    for (int l = from; l <= to; ++l) rows.push_back(RowOf(h, l));
  // The last row's hero and level are still in the records, so one more reset is needed to leave
  // the defaults behind.
  ResetRecords();

  if (o.format == "csv") {
    out << "hero,name,level,damage,damage_shown,price,price_shown,hit,hit_shown\n";
    for (const HeroRow& r : rows)
      out << r.hero << ',' << HeroProperties::Name[static_cast<size_t>(r.hero)] << ',' << r.level << ','
          << Raw(r.damage) << ',' << Shown(r.damage) << ',' << Raw(r.price) << ',' << Shown(r.price) << ','
          << Raw(r.hit) << ',' << Shown(r.hit) << '\n';
    return 0;
  }
  // Plain json sorts its keys, so each object starts with damage, not with hero as the CSV does.
  nlohmann::json json = nlohmann::json::array();
  for (const HeroRow& r : rows)
    json.push_back({{"hero", r.hero},
                    {"name", HeroProperties::Name[static_cast<size_t>(r.hero)]},
                    {"level", r.level},
                    {"damage", r.damage},
                    {"damage_shown", Shown(r.damage)},
                    {"price", r.price},
                    {"price_shown", Shown(r.price)},
                    {"hit", r.hit},
                    {"hit_shown", Shown(r.hit)}});
  // A failed write is not noticed here; RunCommandLine flushes std::cout after the command and
  // turns a failure into exit code 1.
  out << json.dump(2) << '\n';
  return 0;
}

void AddBalanceHeroesCommand(CLI::App& balance, int& exitCode) {
  auto options = std::make_shared<BalanceHeroesOptions>();
  CLI::App* heroes = balance.add_subcommand(
      "heroes", "Per hero and level: damage of a hit before factors, price of the next level, and the hit dealt "
                "in a fresh game at that level");
  heroes->add_option("--hero", options->hero, "One hero, 0 to 29 (default all)")->check(WholeIn(0, 29));
  // This text has no check attached, so a bad range passes the parser and is refused by
  // RunBalanceHeroes.
  heroes->add_option("--levels", options->levels, "Levels A..B, or one level, within 0..999 (default 1..100)");
  heroes->add_option("--format", options->format, "csv or json (default csv)");
  heroes->callback([options, &exitCode] { exitCode = RunBalanceHeroes(*options, std::cout, std::cerr); });
}

}  // namespace app
