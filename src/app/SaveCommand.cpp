/*
 * Reads, edits, exports and restores the save, one action per call. AddSaveCommand's callbacks
 * fill a shared SaveCommandArgs and call RunSave, which hands it to Run and turns whatever is
 * thrown into one line and exit code 1. A value has two forms here: raw, the integer or text the
 * store holds, and decoded, what a person reads; Encode and Decoded translate between them.
 * Decoded looks mostly at the game's own fields, so LoadAll has to fill those from the store
 * first. Actions that write settle their key, file or backup name before they open the store for
 * writing.
 */
#include "app/SaveCommand.h"

#include "game/core/UltilG.h"
#include "game/persistence/SaveBackups.h"
#include "game/persistence/SaveCodec.h"
#include "game/persistence/SaveExport.h"
#include "game/persistence/SaveLayout.h"
#include "platform/services/SystemClock.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreError.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace app {

namespace {

using game::SaveCodec;
using game::SaveEncoding;
using game::SaveEntry;
using game::SaveLayout;
using nlohmann::json;
namespace fs = std::filesystem;

// One-line failures travel as this and are printed once.
struct Failure {
  std::string message;
};

// A missing file is a failure only for reading. With `write` the path goes on to SqliteStore,
// which lets import start without a save; set, which needs one, tests for it itself. An error
// while looking counts as missing, since `exists` then gives false.
std::unique_ptr<engine::SqliteStore> OpenStore(const fs::path& path, bool write) {
  std::error_code ec;
  const bool exists = fs::exists(path, ec);
  if (!exists && !write) throw Failure{"no save at " + path.string()};
  try {
    engine::SqliteStore::Options options;
    options.readOnly = !write;
    return std::make_unique<engine::SqliteStore>(path, options);
  } catch (const engine::StoreError& e) {
    throw Failure{e.what()};
  }
}

// Throws rather than returning null, so get and set stop at an unknown key before a store is
// opened.
const SaveEntry& Entry(std::string_view key) {
  const SaveEntry* e = SaveLayout::Find(key);
  if (!e) throw Failure{"unknown key \"" + std::string(key) + "\" (tenfold save dump lists them)"};
  return *e;
}

// `binary` is the packed form that ToBinary makes, not a count of seconds. A number that is no
// valid time comes back as the word "invalid", not as a failure, so a dump can carry on past it.
std::string LocalTime(int64_t binary) {
  engine::SystemClock clock;
  auto t = clock.FromBinary(binary);
  if (!t) return "invalid";
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t->Year(), t->Month(), t->Day(), t->Hour(), t->Minute(),
                     t->Second());
}

// The field's value after loading, for the 36; the stored value for the others.
json Decoded(const SaveEntry& e, engine::SettingsStore& store) {
  // The kind of field decides the source: no field means the store is asked, a pointer or a span
  // means the value loaded into the game's record. Without LoadAll before this, the last two would
  // show whatever the records held.
  return std::visit(
      [&](auto field) -> json {
        using F = decltype(field);
        if constexpr (std::is_same_v<F, std::monostate>) {
          if (!store.HasKey(e.key)) return nullptr;
          // Text that does not parse as a stamp gives null, the same as a missing key; one that
          // parses but is no valid time shows as "invalid".
          if (e.encoding == SaveEncoding::Stamp) {
            auto stamp = SaveCodec::ParseStamp(store.GetString(e.key));
            return stamp ? json(LocalTime(*stamp)) : json(nullptr);
          }
          return store.GetInt(e.key);
        } else if constexpr (std::is_pointer_v<F>) {
          return *field;
        } else {
          return json(std::vector<typename F::value_type>(field.begin(), field.end()));
        }
      },
      e.field);
}

// Arrays recurse per element: the JSON array [1,2,3] becomes "[1, 2, 3]", a form that Items takes
// back, so a printed array can be pasted into set.
std::string Text(const json& j) {
  if (j.is_array()) {
    std::string s;
    for (const auto& v : j) s += (s.empty() ? "" : ", ") + Text(v);
    return "[" + s + "]";
  }
  if (j.is_number_float()) return SaveCodec::FormatDouble(j.get<double>());
  if (j.is_string()) return j.get<std::string>();
  if (j.is_null()) return "(none)";
  return j.dump();
}

