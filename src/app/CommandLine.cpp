#include "app/CommandLine.h"

#include "app/BalanceCommand.h"
#include "app/PlayCommand.h"
#include "app/SimCommand.h"
#include "app/SaveCommand.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>

namespace app {

int RunCommandLine(int argc, char** argv) {
  CLI::App cli{"Tenfold: an idle tap-battle game. Without a command it opens the game in a window."};
  cli.set_version_flag("--version", std::string("tenfold ") + TENFOLD_VERSION);
  cli.require_subcommand(0, 1);

  int commandExit = -1;  // set by the command that ran
  PlayOptions play;
  AddPlayOptions(cli, play);
  AddBalanceCommand(cli, commandExit);
  AddSimCommand(cli, commandExit);
  AddSaveCommand(cli, commandExit);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "tenfold: " << e.what() << " (see tenfold --help)\n";
    return e.get_exit_code() == 0 ? 2 : e.get_exit_code();
  }
  if (commandExit >= 0) return commandExit;
  return Play(play);
}

}  // namespace app
