// Opening the save file: the one part of SaveFiles that needs SQLite (the browser build has its
// own save and leaves this out).
#include "game/persistence/SaveFiles.h"

#include "platform/services/Native.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreError.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// Why a save cannot be trusted with the game, "" when it can: values without a readable
// "FirstSave" would be taken for a first start and written over.
std::string Unreadable(const engine::SettingsStore& store) {
  if (store.Keys().empty()) return "";  // a new save
  if (store.KindOf("FirstSave") != engine::ValueKind::Int) return "it holds values but no readable \"FirstSave\"";
  return "";
}

engine::SqliteStore::Options Checked(const engine::StoreError* readOnlyBecause = nullptr) {
  engine::SqliteStore::Options options;
  options.readOnly = readOnlyBecause != nullptr;
  if (readOnlyBecause) options.readOnlyBecause = *readOnlyBecause;
  options.check = Unreadable;
  return options;
}

OpenedSave InMemory(OpenedSave out, engine::Native* native) {
  SaveFiles::Tell(native, "Save", out.notice);
  out.store = std::make_unique<engine::MemoryStore>();
  out.persistent = false;
  return out;
}

}  // namespace

OpenedSave SaveFiles::Open(const fs::path& path, engine::Native* native) {
  OpenedSave out;
  std::string damage;
  try {
    out.store = std::make_unique<engine::SqliteStore>(path, Checked());
    return out;
  } catch (const engine::StoreError& e) {
    if (e.Kind() != engine::StoreErrorKind::NotADatabase) {
      // Read-only, full or locked: the last good save still loads; a failed save is told when tried.
      try {
        out.store = std::make_unique<engine::SqliteStore>(path, Checked(&e));
        return out;
      } catch (const engine::StoreError&) {
      }
      out.notice = std::string("The save cannot be opened (") + e.what() + "): this game will not be saved.";
      return InMemory(std::move(out), native);
    }
    damage = e.what();
  }
  // Never written into: kept aside whole, and a new game starts in a new file.
  std::string why;
  const fs::path aside = MoveAside(path, &why);
  if (aside.empty()) {
    out.notice = "The save " + path.string() + " could not be read (" + damage + ") nor moved aside (" + why +
                 "). It is left as it is; this game will not be saved.";
    return InMemory(std::move(out), native);
  }
  const std::string kept = "The save could not be read (" + damage + "). It was kept whole at " + aside.string();
  try {
    out.store = std::make_unique<engine::SqliteStore>(path, Checked());
  } catch (const engine::StoreError& e) {
    out.notice = kept + "; a new save cannot be made (" + e.what() + "): this game will not be saved.";
    return InMemory(std::move(out), native);
  }
  out.notice = kept + "; a new game starts.";
  Tell(native, "Save", out.notice);
  return out;
}

}  // namespace game
