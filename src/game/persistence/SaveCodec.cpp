/*
 * Turns numbers, arrays and time stamps into text and back. Int and float arrays are a kind byte
 * and four bytes per element, all in Base64. String arrays put the kind and one length byte per
 * entry in Base64, then a bar, then the entries' raw text end to end; double arrays are string
 * arrays of formatted numbers. Decoders do not throw for bad text of their own accord: they hand
 * back a Decoded with an error, or nullopt for single values.
 */
#include "game/persistence/SaveCodec.h"

#include "platform/store/Base64.h"
#include "platform/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace game {

namespace {

template <class T>
Decoded<T> Fail(std::string line) {
  // The values stay empty, and ok() turns false only because the line is not empty.
  Decoded<T> d;
  d.error = std::move(line);
  return d;
}

std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Kind byte, then 4-byte little-endian elements.
template <class T>
std::string EncodeBlock(uint8_t kind, std::span<const T> values) {
  static_assert(sizeof(T) == 4);
  std::vector<uint8_t> bytes;
  bytes.reserve(1 + values.size() * 4);
  bytes.push_back(kind);
  for (T v : values) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    // Shifting out the low byte first gives the same order on any machine: 258 becomes 2, 1, 0, 0,
    // so an Int32 array holding just 258 is the five bytes 2, 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  return engine::Base64::Encode(bytes);
}

template <class T>
Decoded<T> DecodeBlock(std::string_view text, std::string_view key, uint8_t kind, const char* kindName) {
  auto bytes = engine::Base64::Decode(text);
  // Undecodable text is as corrupt as a block of the wrong size.
  if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0) return Fail<T>(SaveCodec::CorruptLine(key));
  if ((*bytes)[0] != kind) return Fail<T>(std::string(key) + " is not a " + kindName + " array");
  Decoded<T> out;
  // The size was checked above, so the elements fill the block exactly: 9 bytes give 2 elements,
  // and a lone kind byte gives an empty array.
  const size_t n = (bytes->size() - 1) / 4;
  out.values.resize(n);
  for (size_t e = 0; e < n; ++e) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= uint32_t((*bytes)[1 + e * 4 + i]) << (8 * i);
    std::memcpy(&out.values[e], &u, 4);
  }
  return out;
}

}  // namespace

// Fifteen digits do not keep every double to the last bit: 0.1 + 0.2 is stored as "0.3". The words
// for NaN and the infinities do not read back as numbers, since ParseDouble accepts finite values
// only.
std::string SaveCodec::FormatDouble(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // no "-0"
  // "%.15G": scientific below 1E-04 and from 1E+15, no trailing zeros, at least two exponent
  // digits, exactly the stored form. General is "%.15g" (to_chars where the library has it,
  // without printf's locale and argument parsing); only the exponent's letter differs.
  std::string text = engine::NumberText::General(value, 15);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

std::optional<double> SaveCodec::ParseDouble(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return 0.0;
  if (text.front() == '+') text.remove_prefix(1);
  // One leading plus is allowed: "+5" reads as 5, while "+" and "++5" are refused.
  if (text.empty() || text.front() == '+') return std::nullopt;
  const auto v = engine::NumberText::ParseDouble(text);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::string SaveCodec::EncodeIntArray(std::span<const int32_t> values) { return EncodeBlock(kInt32, values); }

std::string SaveCodec::EncodeFloatArray(std::span<const float> values) { return EncodeBlock(kFloat, values); }

std::optional<std::string> SaveCodec::EncodeStringArray(std::span<const std::string> values, std::string_view key,
                                                        std::string* error) {
  std::vector<uint8_t> header{kString};
  std::string body;
  for (const auto& s : values) {
    // Each length has a single byte in the header, hence 255. The size counts bytes, so a
    // character that takes several in UTF-8 uses up more of it.
    if (s.size() > 255) {
      if (error) *error = "Strings cannot be longer than 255 characters when setting " + std::string(key);
      return std::nullopt;
    }
    header.push_back(static_cast<uint8_t>(s.size()));
    body += s;
  }
  // For "ab" and "c" the header bytes are 4, 2, 1 and the body is "abc".
  return engine::Base64::Encode(header) + "|" + body;
}

std::optional<std::string> SaveCodec::EncodeDoubleArray(std::span<const double> values, std::string_view key,
                                                        std::string* error) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (double v : values) texts.push_back(FormatDouble(v));
  // Numbers of 15 digits stay far below the length limit, and the block carries the string kind,
  // not kDouble.
  return EncodeStringArray(texts, key, error);
}

Decoded<int32_t> SaveCodec::DecodeIntArray(std::string_view text, std::string_view key) {
  return DecodeBlock<int32_t>(text, key, kInt32, "Int32");
}

Decoded<float> SaveCodec::DecodeFloatArray(std::string_view text, std::string_view key) {
  return DecodeBlock<float>(text, key, kFloat, "Float");
}

Decoded<std::string> SaveCodec::DecodeStringArray(std::string_view text, std::string_view key) {
  // Base64 text has no bar, so the first one ends the header even when an entry contains bars
  // itself.
  const size_t bar = text.find('|');
  // A kind byte alone already takes four Base64 characters, so an earlier bar cannot follow a
  // whole header.
  if (bar == std::string_view::npos || bar < 4) return Fail<std::string>(CorruptLine(key));
  auto header = engine::Base64::Decode(text.substr(0, bar));
  if (!header || header->empty()) return Fail<std::string>(CorruptLine(key));
  if ((*header)[0] != kString) return Fail<std::string>(std::string(key) + " is not a string array");
  std::string_view body = text.substr(bar + 1);
  Decoded<std::string> out;
  size_t at = 0;
  for (size_t i = 1; i < header->size(); ++i) {
    const size_t len = (*header)[i];
    // Keeps `at` within the body, so substr cannot throw: lengths 2 and 1 over the body "ab" fail
    // at the second entry, as 2 + 1 is more than 2.
    if (at + len > body.size()) return Fail<std::string>(CorruptLine(key));
    out.values.emplace_back(body.substr(at, len));
    at += len;
  }
  return out;
}

Decoded<double> SaveCodec::DecodeDoubleArray(std::string_view text, std::string_view key) {
  auto strings = DecodeStringArray(text, key);
  if (!strings.ok()) return Fail<double>(std::move(strings.error));
  Decoded<double> out;
  out.values.reserve(strings.values.size());
  for (const auto& s : strings.values) {
    auto v = ParseDouble(s);
    if (!v) out.warning = CorruptLine(key);
    // A bad entry keeps its place as NaN, so later entries stay at their own indexes. An empty
    // entry is not bad: it reads as 0.
    out.values.push_back(v ? *v : std::nan(""));
  }
  return out;
}

std::string SaveCodec::FormatStamp(int64_t binary) { return std::to_string(binary); }

std::optional<int64_t> SaveCodec::ParseStamp(std::string_view text) {
  text = Trim(text);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up, so "12x" is refused, as are a leading plus and a value beyond
  // 64 bits.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace game
