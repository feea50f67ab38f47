/*
 * Copies the save to dated files beside it, lists them again from their names alone, prunes old
 * ones and puts one back. A copy is written either on the calling thread or as a single job on
 * another thread, whose future and failure text sit in one shared static. The public functions
 * that look at or write the files call Settle first, so a job under way ends before they start.
 * The helpers above them do not settle, which is what lets the job itself use them.
 */
#include "game/persistence/SaveBackups.h"

#include "game/persistence/SaveCodec.h"
#include "game/persistence/SaveFiles.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoreError.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBackup = "backup";
constexpr const char* kAside = "bad";

// Fixed width with leading zeros, since DateOf reads the parts back by position: 9:05:00 on 31
// January 2024 gives "20240131-090500".
std::string Stamp(const engine::DateTime& t) {
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second());
}

bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "20240131-120000" (and a "-2" after it) read back as "2024-01-31 12:00:00"; "" when no stamp.
std::string DateOf(std::string_view stamp) {
  // The length test must stay first: it keeps stamp[8] and the substr calls within the text.
  if (stamp.size() < 15 || stamp[8] != '-' || !AllDigits(stamp.substr(0, 8)) || !AllDigits(stamp.substr(9, 6)))
    return "";
  const auto rest = stamp.substr(15);
  // Only a dash and digits may follow the stamp, so "20240131-120000-2" is listed while a name
  // ending in "-120000-journal" or "-120000.tmp" is not.
  if (!rest.empty() && (rest[0] != '-' || rest.size() < 2 || !AllDigits(rest.substr(1)))) return "";
  return fmt::format("{}-{}-{} {}:{}:{}", stamp.substr(0, 4), stamp.substr(4, 2), stamp.substr(6, 2),
                     stamp.substr(9, 2), stamp.substr(11, 2), stamp.substr(13, 2));
}

// The background backup: its thread touches only files, and only this class looks at it, from
// the game's thread.
struct Background {
  std::future<std::string> job;  // gives the failure, "" when it went well
  std::string failure;
};
Background& Pending() {
  static Background b;
  return b;
}

// Runs one job at a time, handed over by the game's thread (which waits for the last first).
class Writer {
 public:
  Writer() : thread_([this] { Run(); }) {}
  // A job handed over but not yet begun still runs: Run leaves only when no task is waiting.
  // Setting stop_ under the mutex keeps the wake from falling between Run's test and its sleep.
  ~Writer() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // There is one slot, not a queue. A second job handed over before the first is picked up would
  // replace it and break its future, so the caller must settle first.
  std::future<std::string> Hand(std::function<std::string()> job) {
    std::packaged_task<std::string()> task(std::move(job));
    std::future<std::string> done = task.get_future();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      task_ = std::move(task);
    }
    wake_.notify_one();
    return done;
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || task_.valid(); });
      if (!task_.valid()) return;  // stopped, nothing left
      // The move leaves task_ invalid, so the next wait sleeps instead of running the same job
      // twice.
      std::packaged_task<std::string()> task = std::move(task_);
      // Unlocked while the job runs, so Hand and the destructor can take the mutex without waiting
      // for file work. An exception from the job goes into its future and does not end this
      // thread.
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::packaged_task<std::string()> task_;
  bool stop_ = false;
  std::thread thread_;  // last: it starts once the rest is made
};

// Null until StartWriter succeeds and again after StopWriter; TakeInBackground then uses
// std::async.
std::unique_ptr<Writer>& TheWriter() {
  static std::unique_ptr<Writer> writer;
  return writer;
}

