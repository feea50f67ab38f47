#pragma once
// "tenfold sim": the real battle scene, headless, played by a bot as fast as the machine allows.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/SimAds.h"
#include "app/SimShopper.h"
#include "app/SimRewards.h"
#include "app/SimSpender.h"
#include "app/SimTutorial.h"

namespace CLI {
class App;
}

namespace app {

struct SimOptions {
  double seconds = 600;        // session time to play, ads included
  double tapsPerSecond = 8;
  std::uint64_t seed = 1;
  std::string strategy = "greedy";  // a player spends what they earn
  // A strategy that buys (greedy, and skills, which only leaves the active skills unpressed).
  bool Spends() const { return strategy == "greedy" || strategy == "skills"; }
  std::optional<std::string> store;  // a save file; a fresh memory store when empty
  std::optional<std::string> csv;    // a row of progress every minute of game time
  std::optional<std::string> plot;   // an SVG chart of the run
  bool json = false;
  bool paying = false;  // the greedy bot also takes the diamond packs and VIP tiers
  bool progress = true;  // the bar, when stderr is a terminal
  bool tutorial = false;  // a new game starts with the tutorial, played as a new player would
};

struct SimReport {
  // The asked seconds are the player's session; behind a full-screen ad the game stands still,
  // so the game time played is the session less the ads' time.
  double sessionSeconds = 0;
  double adSeconds = 0;
  double gameSeconds = 0;
  double wallSeconds = 0;
  double speedup = 0;  // game time played / wall time
  int stage = 0;
  int wave = 0;
  long long kills = 0;
  long long bosses = 0;
  double gold = 0;
  double jewel = 0;    // shown as "Diamond"
  double diamond = 0;  // shown as "Crystal"
  long long taps = 0;
  long long criticalHits = 0;
  long long fights = 0;  // times the bot pressed "fight"
  int heroesUnlocked = 0;
  SpendCounts bought;  // by the greedy strategy
  long long achievements = 0;     // collections by the greedy strategy
  double achievementJewel = 0;    // the diamonds they paid
  long long skillPresses = 0;     // active skills started
  ShopCounts shopped;  // diamonds the greedy strategy spent at the bank and the boxes
  RewardCounts rewards;  // gifts, calendar, robots and offline gold, by a bot that spends
  AdCounts ads;       // interstitials, videos, angels and the bonuses paid
  double tapShare = 0;   // of the damage dealt, the part of taps
  double heroShare = 0;  // and of heroes and their shots
  std::string saveError;  // why the last save on --store failed, "" when it held
  std::optional<TutorialReport> tutorial;  // with --tutorial
};

// A file the command was asked to write could not be written whole.
struct OutputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays the game by the options. Throws std::invalid_argument on bad options, the store's
// error when a save cannot be opened, and OutputError when the CSV could not be written.
SimReport PlaySim(const SimOptions& options, std::ostream* progress = nullptr);

// The command: checks the options, plays and prints the report; returns the exit code.
int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err);

// Adds "sim"; the code the command ends with goes to `exitCode`.
void AddSimCommand(CLI::App& cli, int& exitCode);

}  // namespace app
