#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}

namespace app {

struct PlayOptions {
  std::optional<std::string> store;       // the save; the player's own when unset
  std::optional<std::string> screenshot;  // a PNG to write after `frames` offscreen frames
  int frames = 120;
  double tapsPerSecond = 0;  // the bot's taps while a screenshot's frames run
  uint64_t seed = 0;         // 0: a new seed every game
  bool tutorial = false;     // a screenshot's new game starts with the tutorial, as the window's does
  std::optional<int> tab;    // a screenshot shows the panel open on this tab
};

// The game in a window, or one frame of it as a PNG. Returns the exit code.
int Play(const PlayOptions& options);

// Adds the window's options to the top level of the command line and gives them back.
std::vector<CLI::Option*> AddPlayOptions(CLI::App& cli, PlayOptions& options);

}  // namespace app
