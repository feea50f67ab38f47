#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>

#include "app/CliNumbers.h"
#include "app/GameSession.h"
#include "app/SimBot.h"
#include "app/SimTutorial.h"
#include "frontend/sdl/FrontEnd.h"
#include "game/screens/UIController.h"
#include "frontend/sdl/SdlAudio.h"
#include "platform/scene/Scene.h"
#include "platform/services/LocalAds.h"
#include "platform/store/SqliteStore.h"

namespace app {

namespace {

void OpenPanel(engine::Scene& scene, int tab) {
  auto* hudObj = scene.FindWithTag(game::UIController::kTag);
  auto* hud = hudObj ? hudObj->GetComponent<game::UIController>() : nullptr;
  if (!hud) return;
  if (!game::UIController::_bSlider) hud->onClickOutSlider();
  hud->SetButtonSelected(tab);
}

}  // namespace

std::vector<CLI::Option*> AddPlayOptions(CLI::App& cli, PlayOptions& o) {
  const char* group = "The game (without a command)";
  return {
      cli.add_option("--store", o.store,
                     "Play another save file (default: $XDG_DATA_HOME/tenfold/save.sqlite3, or ~/.local/share/tenfold/)")
          ->group(group),
      cli.add_option("--screenshot", o.screenshot, "Render offscreen, write this PNG after --frames frames, then exit")
          ->group(group),
      cli.add_option("--frames", o.frames, "Frames to play before the screenshot (60 a second)")
          ->check(WholeIn(1, 360000))
          ->group(group),
      cli.add_option("--taps-per-second", o.tapsPerSecond, "Taps a bot makes while the screenshot's frames run")
          ->check(RealIn(0.0, 30.0))
          ->group(group),
      cli.add_option("--seed", o.seed, "Seed of the game's random numbers (0: a new one each game)")
          ->check(WholeIn(0, UINT64_MAX))
          ->group(group),
      cli.add_option("--tab", o.tab, "With --screenshot: the panel open on this tab (0 to 4) for the last frames")
          ->check(WholeIn(0, game::UIController::kTabs - 1))
          ->group(group),
      cli.add_flag("--tutorial", o.tutorial, "With --screenshot: a new game starts with the tutorial, as in the window, and the bot follows the hand")
          ->group(group),
  };
}

int Play(const PlayOptions& o) {
  if (o.screenshot) {
    // A picture of the game as it plays, with no display: simulated time, silent sound.
    SessionConfig config;
    if (o.store) config.storePath = *o.store;
    config.seed = o.seed == 0 ? 1 : o.seed;
    config.skipTutorialOnNewGame = !o.tutorial;
    GameSession session(config);
    SimBot bot(session.scene(), o.tapsPerSecond);
    // With the tutorial, the bot follows the hand as a new player does, so a later step can be shown.
    std::optional<SimTutorial> guide;
    if (o.tutorial) guide.emplace(session.scene(), bot);
    std::string error;
    // Opened late, so the bot's own presses do not close it; the slide takes a quarter second.
    const int openAt = std::max(0, o.frames - 30);
    int frame = 0;
    const bool ok = frontend::Screenshot(
        session.scene(), o.frames, *o.screenshot, frontend::RunOptions{},
        [&](float dt) {
          if (o.tab && frame++ == openAt) OpenPanel(session.scene(), *o.tab);
          if (!session.scene().coveredByAd() && (!guide || !guide->BeforeFrame(dt))) bot.BeforeFrame(dt);
          session.ads().Update(dt);
        },
        &error);
    session.Quit();
    if (!ok) {
      std::cerr << "tenfold: no screenshot: " << error << "\n";
      return 1;
    }
    return 0;
  }

  if (!frontend::CanOpenWindow()) return 1;
  auto audio = std::make_unique<frontend::SdlAudio>();
  SessionConfig config;
  config.storePath = o.store ? std::filesystem::path(*o.store) : engine::SqliteStore::DefaultPath();
  config.simulated = false;
  config.seed = o.seed;
  config.audio = audio->ok() ? audio.get() : nullptr;
  config.startupScreen = true;
  config.skipTutorialOnNewGame = false;  // a new player is led through the first steps
  GameSession session(config);
  // The window quits the application itself when it closes, so the game saves there.
  return frontend::Run(session.scene(), frontend::RunOptions{}, [&](float dt) { session.ads().Update(dt); });
}

}  // namespace app