// The pointers lead into SaveLayout's tables. Their order is the order of the text dump; the JSON
// dump comes out sorted by key, as a json object keeps its keys.
std::vector<const SaveEntry*> AllEntries() {
  std::vector<const SaveEntry*> all;
  for (const auto& e : SaveLayout::Entries()) all.push_back(&e);
  for (const auto& e : SaveLayout::StatisticsKeys()) all.push_back(&e);
  for (const auto& e : SaveLayout::OtherKeys()) all.push_back(&e);
  return all;
}

// An empty answer from CheckValue means the value is fine. set sends both encoded and --raw values
// through here, so --raw skips the translation but not the check.
void CheckRaw(const SaveEntry& e, const json& raw) {
  if (std::string why = game::SaveExport::CheckValue(e, raw); !why.empty()) throw Failure{why};
}

// Parsed as 64 bits and then held to 32, so 2147483648 parses and fails the range test. The end
// must be reached, which refuses "12x"; from_chars itself refuses a leading space or plus sign.
int64_t ParseInteger(const std::string& key, std::string_view text) {
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < INT32_MIN || v > INT32_MAX)
    throw Failure{"malformed value for " + key + ": \"" + std::string(text) + "\" is not a 32-bit integer"};
  return v;
}

double ParseNumber(const std::string& key, std::string_view text) {
  auto v = text.empty() ? std::nullopt : SaveCodec::ParseDouble(text);
  if (!v) throw Failure{"malformed value for " + key + ": \"" + std::string(text) + "\" is not a number"};
  return *v;
}

// Brackets are optional and blanks around an item are dropped: "[1, 2,3]" gives "1", "2", "3".
// "1,,2" gives an empty middle item, which counts here and is then refused by the number parsers.
// The count has to match exactly, so an array is never set in part.
std::vector<std::string> Items(const std::string& key, std::string text, size_t count) {
  if (!text.empty() && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  std::vector<std::string> items;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    const auto b = item.find_first_not_of(" \t"), e = item.find_last_not_of(" \t");
    items.push_back(b == std::string::npos ? "" : item.substr(b, e - b + 1));
  }
  if (items.size() != count)
    throw Failure{fmt::format("malformed value for {}: {} entries given, {} expected", key, items.size(), count)};
  return items;
}

