#pragma once
// What the save holds: the 36 keys written in this order, each bound to its record field, and
// the few keys other systems keep beside them.
#include "game/persistence/SavePrefs.h"

#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

enum class SaveEncoding { Int, Bool, Double, IntArray, FloatArray, DoubleArray, Stamp };

struct SaveEntry {
  using Field = std::variant<std::monostate, int*, bool*, double*, std::span<int>, std::span<float>,
                             std::span<double>>;
  using Defaults = std::variant<std::monostate, double, std::span<const int>, std::span<const float>,
                                std::span<const double>>;
  const char* key;
  SaveEncoding encoding;
  Field field;        // monostate for the keys kept beside the record
  Defaults defaults;  // what a missing or unreadable value (or entry) takes

  bool isArray() const {
    return encoding == SaveEncoding::IntArray || encoding == SaveEncoding::FloatArray ||
           encoding == SaveEncoding::DoubleArray;
  }
  bool storedAsInt() const {
    return encoding == SaveEncoding::Int || encoding == SaveEncoding::Bool;
  }
};

class SaveLayout {
 public:
  // The 36 keys in their order.
  static std::span<const SaveEntry> Entries();
  // The player's statistics, written after the 36 in the same save.
  static std::span<const SaveEntry> StatisticsKeys();
  // "FirstSave", "OfflineGold", "DaySave", "day".
  static std::span<const SaveEntry> OtherKeys();
  // Any list; nullptr for a key the save does not know.
  static const SaveEntry* Find(std::string_view key);

  // Every key in order; results of the setters are ignored (the store's transaction decides).
  static void WriteAll(SavePrefs& prefs);
  static bool Write(const SaveEntry& entry, SavePrefs& prefs);
  // Every key in order into the fields, then the values brought into range.
  static void ReadAll(SavePrefs& prefs);
  static void Read(const SaveEntry& entry, SavePrefs& prefs);
  // Values that would break the game, put back into range.
  static void BringIntoRange();

  // The most a loaded counter (stage, kills, souls, seconds) may hold.
  static constexpr int kCounterCeiling = 1'000'000'000;
  // The most a loaded multiplier may be, either way.
  static constexpr float kFactorCeiling = 1e6f;
};

}  // namespace game
