/*
 * Converts floating-point values to text and back. The portable functions print by trying more and
 * more digits until strtod returns the same value, and parse by screening the text before strtod
 * sees it. The public functions use std::to_chars and std::from_chars when the feature macro
 * reports them, and otherwise forward to the portable ones. No call depends on an earlier one.
 */
#include "platform/text/NumberText.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine::NumberText {

namespace portable {

namespace {

std::string Printf(const char* format, int precision, double v) {
  char buf[400];  // a fixed double needs up to 309 digits before the point
  const int n = std::snprintf(buf, sizeof buf, format, precision, v);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

// Trims only the part before any exponent, then puts the exponent back: "1.500e+21" becomes
// "1.5e+21" and "5.00" becomes "5". Text without a point stays whole, so the zeros of "100"
// survive.
std::string DropTrailingZeros(std::string s) {
  const size_t dot = s.find('.');
  if (dot == std::string::npos) return s;
  size_t end = s.find('e');
  if (end == std::string::npos) end = s.size();
  size_t last = end;
  while (last > dot + 1 && s[last - 1] == '0') --last;
  if (last == dot + 1) --last;  // no lone point
  return s.substr(0, last) + s.substr(end);
}

template <class T>
std::string ShortestOf(T v) {
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  // The fewest significant digits that read back the same value.
  int digits = 1;
  std::string sci;
  for (; digits <= 17; ++digits) {
    sci = Printf("%.*e", digits - 1, static_cast<double>(v));
    const double back = std::strtod(sci.c_str(), nullptr);
    // Narrowing to T before comparing lets 0.4f stop at one digit instead of spelling out its
    // wider double value.
    if (static_cast<T>(back) == v) break;
  }
  sci = DropTrailingZeros(sci);
  // The same digits written out in full.
  const int exponent = std::atoi(sci.c_str() + sci.find('e') + 1);
  // 12900 needs 3 digits with exponent 4, giving -2, so it prints with no decimals; 0.4 needs 1
  // digit with exponent -1, giving 1 decimal.
  const int decimals = digits - 1 - exponent;
  std::string fixed = Printf("%.*f", decimals < 0 ? 0 : decimals, static_cast<double>(v));
  if (static_cast<T>(std::strtod(fixed.c_str(), nullptr)) != v) return sci;
  fixed = DropTrailingZeros(fixed);
  // 10000 ties with "1e+04" at five characters and stays fixed; 100000 loses to "1e+05".
  return fixed.size() <= sci.size() ? fixed : sci;
}

}  // namespace

std::string Shortest(double v) { return ShortestOf(v); }
std::string Shortest(float v) { return ShortestOf(v); }

std::string General(double v, int precision) {
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  return Printf("%.*g", precision, v);
}

std::optional<double> ParseDouble(std::string_view text) {
  if (text.empty() || text.size() > 400) return std::nullopt;
  // What std::from_chars takes: an optional '-', then digits with a point and an exponent, or
  // inf / infinity / nan in any case.
  std::string s(text);
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return std::nullopt;
  const char first = s[i];
  const bool numeric = (first >= '0' && first <= '9') || first == '.';
  if (numeric) {
    for (size_t k = i; k < s.size(); ++k) {
      const char c = s[k];
      // Keeps out forms strtod would take but from_chars would not, such as hex "0x10". Misplaced
      // signs or points, as in "1-2", pass here and fail the end check below.
      if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nullopt;
    }
  } else {
    std::string word;
    for (size_t k = i; k < s.size(); ++k) word.push_back(static_cast<char>(s[k] | 0x20));
    if (word != "inf" && word != "infinity" && word != "nan") return std::nullopt;
  }
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so a stale ERANGE could reject a good
  // zero or a literal "inf".
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  // Out of range means too large or rounded to zero; a subnormal result is a value.
  if (end != s.c_str() + s.size() || (errno == ERANGE && (std::isinf(v) || v == 0))) return std::nullopt;
  return v;
}

}  // namespace portable

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::string Shortest(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating null, so the length comes from r.ptr.
  return std::string(buf, r.ptr);
}

std::string Shortest(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string General(double v, int precision) {
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
  return std::string(buf, r.ptr);
}

std::optional<double> ParseDouble(std::string_view text) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  // from_chars stops at the first character it cannot use, so "12px" parses 12 but is refused
  // because the end was not reached.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

#else

std::string Shortest(double v) { return portable::Shortest(v); }
std::string Shortest(float v) { return portable::Shortest(v); }
std::string General(double v, int precision) { return portable::General(v, precision); }
std::optional<double> ParseDouble(std::string_view text) { return portable::ParseDouble(text); }

#endif

}  // namespace engine::NumberText