// The stored form (an integer or a text) of a value written as a player would.
json Encode(const SaveEntry& e, const std::string& value) {
  const std::string key = e.key;
  switch (e.encoding) {
    case SaveEncoding::Int: return ParseInteger(key, value);
    case SaveEncoding::Bool:
      if (value == "true" || value == "1") return 1;
      if (value == "false" || value == "0") return 0;
      throw Failure{"malformed value for " + key + ": give true or false"};
    case SaveEncoding::Double: return SaveCodec::FormatDouble(ParseNumber(key, value));
    case SaveEncoding::Stamp: {
      int y, mo, d, h, mi, s;
      char tail;
      // The extra %c catches text after the seconds: a full time alone converts 6 items,
      // "2024-01-02 03:04:05x" converts 7, and a time without seconds fewer than 6. Ranges such as
      // month 13 are left to FromParts.
      if (std::sscanf(value.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        throw Failure{"malformed value for " + key + ": give a local time as YYYY-MM-DD HH:MM:SS"};
      engine::SystemClock clock;
      auto t = engine::DateTime::FromParts(y, mo, d, h, mi, s);
      if (!t) throw Failure{"malformed value for " + key + ": no such time"};
      // The typed digits are kept and given the offset that holds at that time, not today's, so a
      // summer time typed in winter gets the summer offset.
      auto local = engine::DateTime(t->Ticks(), clock.UtcOffsetAt(t->Ticks()));
      return SaveCodec::FormatStamp(local.ToBinary());
    }
    case SaveEncoding::IntArray: {
      // The field must be the span type that the encoding names, or std::get throws. Its length
      // sets how many items are expected.
      auto field = std::get<std::span<int>>(e.field);
      std::vector<int32_t> v;
      for (const auto& item : Items(key, value, field.size())) v.push_back(static_cast<int32_t>(ParseInteger(key, item)));
      return SaveCodec::EncodeIntArray(v);
    }
    case SaveEncoding::FloatArray: {
      auto field = std::get<std::span<float>>(e.field);
      std::vector<float> v;
      for (const auto& item : Items(key, value, field.size())) {
        const float f = static_cast<float>(ParseNumber(key, item));
        // Checked after narrowing: 1e39 is a finite double but too large for a float.
        if (!std::isfinite(f)) throw Failure{"malformed value for " + key + ": " + item + " is out of range"};
        v.push_back(f);
      }
      return SaveCodec::EncodeFloatArray(v);
    }
    case SaveEncoding::DoubleArray: {
      auto field = std::get<std::span<double>>(e.field);
      std::vector<double> v;
      for (const auto& item : Items(key, value, field.size())) v.push_back(ParseNumber(key, item));
      return *SaveCodec::EncodeDoubleArray(v, key);
    }
  }
  // Reached only by an encoding that has no case above.
  throw Failure{"cannot set " + key};
}

// Takes only an integer or a text; another JSON type would throw in the `get`. The cast does no
// range check, so values must have passed CheckRaw or CheckSave first.
void Store(engine::SettingsStore& store, const std::string& key, const json& raw) {
  if (raw.is_number_integer())
    store.SetInt(key, static_cast<int32_t>(raw.get<int64_t>()));
  else
    store.SetString(key, raw.get<std::string>());
}

// The kind found in the store decides, not the layout, so a value is reported as it is really
// stored. Null means the key is absent.
json RawOf(engine::SettingsStore& store, const std::string& key) {
  switch (store.KindOf(key)) {
    case engine::ValueKind::Int: return store.GetInt(key);
    case engine::ValueKind::String: return store.GetString(key);
    case engine::ValueKind::None: break;
  }
  return nullptr;
}

// The save's own file, or one of its journals: writing there would destroy the save.
bool IsPartOfSave(const fs::path& file, const fs::path& save) {
  // Two tests, because each misses a case. `equivalent` sees through links but needs both files to
  // exist; comparing canonical paths also covers a journal that is not there yet, such as
  // save.sqlite3-wal.
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(file, ec);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const fs::path part = fs::path(save.string() + suffix);
    // Kept apart from `ec`, which must still tell below whether `target` could be worked out.
    std::error_code pec;
    if (fs::exists(part, pec) && fs::exists(file, pec) && fs::equivalent(file, part, pec)) return true;
    if (!ec && fs::weakly_canonical(part, pec) == target) return true;
  }
  return false;
}

// A regular file read whole, or a one-line failure.
json ReadExport(const std::string& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) throw Failure{"cannot read " + file + ": " + (fs::exists(file, ec) ? "not a file" : "no such file")};
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Failure{"cannot read " + file};
  // The false makes bad JSON a discarded value instead of an exception. The stream is tested
  // before that value, so a read error is not reported as a wrong format.
  json j = json::parse(in, nullptr, false);
  if (in.bad()) throw Failure{"cannot read " + file};
  if (j.is_discarded() || !j.is_object()) throw Failure{file + " is not an exported save (a JSON object)"};
  return j;
}

// Written beside the target and moved over it, so a failed write leaves the old file as it was.
void WriteFile(const std::string& file, const std::string& text) {
  std::error_code ec;
  // Such a target is written directly, since a rename would put a regular file in its place.
  const bool special = fs::exists(file, ec) && !fs::is_regular_file(file, ec);  // /dev/stdout, a pipe
  // The same directory keeps the rename within one file system, and the process id keeps two
  // exports running at once off each other's temporary file.
  const std::string tmp = special ? file : file + ".tmp-" + std::to_string(::getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw Failure{"cannot write " + file};
    out << text;
    // Closed before the test, because buffered text may fail to reach the disk only at this point.
    out.close();
    if (!out) {
      // For a special target `tmp` is the target itself, so it must not be removed.
      if (!special) fs::remove(tmp, ec);
      throw Failure{"cannot write " + file + " (the disk may be full)"};
    }
  }
  if (special) return;
  fs::rename(tmp, file, ec);
  if (ec) {
    // A second code, so that removing the temporary file does not overwrite the rename's reason.
    std::error_code rec;
    fs::remove(tmp, rec);
    throw Failure{"cannot write " + file + ": " + ec.message()};
  }
}

