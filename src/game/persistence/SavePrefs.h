#pragma once
// Typed values over the settings store, in the save's encodings. Getters give nullopt for a
// missing key and for one that cannot be read (which is logged); setters give false when the
// store refuses the value, and keep the reason in lastError().
#include "platform/store/SettingsStore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SavePrefs {
 public:
  using Log = std::function<void(const std::string&)>;

  // A null log writes to stderr.
  explicit SavePrefs(engine::SettingsStore& store, Log log = nullptr);

  engine::SettingsStore& store() const { return store_; }

  std::optional<int32_t> GetInt(std::string_view key);
  std::optional<bool> GetBool(std::string_view key);  // true only for a stored 1
  std::optional<double> GetDouble(std::string_view key);
  std::optional<std::vector<int32_t>> GetIntArray(std::string_view key);
  std::optional<std::vector<float>> GetFloatArray(std::string_view key);
  // Entries that are no number come back as NaN.
  std::optional<std::vector<double>> GetDoubleArray(std::string_view key);

  bool SetInt(std::string_view key, int32_t value);
  bool SetBool(std::string_view key, bool value) { return SetInt(key, value ? 1 : 0); }
  bool SetDouble(std::string_view key, double value);
  bool SetIntArray(std::string_view key, std::span<const int32_t> values);
  bool SetFloatArray(std::string_view key, std::span<const float> values);
  bool SetDoubleArray(std::string_view key, std::span<const double> values);
  bool SetStringArray(std::string_view key, std::span<const std::string> values);

  // A text already in the save's encoding, as the typed setters make it.
  bool SetText(std::string_view key, std::string_view text);

  // The time stamp: a signed decimal under a string key.
  std::optional<int64_t> GetStamp(std::string_view key);
  bool SetStamp(std::string_view key, int64_t binary);

  // Log lines written since made: a key that could not be read counts once.
  int corruptReads() const { return corruptReads_; }
  // The keys of those reads, in the order met.
  const std::vector<std::string>& corruptKeys() const { return corruptKeys_; }
  const std::string& lastError() const { return lastError_; }

 private:
  // The stored text of a string key; nullopt when missing, logged when of the wrong kind.
  std::optional<std::string> Text(std::string_view key);
  void Report(std::string_view key, const std::string& line);  // a read that failed
  void Write(const std::string& line);

  engine::SettingsStore& store_;
  Log log_;
  int corruptReads_ = 0;
  std::vector<std::string> corruptKeys_;
  std::string lastError_;
};

}  // namespace game
