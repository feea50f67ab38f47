#pragma once
// The text forms in which numbers and arrays live in the settings store. They bind every build:
// a store written by one reads back in another, so change nothing here byte for byte.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A decoded array, or the log line telling why it could not be read (values then empty).
template <class T>
struct Decoded {
  std::vector<T> values;
  std::string error;
  std::string warning;  // read, but some entries were bad (double arrays: NaN in their place)
  bool ok() const { return error.empty(); }
};

class SaveCodec {
 public:
  // Kind byte leading every array block.
  static constexpr uint8_t kDouble = 0, kFloat = 1, kInt32 = 2, kBool = 3, kString = 4;

  // General format, at most 15 significant digits: "0", "1400", "1.5E+20", "1E-05".
  static std::string FormatDouble(double value);
  // The empty text gives 0. Nullopt for text that is not a finite number.
  static std::optional<double> ParseDouble(std::string_view text);

  static std::string EncodeIntArray(std::span<const int32_t> values);
  static std::string EncodeFloatArray(std::span<const float> values);
  // Nullopt (with the log line in *error) when an entry is longer than 255 characters.
  static std::optional<std::string> EncodeStringArray(std::span<const std::string> values, std::string_view key,
                                                      std::string* error = nullptr);
  static std::optional<std::string> EncodeDoubleArray(std::span<const double> values, std::string_view key,
                                                      std::string* error = nullptr);

  // `key` only names the array in the log line.
  static Decoded<int32_t> DecodeIntArray(std::string_view text, std::string_view key);
  static Decoded<float> DecodeFloatArray(std::string_view text, std::string_view key);
  static Decoded<std::string> DecodeStringArray(std::string_view text, std::string_view key);
  // An entry that is no number reads as NaN, with a warning, so the caller can put back its default.
  static Decoded<double> DecodeDoubleArray(std::string_view text, std::string_view key);

  // The time stamp: the 64-bit binary form of a local time as a signed decimal.
  static std::string FormatStamp(int64_t binary);
  static std::optional<int64_t> ParseStamp(std::string_view text);

  static std::string CorruptLine(std::string_view key) { return "Corrupt preference file for " + std::string(key); }
};

}  // namespace game
