#pragma once
// "tenfold balance stages": the stage tables, for designers.
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace app {

struct BalanceStagesOptions {
  int from = 1;
  int to = 100;
  std::string format = "csv";  // csv or json
};

// Per stage: health, gold and boss health, raw (17 significant digits) and as the game shows
// them. Returns the exit code; bad options get one line on `err` and nothing on `out`.
int RunBalanceStages(const BalanceStagesOptions& options, std::ostream& out, std::ostream& err);

// Adds "balance" with its "stages" command; the code the command ends with goes to `exitCode`.
void AddBalanceCommand(CLI::App& cli, int& exitCode);

}  // namespace app
