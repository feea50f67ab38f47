#pragma once
// What the save-command targets share: a played save to run the command on, and the check that
// a refused command changed nothing while an accepted one left a save that loads cleanly and plays.
#include "FuzzFolder.h"

#include "app/GameSession.h"
#include "app/SaveCommand.h"
#include "app/SimCommand.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/persistence/SaveLayout.h"
#include "game/persistence/SavePrefs.h"
#include "platform/store/SqliteStore.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace savefuzz {

// A save of a game played for a minute, made once per process; a fresh copy per input.
inline std::filesystem::path PlayedSave(FuzzFolder& folder) {
  static std::string bytes;
  if (bytes.empty()) {
    const auto made = folder.Fresh("played.sqlite3");
    app::SimOptions options;
    options.seconds = 60;
    options.store = made.string();
    options.progress = false;
    app::PlaySim(options);
    bytes = FuzzFolder::Read(made);
  }
  const auto path = folder.Fresh("save.sqlite3");
  FuzzFolder::Write(path, bytes);
  return path;
}

inline std::map<std::string, std::string> Stored(const std::filesystem::path& path) {
  engine::SqliteStore store(path);
  std::map<std::string, std::string> out;
  for (const auto& key : store.Keys())
    out[key] = store.KindOf(key) == engine::ValueKind::Int ? "i" + std::to_string(store.GetInt(key))
                                                           : "s" + store.GetString(key);
  return out;
}

// Every value the command let in reads back without a corrupt line, and the game plays on it.
inline void LoadsCleanlyAndPlays(const std::filesystem::path& path) {
  {
    engine::SqliteStore store(path);
    game::SavePrefs prefs(store, [](const std::string&) {});
    game::SaveLayout::ReadAll(prefs);
    Check(prefs.corruptReads() == 0);
  }
  app::SimOptions options;
  options.seconds = 2;
  options.store = path.string();
  options.progress = false;
  app::PlaySim(options);
}

// Runs the command on the save: refused, the save is as it was; accepted, it loads and plays.
inline void RunOnSave(app::SaveCommandArgs args, const std::filesystem::path& save) {
  const auto before = Stored(save);
  args.store = save.string();
  std::ostringstream out, err;
  if (app::RunSave(args, out, err) != 0) {
    Check(Stored(save) == before);
    return;
  }
  LoadsCleanlyAndPlays(save);
}

}  // namespace savefuzz