// Newest first: the name to give restore, its date, and what the player would get back.
void ListBackups(const fs::path& path, std::ostream& out) {
  const auto list = game::SaveBackups::List(path);
  if (list.empty()) {
    out << "no backups beside " << path.string() << '\n';
    return;
  }
  engine::SqliteStore::Options readOnly;
  readOnly.readOnly = true;
  for (const auto& b : list) {
    game::SaveBackupContent content;
    // Caught per backup, so one that cannot be opened does not end the list.
    try {
      content = game::SaveBackups::Describe(engine::SqliteStore(b.file, readOnly));
    } catch (const engine::StoreError& e) {
      content.why = e.what();
    }
    out << b.file.filename().string() << "  " << b.date << "  ";
    if (content.readable)
      out << "stage " << content.stage << "  gold " << game::UltilG::DoubleConvert(content.gold, 2);
    else
      out << "unreadable (" << content.why << ")";
    if (b.aside) out << "  kept aside after a failed load";
    out << '\n';
  }
}

// Fills the game's records that the layout's entries point to. Messages go to `err`, so the output
// of dump --json stays pure JSON.
void LoadAll(engine::SettingsStore& store, std::ostream& err) {
  game::SavePrefs prefs(store, [&err](const std::string& line) { err << line << '\n'; });
  SaveLayout::ReadAll(prefs);
}

// Each branch returns 0 or throws; an action that matches none falls through to the failure at the
// end.
int Run(const SaveCommandArgs& args, std::ostream& out, std::ostream& err) {
  const fs::path path = args.store.empty() ? engine::SqliteStore::DefaultPath() : fs::path(args.store);
  const std::string& a = args.action;
  if (a == "dump") {
    auto store = OpenStore(path, false);
    LoadAll(*store, err);
    if (args.json) {
      json j = json::object();
      for (const auto* e : AllEntries()) j[e->key] = Decoded(*e, *store);
      out << j.dump(2) << '\n';
    } else {
      for (const auto* e : AllEntries()) out << e->key << " = " << Text(Decoded(*e, *store)) << '\n';
    }
    return 0;
  }
  if (a == "get") {
    const SaveEntry& e = Entry(args.key);
    auto store = OpenStore(path, false);
    if (args.raw) {
      // No LoadAll here: the value comes straight from the store, untouched by loading.
      json raw = RawOf(*store, e.key);
      if (raw.is_null()) throw Failure{std::string(e.key) + " is not in the save"};
      out << (raw.is_string() ? raw.get<std::string>() : raw.dump()) << '\n';
      return 0;
    }
    LoadAll(*store, err);
    out << Text(Decoded(e, *store)) << '\n';
    return 0;
  }
  if (a == "set") {
    const SaveEntry& e = Entry(args.key);
    json raw;
    if (args.raw)
      raw = e.storedAsInt() ? json(ParseInteger(e.key, args.value)) : json(args.value);
    else
      raw = Encode(e, args.value);
    CheckRaw(e, raw);
    // Tested here because OpenStore lets a missing file pass when writing. The key and value were
    // checked above, so a bad one is reported first.
    if (!fs::exists(path)) throw Failure{"no save at " + path.string() + " (start the game once first)"};
    auto store = OpenStore(path, true);
    store->Transaction([&] { Store(*store, e.key, raw); });
    return 0;
  }
  if (a == "export") {
    if (IsPartOfSave(args.file, path)) throw Failure{"will not export onto the save itself (" + args.file + ")"};
    auto store = OpenStore(path, false);
    json j = json::object();
    // The store's own keys are walked, not the layout's, so a key the layout does not list is
    // exported too.
    for (const auto& key : store->Keys()) j[key] = RawOf(*store, key);
    WriteFile(args.file, j.dump(2) + "\n");
    return 0;
  }
  if (a == "import") {
    const json j = ReadExport(args.file);
    // The whole file is checked before the save is touched.
    if (std::string why = game::SaveExport::CheckSave(j); !why.empty()) throw Failure{args.file + ": " + why};
    // Where there was no save, the store has no keys and the backup is skipped. Otherwise it is
    // taken before the transaction, while the old values are still there.
    auto store = OpenStore(path, true);
    // What the file replaces can be had back.
    if (!store->Keys().empty()) game::SaveBackups::Take(*store, engine::SystemClock().Now());
    // The save becomes the file's, key for key.
    store->Transaction([&] {
      // With A and B in the save and B and C in the file, A is deleted, B overwritten and C added.
      // One transaction holds both loops, so the save is not left half replaced.
      for (const auto& key : store->Keys())
        if (!j.contains(key)) store->DeleteKey(key);
      for (const auto& [key, raw] : j.items()) Store(*store, key, raw);
    });
    return 0;
  }
  if (a == "backups") {
    ListBackups(path, out);
    return 0;
  }
  if (a == "restore") {
    const auto list = game::SaveBackups::List(path);
    // The name is looked up among the listed backups rather than opened as a path, and the save is
    // opened for writing only after a match.
    const game::SaveBackup* backup = game::SaveBackups::Find(list, args.name);
    if (!backup) throw Failure{"no backup named \"" + args.name + "\" beside " + path.string() + " (tenfold save backups lists them)"};
    auto store = OpenStore(path, true);
    const fs::path replaced = game::SaveBackups::Restore(*store, backup->file, engine::SystemClock().Now());
    out << "restored " << args.name;
    if (!replaced.empty()) out << "; the save it replaced is " << replaced.filename().string();
    out << '\n';
    return 0;
  }
  throw Failure{"unknown action \"" + a + "\""};
}

}  // namespace