std::vector<SaveBackup> ListFiles(const fs::path& save) {
  std::vector<SaveBackup> out;
  const fs::path folder = save.has_parent_path() ? save.parent_path() : fs::path(".");
  const std::string base = save.filename().string() + ".";
  // The error code overloads keep a missing or unreadable folder from throwing: the list is then
  // empty, or ends at what was found so far.
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(base, 0) != 0) continue;
    std::error_code fec;
    if (!it->is_regular_file(fec)) continue;
    for (const char* tag : {kBackup, kAside}) {
      const std::string prefix = base + tag + "-";
      if (name.rfind(prefix, 0) != 0) continue;
      const std::string date = DateOf(std::string_view(name).substr(prefix.size()));
      if (!date.empty()) out.push_back({folder / name, tag == kAside, date});
    }
  }
  // The dates are padded and run from year to second, so comparing them as text compares times.
  // Within the same second the name decides, which puts "-2" before the name without a suffix.
  std::sort(out.begin(), out.end(), [](const SaveBackup& a, const SaveBackup& b) {
    return a.date != b.date ? a.date > b.date : a.file.filename() > b.file.filename();
  });
  return out;
}

engine::StoreError Refused(const fs::path& file, const std::string& why) {
  return engine::StoreError(engine::StoreErrorKind::NotADatabase, file.filename().string() + " cannot be restored: " + why);
}

// Drops the oldest by name, never `made`: a clock set back (or a simulated game that ran days
// ahead) names a new backup older than the rest, and it is still the one the player needs.
void Prune(const fs::path& save, const fs::path& made) {
  std::vector<SaveBackup> backups;
  for (auto& b : ListFiles(save))
    if (!b.aside && b.file != made) backups.push_back(std::move(b));
  // `made` is not in this list but counts towards kKept: with 7, the six newest others (indexes 0
  // to 5) stay and removal starts at index 6.
  for (size_t i = SaveBackups::kKept - 1; i < backups.size(); ++i) {
    std::error_code ec;
    // A file that cannot be removed is passed over; it stays listed, so a later prune tries it
    // again.
    fs::remove(backups[i].file, ec);
  }
}

fs::path CopyOut(const engine::SettingsStore& store, const engine::DateTime& when) {
  const auto save = store.FilePath();
  if (!save) throw engine::StoreError(engine::StoreErrorKind::Io, "this save has no file to back up");
  const fs::path file = SaveFiles::FreeName(*save, kBackup, Stamp(when));
  store.CopyTo(file);
  return file;
}

bool TakenOnDay(const fs::path& save, const engine::DateTime& when) {
  // The closing space ends the day part, so the text matches the start of a date such as
  // "2024-01-31 12:00:00".
  const std::string day = fmt::format("{:04}-{:02}-{:02} ", when.Year(), when.Month(), when.Day());
  for (const auto& b : ListFiles(save))
    if (!b.aside && b.date.rfind(day, 0) == 0) return true;
  return false;
}

}  // namespace

const SaveBackup* SaveBackups::Find(const std::vector<SaveBackup>& list, const std::string& name) {
  for (const auto& b : list)
    if (b.file.filename().string() == name) return &b;
  return nullptr;
}

fs::path SaveBackups::Take(const engine::SettingsStore& store, const engine::DateTime& when) {
  Settle();
  const fs::path file = CopyOut(store, when);
  // FilePath holds a value here, since CopyOut throws when there is none.
  Prune(*store.FilePath(), file);
  return file;
}

void SaveBackups::TakeInBackground(const engine::SettingsStore& store, const engine::DateTime& when) {
  Settle();
  const auto save = store.FilePath();
  if (!save) throw engine::StoreError(engine::StoreErrorKind::Io, "this save has no file to back up");
  // The captures are made on the calling thread, so CopyForLater runs, and may throw, before any
  // job exists. The job owns its path and time and needs nothing from the caller's stack.
  auto job = [save = *save, when, write = store.CopyForLater()]() -> std::string {
    try {
      // Must be TakenOnDay and not TakenOn: the latter settles, and the job would wait for itself.
      // The same holds for ListFiles inside Prune.
      if (TakenOnDay(save, when)) return "";
      const fs::path file = SaveFiles::FreeName(save, kBackup, Stamp(when));
      write(file);
      Prune(save, file);
      return "";
    } catch (const std::exception& e) {
      return e.what();
    }
  };
  try {
    if (Writer* writer = TheWriter().get())
      Pending().job = writer->Hand(job);
    else
      Pending().job = std::async(std::launch::async, job);
  } catch (const std::system_error&) {  // no thread to be had: the wait it is
    // The job was passed on by copy, so it is still whole here. Its result goes where Settle would
    // have put it, and BackgroundFailure reports it the same way.
    Pending().failure = job();
  }
}

