#pragma once
// "tenfold balance heroes": damage and price of every hero per level, for designers.
#include <iosfwd>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

struct BalanceHeroesOptions {
  std::optional<int> hero;         // one hero, or all 30
  std::string levels = "1..100";  // "A..B" or one level
  std::string format = "csv";     // csv or json
};

// Per hero and level: the damage of one hit before factors D(i, L), the price of the next level
// P(i, L), and the hit the hero deals in a fresh game at that level with its own reached skills
// (GetDamageOfHero), each raw (17 significant digits) and as the game shows it. Works on fresh
// hero, player and game records and leaves them at their defaults. Returns the exit code; bad
// options get one line on `err` and nothing on `out`.
int RunBalanceHeroes(const BalanceHeroesOptions& options, std::ostream& out, std::ostream& err);

// Adds "heroes" under the "balance" command.
void AddBalanceHeroesCommand(CLI::App& balance, int& exitCode);

}  // namespace app
