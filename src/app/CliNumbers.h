#pragma once
// Checks of the numbers given on the command line, the same for every command: the whole text
// must be the number, NaN and infinities are refused, and so is anything out of range.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// A real number in [lo, hi], or in (lo, hi] when `aboveLo`.
CLI::Validator RealIn(double lo, double hi, bool aboveLo = false);
// A whole number in [lo, hi] in decimal digits, with a sign only where lo < 0 allows one.
CLI::Validator WholeIn(long long lo, unsigned long long hi);

// The parsers behind them: nullopt unless the whole text is such a number (ranges unchecked).
std::optional<double> ParseReal(std::string_view text);
std::optional<long long> ParseSigned(std::string_view text);
std::optional<unsigned long long> ParseUnsigned(std::string_view text);

}  // namespace app
