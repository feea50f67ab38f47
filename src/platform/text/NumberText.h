#pragma once
// Numbers to and from text without the locale, the same on every toolchain: std::to_chars and
// std::from_chars where the standard library has them for floating point, and an exact stand-in
// built on printf/strtod where it does not (the browser toolchain's library is older).
#include <optional>
#include <string>
#include <string_view>

namespace engine::NumberText {

// The shortest text that reads back as the same value, fixed or scientific, whichever is
// shorter (fixed on a tie): 5, 0.4, 12900, 1e+21.
std::string Shortest(double v);
std::string Shortest(float v);
// printf's %.{precision}g: at most `precision` significant digits, no trailing zeros.
std::string General(double v, int precision);
// A whole decimal number with nothing before or after it (no sign '+', no spaces).
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine::NumberText

namespace engine::NumberText::portable {
// The printf/strtod forms, built on every toolchain so tests can hold them to std::to_chars.
std::string Shortest(double v);
std::string Shortest(float v);
std::string General(double v, int precision);
std::optional<double> ParseDouble(std::string_view text);
}  // namespace engine::NumberText::portable
