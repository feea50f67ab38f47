#pragma once
// Opening the save file, and keeping a bad one aside instead of writing over it.
#include "platform/store/SettingsStore.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Native;
}

namespace game {

struct OpenedSave {
  std::unique_ptr<engine::SettingsStore> store;
  // What the player was told, "" when all went well.
  std::string notice;
  bool persistent = true;  // false when the game runs on a store in memory
};

class SaveFiles {
 public:
  // Opens the save at `path`. A file that is not a save is moved aside (never deleted) and a
  // fresh one made; a file that cannot be written is opened read-only, so the last good save
  // loads and stays as it is; when nothing can be opened the game runs on a store in memory.
  // The player is told of each through `native` (stderr when null).
  static OpenedSave Open(const std::filesystem::path& path, engine::Native* native);

  // A free name beside `path`: "save.sqlite3.bad-20240101-120000" (then "-2", "-3", ...).
  static std::filesystem::path AsideName(const std::filesystem::path& path);
  // A free name beside `path` made of a tag and a stamp: "save.sqlite3.backup-20240101-120000".
  static std::filesystem::path FreeName(const std::filesystem::path& path, const std::string& tag,
                                        const std::string& stamp);
  // Moves the file and its journal files aside; gives the new path of the file, or "" on failure.
  static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string* error = nullptr);
  // Copies them instead, leaving the original in place.
  static std::filesystem::path CopyAside(const std::filesystem::path& path, std::string* error = nullptr);

  static void Tell(engine::Native* native, const std::string& title, const std::string& message);
};

}  // namespace game
