/*
 * Finds free names beside a save file and moves or copies the file there together with its
 * journals. MoveAside and CopyAside both take their target from AsideName, which stamps the local
 * time and lets FreeName count upwards until nothing is in the way. Failure comes back as an empty
 * path, with the reason in `error` when the caller passed one.
 */
#include "game/persistence/SaveFiles.h"

#include "platform/services/Native.h"

#include <ctime>
#include <iostream>

namespace game {

namespace fs = std::filesystem;

namespace {

const char* const kJournals[] = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& p, const std::string& suffix) { return fs::path(p.string() + suffix); }

// A leftover journal alone makes a name taken, since a database file put beside it would be paired
// with a journal that is not its own.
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
  return FreeName(path, "bad", stamp);
}

fs::path SaveFiles::FreeName(const fs::path& path, const std::string& tag, const std::string& stamp) {
  const std::string base = path.string() + "." + tag + "-" + stamp;
  fs::path candidate = base;
  // With the plain name and "-2" both taken, the loop stops at "-3".
  for (int n = 2; Taken(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

fs::path SaveFiles::MoveAside(const fs::path& path, std::string* error) {
  const fs::path aside = AsideName(path);
  std::error_code ec;
  // The main file goes first: when this rename fails the journals have not been touched and still
  // lie beside it.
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
  // Without an overwrite option copy_file fails on an existing target, so an earlier copy is not
  // replaced.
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

}  // namespace game
