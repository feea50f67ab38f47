#pragma once
// Copies of the save a player can go back to: one a day of play and one before anything
// replaces the save, kept beside it as "save.sqlite3.backup-YYYYmmdd-HHMMSS" (the last seven).
// The files a failed load kept aside ("save.sqlite3.bad-...") are listed with them.
#include "platform/services/DateTime.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class SettingsStore;
}

namespace game {

struct SaveBackup {
  std::filesystem::path file;
  bool aside = false;  // kept aside after a failed load, not a backup
  std::string date;    // "2024-01-31 12:00:00", from the name
};

// What a copy holds, read for the list.
struct SaveBackupContent {
  bool readable = false;
  std::string why;  // when not readable
  int stage = 0;
  double gold = 0;
};

class SaveBackups {
 public:
  static constexpr size_t kKept = 7;

  // Every backup and every file kept aside beside `save`, newest first.
  static std::vector<SaveBackup> List(const std::filesystem::path& save);
  // The entry of that file name (no folder), or nullptr: only listed files can be restored.
  static const SaveBackup* Find(const std::vector<SaveBackup>& list, const std::string& name);

  // Copies the store whole to a new backup named after `when`, then drops the oldest beyond
  // kKept. Gives the new file. Throws engine::StoreError; the save itself is never touched.
  static std::filesystem::path Take(const engine::SettingsStore& store, const engine::DateTime& when);
  // The daily backup without its wait in the frame: the copy is taken now (which throws
  // engine::StoreError), and written, synced and pruned on another thread, unless a backup of
  // that day is there already. Every other call of this class waits for it first, so none
  // sees it half made.
  static void TakeInBackground(const engine::SettingsStore& store, const engine::DateTime& when);
  // Waits for a backup under way.
  static void Settle();
  // A thread that writes the background backups, made before the frames that hand it one: a
  // thread made in a frame costs that frame its start, and on a busy machine its first turn on
  // the CPU. Without it, each background backup gets a thread of its own. Stop waits for it.
  static void StartWriter();
  static void StopWriter();
  // Why the last background backup failed, once it has ended; "" while it runs, when it went
  // well, and after it was told once.
  static std::string BackgroundFailure();
  // Whether a backup of that day (local date of `when`) is there already.
  static bool TakenOn(const std::filesystem::path& save, const engine::DateTime& when);

  // Opens the copy through a store of its kind and reads what the list shows of it.
  static SaveBackupContent Read(const engine::SettingsStore& store, const std::filesystem::path& file);
  // The same of a copy opened already.
  static SaveBackupContent Describe(const engine::SettingsStore& copy);

  // Puts the copy back: it is checked whole first (its integrity and a readable "FirstSave"),
  // then the current save becomes a backup, then the save takes the copy's values in one
  // transaction. Gives the backup of the replaced save ("" when the save was empty). Throws
  // engine::StoreError with nothing changed when the copy or the backup fails.
  static std::filesystem::path Restore(engine::SettingsStore& store, const std::filesystem::path& file,
                                       const engine::DateTime& when);

  // Makes `to` hold exactly the values of `from`, inside the caller's transaction.
  static void CopyValues(engine::SettingsStore& to, const engine::SettingsStore& from);
};

}  // namespace game