void SaveBackups::StartWriter() {
  if (TheWriter()) return;
  try {
    TheWriter() = std::make_unique<Writer>();
  } catch (const std::system_error&) {
    // No thread now: each backup tries for one of its own.
  }
}

void SaveBackups::StopWriter() {
  // Collects the result before the thread goes, so a failure can still be told afterwards.
  Settle();
  TheWriter().reset();
}

void SaveBackups::Settle() {
  Background& b = Pending();
  // get() blocks until the job ends and leaves the future invalid, so a second Settle returns at
  // once.
  if (b.job.valid()) b.failure = b.job.get();
}

std::string SaveBackups::BackgroundFailure() {
  Background& b = Pending();
  // A wait of zero seconds only polls, so this can be called every frame without stalling on a
  // running job.
  if (b.job.valid() && b.job.wait_for(std::chrono::seconds(0)) == std::future_status::ready) b.failure = b.job.get();
  return std::exchange(b.failure, std::string());
}

std::vector<SaveBackup> SaveBackups::List(const fs::path& save) {
  Settle();
  return ListFiles(save);
}

bool SaveBackups::TakenOn(const fs::path& save, const engine::DateTime& when) {
  Settle();
  return TakenOnDay(save, when);
}

SaveBackupContent SaveBackups::Read(const engine::SettingsStore& store, const fs::path& file) {
  Settle();
  try {
    // The opened copy is a temporary that lives until Describe returns; the result holds values
    // only and no reference into it.
    return Describe(*store.OpenCopy(file));
  } catch (const engine::StoreError& e) {
    SaveBackupContent out;
    out.why = e.what();
    return out;
  }
}

SaveBackupContent SaveBackups::Describe(const engine::SettingsStore& copy) {
  SaveBackupContent out;
  try {
    if (copy.KindOf("FirstSave") != engine::ValueKind::Int) {
      out.why = "it holds no readable \"FirstSave\"";
      return out;
    }
    out.readable = true;
    out.stage = copy.GetInt("Stage");
    // Gold is stored as text; text that is no finite number shows as 0 and the copy still counts
    // as readable.
    out.gold = SaveCodec::ParseDouble(copy.GetString("Gold")).value_or(0);
  } catch (const engine::StoreError& e) {
    // The failure may come after readable was set, when Stage or Gold is read, so it is taken
    // back.
    out.readable = false;
    out.why = e.what();
  }
  return out;
}

void SaveBackups::CopyValues(engine::SettingsStore& to, const engine::SettingsStore& from) {
  // The binary search below relies on Keys() giving its keys in ascending order; otherwise keys
  // that should stay would be deleted first.
  const auto keep = from.Keys();
  for (const auto& key : to.Keys())
    if (!std::binary_search(keep.begin(), keep.end(), key)) to.DeleteKey(key);
  for (const auto& key : keep) {
    // The kind is carried over with the value: an integer stays an integer, and anything else is
    // copied as text.
    if (from.KindOf(key) == engine::ValueKind::Int)
      to.SetInt(key, from.GetInt(key));
    else
      to.SetString(key, from.GetString(key));
  }
}

fs::path SaveBackups::Restore(engine::SettingsStore& store, const fs::path& file, const engine::DateTime& when) {
  Settle();
  std::unique_ptr<engine::SettingsStore> copy;
  try {
    copy = store.OpenCopy(file);
  } catch (const engine::StoreError& e) {
    throw Refused(file, e.what());
  }
  if (copy->KindOf("FirstSave") != engine::ValueKind::Int) throw Refused(file, "it holds no readable \"FirstSave\"");
  fs::path replaced;
  // CopyOut and not Take, because Take prunes at once and could remove the very file being
  // restored while a later step can still fail.
  if (!store.Keys().empty()) replaced = CopyOut(store, when);
  store.Transaction([&] { CopyValues(store, *copy); });
  // Only now: the oldest backup may be the one just put back.
  if (auto save = store.FilePath()) Prune(*save, replaced);
  return replaced;
}

}  // namespace game
