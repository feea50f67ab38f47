#include "game/persistence/SaveFiles.h"

#include "platform/services/Native.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreError.h"

#include <ctime>
#include <iostream>

namespace game {

namespace fs = std::filesystem;

namespace {

const char* const kJournals[] = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& p, const std::string& suffix) { return fs::path(p.string() + suffix); }

bool Taken(const fs::path& p) {
  std::error_code ec;
  if (fs::exists(p, ec)) return true;
  for (const char* j : kJournals)
    if (fs::exists(WithSuffix(p, j), ec)) return true;
  return false;
}

}  // namespace

fs::path SaveFiles::AsideName(const fs::path& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path.string() + ".bad-" + stamp;
  fs::path candidate = base;
  for (int n = 2; Taken(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

fs::path SaveFiles::MoveAside(const fs::path& path, std::string* error) {
  const fs::path aside = AsideName(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    if (error) *error = ec.message();
    return {};
  }
  // Journals of the bad file belong with it, or a fresh file would pick them up.
  for (const char* j : kJournals) {
    std::error_code jec;
    if (fs::exists(WithSuffix(path, j), jec)) fs::rename(WithSuffix(path, j), WithSuffix(aside, j), jec);
  }
  return aside;
}

fs::path SaveFiles::CopyAside(const fs::path& path, std::string* error) {
  const fs::path aside = AsideName(path);
  std::error_code ec;
  fs::copy_file(path, aside, ec);
  if (ec) {
    if (error) *error = ec.message();
    return {};
  }
  // The write-ahead log holds the latest commits; the copy is whole only with it.
  const fs::path wal = WithSuffix(path, "-wal");
  if (fs::exists(wal, ec)) {
    fs::copy_file(wal, WithSuffix(aside, "-wal"), ec);
    if (ec) {
      if (error) *error = ec.message();
      return {};
    }
  }
  return aside;
}

void SaveFiles::Tell(engine::Native* native, const std::string& title, const std::string& message) {
  std::cerr << "tenfold: " << message << '\n';
  if (native) native->Alert(title, message, "OK");
}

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
