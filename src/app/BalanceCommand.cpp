/*
 * Turns a range of stage numbers into a table of enemy health, kill gold and boss health, as CSV
 * or JSON. AddBalanceCommand builds the command tree; when the line names "stages", the callback
 * hands the filled options to RunBalanceStages, which refuses bad ones before writing anything.
 * Each stage then goes through RowOf for its numbers and through Raw and Shown for the two printed
 * forms.
 */
#include "app/BalanceCommand.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>

#include "app/BalanceHeroesCommand.h"
#include "app/CliNumbers.h"
#include "game/battle/StageBalance.h"
#include "game/core/UltilG.h"

namespace app {

namespace {

struct StageRow {
  long long stage;
  double health, gold, bossHealth;
};

// Health is worked out once and passed on, because the boss's health is derived from it.
StageRow RowOf(int stage) {
  const double health = game::StageBalance::StageHealth(stage);
  return {stage, health, game::StageBalance::StageGold(stage),
          game::StageBalance::BossHealth(health, stage)};
}

std::string Raw(double v) { return fmt::format("{:.17g}", v); }
std::string Shown(double v) { return game::UltilG::DoubleConvert(v, 2); }

}  // namespace

int RunBalanceStages(const BalanceStagesOptions& o, std::ostream& out, std::ostream& err) {
  if (o.from < 1 || o.to < 1) {
    err << "tenfold balance stages: stages start at 1 (got --from " << o.from << " --to " << o.to
        << ")\n";
    return 1;
  }
  if (o.from > o.to) {
    err << "tenfold balance stages: --from " << o.from << " is after --to " << o.to << "\n";
    return 1;
  }
  if (o.format != "csv" && o.format != "json") {
    err << "tenfold balance stages: unknown format \"" << o.format << "\" (csv or json)\n";
    return 1;
  }

  // Row by row in both formats: a table of ten million stages never stands whole in memory,
  // and a reader that stops (a full disk, a closed pipe) stops the work. long long: --to
  // 2147483647 must not wrap the loop.
  const bool csv = o.format == "csv";
  if (csv) out << "stage,health,health_shown,gold,gold_shown,boss_health,boss_health_shown\n";
  for (long long s = o.from; s <= o.to && out; ++s) {
    const StageRow r = RowOf(static_cast<int>(s));
    if (csv) {
      out << r.stage << ',' << Raw(r.health) << ',' << Shown(r.health) << ',' << Raw(r.gold) << ','
          << Shown(r.gold) << ',' << Raw(r.bossHealth) << ',' << Shown(r.bossHealth) << '\n';
      continue;
    }
    // ordered_json keeps the keys in the order given here, which is the CSV's column order. A
    // value that is not finite is dumped as null, where the CSV prints inf or nan.
    const nlohmann::ordered_json row{{"stage", r.stage},
                                     {"health", r.health},
                                     {"health_shown", Shown(r.health)},
                                     {"gold", r.gold},
                                     {"gold_shown", Shown(r.gold)},
                                     {"boss_health", r.bossHealth},
                                     {"boss_health_shown", Shown(r.bossHealth)}};
    // Each row brings its own separator: stages 3 to 4 give "[", row 3, a comma, row 4, and the
    // bracket after the loop closes the array.
    out << (s == o.from ? "[\n  " : ",\n  ") << row.dump();
  }
  if (!csv) out << "\n]\n";
  // Flushing pushes out what is still buffered, so a write that fails only now is reported too.
  if (!out.flush()) {
    err << "tenfold balance stages: the output could not be written\n";
    return 1;
  }
  return 0;
}

void AddBalanceCommand(CLI::App& cli, int& exitCode) {
  CLI::App* balance = cli.add_subcommand("balance", "The balance tables, raw and as the game shows them");
  balance->require_subcommand(1);
  AddBalanceHeroesCommand(*balance, exitCode);
  // The callback shares ownership of the options, since the parser fills them after this function
  // has returned. exitCode is held by reference and must outlive the parse.
  auto options = std::make_shared<BalanceStagesOptions>();
  CLI::App* stages = balance->add_subcommand(
      "stages", "Per stage: enemy health, gold of a kill (before multipliers) and boss health (no VIP)");
  stages->add_option("--from", options->from, "First stage (default 1)")->check(WholeIn(1, INT32_MAX));
  stages->add_option("--to", options->to, "Last stage (default 100)")->check(WholeIn(1, INT32_MAX));
  stages->add_option("--format", options->format, "csv or json (default csv)");
  stages->callback([options, &exitCode] { exitCode = RunBalanceStages(*options, std::cout, std::cerr); });
}

}  // namespace app