// Failure does not derive from std::exception, so it needs its own handler; without it, a plain
// user error would escape to the caller.
int RunSave(const SaveCommandArgs& args, std::ostream& out, std::ostream& err) {
  try {
    return Run(args, out, err);
  } catch (const Failure& f) {
    err << "tenfold save: " << f.message << '\n';
  } catch (const engine::StoreError& e) {
    err << "tenfold save: " << e.what() << '\n';
  } catch (const std::exception& e) {
    err << "tenfold save: " << e.what() << '\n';
  }
  return 1;
}

// The callbacks run during parsing, after this function has returned. They share ownership of
// `args` and `storeAfter` for that reason, but hold `exitCode` by reference, so the caller's
// variable must outlive the parse.
void AddSaveCommand(CLI::App& cli, int& exitCode) {
  auto args = std::make_shared<SaveCommandArgs>();
  CLI::App* save = cli.add_subcommand("save", "The save: read it, change one value, move it to another machine");
  // Taken before the action or after it, and shown in the help of each.
  auto storeAfter = std::make_shared<std::string>();
  const char* storeHelp = "The save file (default: the game's own)";
  save->add_option("--store", args->store, storeHelp);
  save->require_subcommand(1);
  // Only the pointer to the action's name is kept, so the names passed in must be string literals
  // or live as long as the callbacks.
  auto run = [args, storeAfter, &exitCode](const char* action) {
    return [args, storeAfter, &exitCode, action] {
      args->action = action;
      // The two positions fill separate strings so that a conflict can be seen: "save --store a
      // dump --store b" fails, while the same text twice is accepted. The texts are compared, not
      // the files, so "a" and "./a" differ.
      if (!storeAfter->empty() && !args->store.empty() && *storeAfter != args->store) {
        std::cerr << "tenfold save: --store is given twice, with two files\n";
        exitCode = 1;
        return;
      }
      if (!storeAfter->empty()) args->store = *storeAfter;
      exitCode = RunSave(*args, std::cout, std::cerr);
    };
  };
  // All actions share one `storeAfter` and one `args`, which works because exactly one action is
  // required per run. The subcommand is returned so that its own options can be added.
  const auto action = [&](const char* name, const char* help) {
    CLI::App* sub = save->add_subcommand(name, help);
    sub->add_option("--store", *storeAfter, storeHelp);
    sub->callback(run(name));
    return sub;
  };
  action("dump", "Every key, decoded")->add_flag("--json", args->json, "As JSON");
  CLI::App* get = action("get", "One key, decoded");
  get->add_option("KEY", args->key, "The key")->required();
  get->add_flag("--raw", args->raw, "The stored integer or text as it is");
  CLI::App* set = action("set", "Change one key (arrays: comma-separated values)");
  set->add_option("KEY", args->key, "The key")->required();
  set->add_option("VALUE", args->value, "The new value")->required();
  set->add_flag("--raw", args->raw, "VALUE is the stored integer or text");
  action("export", "Write the stored values to a JSON file")->add_option("FILE", args->file, "The file")->required();
  action("import", "Replace the save with an exported one (the old one becomes a backup)")
      ->add_option("FILE", args->file, "The file")
      ->required();
  action("backups", "The backups beside the save and the files kept aside, newest first");
  action("restore", "Put a backup back (the current save becomes a backup first)")
      ->add_option("NAME", args->name, "The backup's file name, as listed")
      ->required();
}

}  // namespace app
