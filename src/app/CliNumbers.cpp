/*
 * Parses numbers strictly and wraps the parsers in CLI11 validators. RealIn and WholeIn build a
 * lambda that parses the option's text, tests the range and returns an empty text to accept or a
 * message to refuse. The parsed value is dropped, as the validator only judges the text.
 */
#include "app/CliNumbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace app {

std::optional<double> ParseReal(std::string_view text) {
  // from_chars takes no leading '+' and no spaces; it does take "nan" and "inf", refused below.
  double v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || p != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long long> ParseSigned(std::string_view text) {
  long long v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // p stops at the first unused character, so "12x" and "1.5" are refused; a number too large for
  // long long shows as an error in ec.
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return v;
}

std::optional<unsigned long long> ParseUnsigned(std::string_view text) {
  // from_chars would take "-1" for an unsigned type as an error, but say so plainly.
  if (text.empty() || text.front() == '-') return std::nullopt;
  unsigned long long v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

CLI::Validator RealIn(double lo, double hi, bool aboveLo) {
  const std::string range = aboveLo ? fmt::format("above {:g} and at most {:g}", lo, hi)
                                    : fmt::format("from {:g} to {:g}", lo, hi);
  return CLI::Validator(
      [lo, hi, aboveLo, range](std::string& text) -> std::string {
        const auto v = ParseReal(text);
        // With lo at 0, the text "0" passes, unless aboveLo is set: then 0 <= 0 refuses it.
        if (!v || (aboveLo ? *v <= lo : *v < lo) || *v > hi) return "wants a number " + range + " (got \"" + text + "\")";
        return "";
      },
      "NUMBER " + range);
}

CLI::Validator WholeIn(long long lo, unsigned long long hi) {
  const std::string range = fmt::format("from {} to {}", lo, hi);
  return CLI::Validator(
      [lo, hi, range](std::string& text) -> std::string {
        bool ok = false;
        // Two parsers let lo be negative while hi may exceed the largest long long. A negative
        // number is below any hi, so only lo is tested.
        if (!text.empty() && text.front() == '-') {
          const auto v = ParseSigned(text);
          ok = v && *v >= lo;
        } else {
          const auto v = ParseUnsigned(text);
          // lo is cast only when positive: -5 would become a huge unsigned number and refuse
          // nearly everything.
          ok = v && *v <= hi && (lo <= 0 || *v >= static_cast<unsigned long long>(lo));
        }
        if (!ok) return "wants a whole number " + range + " (got \"" + text + "\")";
        return "";
      },
      "WHOLE " + range);
}

}  // namespace app
