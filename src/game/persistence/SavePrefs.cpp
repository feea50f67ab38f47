/*
 * Reads and writes typed values on top of a settings store that knows integers and texts. Getters
 * check the kind of the stored value, pass texts through SaveCodec and give nullopt when nothing
 * usable is there; damage is reported, a missing key is not. Setters turn the value into an
 * integer or a text and end in SetInt or SetText, where a StoreError becomes false plus a kept
 * message.
 */
#include "game/persistence/SavePrefs.h"

#include "game/persistence/SaveCodec.h"
#include "platform/store/StoreError.h"

#include <algorithm>
#include <iostream>

namespace game {

SavePrefs::SavePrefs(engine::SettingsStore& store, Log log) : store_(store), log_(std::move(log)) {}

// Counts each report but lists each key once: reading the same broken key twice raises the count
// by 2 and adds one name.
void SavePrefs::Report(std::string_view key, const std::string& line) {
  ++corruptReads_;
  if (std::find(corruptKeys_.begin(), corruptKeys_.end(), key) == corruptKeys_.end()) corruptKeys_.emplace_back(key);
  Write(line);
}

void SavePrefs::Write(const std::string& line) {
  if (log_)
    log_(line);
  else
    std::cerr << line << '\n';
}

// The kind is asked first, so a text is never read as a number. A missing key returns quietly,
// while a text under the key is reported as corrupt.
std::optional<int32_t> SavePrefs::GetInt(std::string_view key) {
  switch (store_.KindOf(key)) {
    case engine::ValueKind::None: return std::nullopt;
    case engine::ValueKind::Int: return store_.GetInt(key);
    case engine::ValueKind::String: break;
  }
  Report(key, SaveCodec::CorruptLine(key));
  return std::nullopt;
}

std::optional<bool> SavePrefs::GetBool(std::string_view key) {
  auto v = GetInt(key);
  if (!v) return std::nullopt;
  // Exactly 1 is true; 0, 2 and -1 all read as false.
  return *v == 1;
}

// The counterpart of GetInt for everything kept as text: here it is an integer under the key that
// counts as corrupt.
std::optional<std::string> SavePrefs::Text(std::string_view key) {
  switch (store_.KindOf(key)) {
    case engine::ValueKind::None: return std::nullopt;
    case engine::ValueKind::String: return store_.GetString(key);
    case engine::ValueKind::Int: break;
  }
  Report(key, SaveCodec::CorruptLine(key));
  return std::nullopt;
}

std::optional<double> SavePrefs::GetDouble(std::string_view key) {
  auto text = Text(key);
  // Text has already reported a wrong kind, so returning without a word keeps one fault from being
  // counted twice.
  if (!text) return std::nullopt;
  auto v = SaveCodec::ParseDouble(*text);
  if (!v) Report(key, SaveCodec::CorruptLine(key));
  return v;
}

namespace {
// Shared by the three array getters, which differ in their decoder. An error discards the whole
// array, while a warning is reported and the decoded values are still returned.
template <class T, class Decode>
std::optional<std::vector<T>> Array(std::optional<std::string> text, std::string_view key, Decode decode,
                                    const std::function<void(const std::string&)>& report) {
  if (!text) return std::nullopt;
  auto d = decode(*text, key);
  if (!d.ok()) {
    report(d.error);
    return std::nullopt;
  }
  if (!d.warning.empty()) report(d.warning);
  return std::move(d.values);
}
}  // namespace

std::optional<std::vector<int32_t>> SavePrefs::GetIntArray(std::string_view key) {
  return Array<int32_t>(Text(key), key, SaveCodec::DecodeIntArray, [this, key](const std::string& l) { Report(key, l); });
}

std::optional<std::vector<float>> SavePrefs::GetFloatArray(std::string_view key) {
  return Array<float>(Text(key), key, SaveCodec::DecodeFloatArray, [this, key](const std::string& l) { Report(key, l); });
}

std::optional<std::vector<double>> SavePrefs::GetDoubleArray(std::string_view key) {
  return Array<double>(Text(key), key, SaveCodec::DecodeDoubleArray, [this, key](const std::string& l) { Report(key, l); });
}

// A StoreError does not leave the setters: it becomes false, with its text in lastError_. A later
// success does not clear that text, so go by the return value.
bool SavePrefs::SetInt(std::string_view key, int32_t value) {
  try {
    store_.SetInt(key, value);
    return true;
  } catch (const engine::StoreError& e) {
    lastError_ = e.what();
    return false;
  }
}

bool SavePrefs::SetText(std::string_view key, std::string_view text) {
  try {
    store_.SetString(key, text);
    return true;
  } catch (const engine::StoreError& e) {
    lastError_ = e.what();
    return false;
  }
}

std::optional<int64_t> SavePrefs::GetStamp(std::string_view key) {
  auto text = Text(key);
  if (!text) return std::nullopt;
  auto v = SaveCodec::ParseStamp(*text);
  if (!v) Report(key, SaveCodec::CorruptLine(key));
  return v;
}

bool SavePrefs::SetStamp(std::string_view key, int64_t binary) { return SetText(key, SaveCodec::FormatStamp(binary)); }

bool SavePrefs::SetDouble(std::string_view key, double value) { return SetText(key, SaveCodec::FormatDouble(value)); }

bool SavePrefs::SetIntArray(std::string_view key, std::span<const int32_t> values) {
  return SetText(key, SaveCodec::EncodeIntArray(values));
}

bool SavePrefs::SetFloatArray(std::string_view key, std::span<const float> values) {
  return SetText(key, SaveCodec::EncodeFloatArray(values));
}

bool SavePrefs::SetStringArray(std::string_view key, std::span<const std::string> values) {
  std::string error;
  auto text = SaveCodec::EncodeStringArray(values, key, &error);
  if (!text) {
    // The values could not be encoded, so the store is not touched and keeps what it had under
    // this key.
    Write(error);
    lastError_ = error;
    return false;
  }
  return SetText(key, *text);
}

// Unlike the int and float arrays, encoding may fail here. The reason is logged at once, which
// matters to callers such as SaveLayout::WriteAll that ignore the result.
bool SavePrefs::SetDoubleArray(std::string_view key, std::span<const double> values) {
  std::string error;
  auto text = SaveCodec::EncodeDoubleArray(values, key, &error);
  if (!text) {
    Write(error);
    lastError_ = error;
    return false;
  }
  return SetText(key, *text);
}

}  // namespace game
