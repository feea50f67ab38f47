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

namespace {

// "tenfold save get": the command the line got as far as, for the hint to its help.
std::string CommandReached(CLI::App& cli) {
  std::string name = "tenfold";
  for (CLI::App* at = &cli;;) {
    CLI::App* next = nullptr;
    for (CLI::App* sub : at->get_subcommands({}))
      if (sub->count() > 0) next = sub;
    if (!next) return name;
    name += " " + next->get_name();
    at = next;
  }
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  CLI::App cli{"Tenfold: an idle tap-battle game. Without a command it opens the game in a window."};
  cli.set_version_flag("--version", std::string("tenfold ") + TENFOLD_VERSION);
  cli.require_subcommand(0, 1);

  int commandExit = -1;  // set by the command that ran
  PlayOptions play;
  const auto playOptions = AddPlayOptions(cli, play);
  AddBalanceCommand(cli, commandExit);
  AddSimCommand(cli, commandExit);
  AddSaveCommand(cli, commandExit);
  // The game's own options before a command would be dropped without a word.
  for (CLI::App* command : cli.get_subcommands({}))
    for (CLI::Option* option : playOptions) command->excludes(option);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ExcludesError&) {
    std::cerr << "tenfold: the options before a command are the game's own; give the command's options after "
                 "its name (see tenfold COMMAND --help)\n";
    return 1;
  } catch (const CLI::ParseError& e) {
    std::cerr << "tenfold: " << e.what() << " (see " << CommandReached(cli) << " --help)\n";
    return 1;
  }
  const int code = commandExit >= 0 ? commandExit : Play(play);
  // Output lost to a full disk or a closed pipe is a failure, not a success.
  std::cout.flush();
  if (code == 0 && !std::cout) {
    std::cerr << "tenfold: the output could not be written\n";
    return 1;
  }
  return code;
}

}  // namespace app
