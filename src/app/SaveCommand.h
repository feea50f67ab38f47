#pragma once
// "tenfold save": the save, for players and designers.
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace app {

struct SaveCommandArgs {
  std::string store{};   // "" = the default save
  std::string action{};  // dump, get, set, export, import, backups, restore
  std::string key{};
  std::string value{};
  std::string file{};
  std::string name{};  // a backup's file name
  bool json = false;
  bool raw = false;
};

// Returns the exit code. A failure gets one line on `err`, a non-zero code, and changes nothing.
int RunSave(const SaveCommandArgs& args, std::ostream& out, std::ostream& err);

// Adds "save" with dump, get, set, export, import, backups and restore; the command's code goes to `exitCode`.
void AddSaveCommand(CLI::App& cli, int& exitCode);

}  // namespace app
