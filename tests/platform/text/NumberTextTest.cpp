/*
 * Checks two implementations of number formatting and parsing against each other, nt::portable and
 * nt. One sample list feeds the shortest, 15-digit and parsing comparisons, and the text made by
 * nt::Shortest is what both parsers read back. A second test feeds both parsers hand-picked
 * strings.
 */
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

namespace nt = engine::NumberText;

std::vector<double> Samples() {
  std::vector<double> v = {0.0, -0.0, 1, -1, 5, 0.4, 1.5, 12900, 0.1, 1.0 / 3, 2.0 / 3, 1e15, 1e16, 1e21, 1e22,
                           123456789012345678.0, 1e-4, 1e-5, 1e-7, 9.999999999999999e22, 5e-324, 2.2250738585072014e-308,
                           std::numeric_limits<double>::max(), 2.96e3, 4736, 1e300, 1.7976931348623157e308};
  // Bit patterns spread over the whole range, the same on every run.
  uint64_t x = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 4000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    double d;
    std::memcpy(&d, &x, sizeof d);
    // NaN never equals itself, so it would fail the parsing comparison; infinities are compared
    // apart, as text only.
    if (std::isfinite(d)) v.push_back(d);
    // Adds everyday amounts with up to two decimals, 0 to 9999.99: a remainder of 123456 gives
    // 1234.56.
    v.push_back(static_cast<double>(x % 1000000) / 100.0);
  }
  return v;
}

// The browser build writes numbers with the printf/strtod forms: they must match the desktop's
// std::to_chars to the character, or a save and the screen would read differently there.
TEST(NumberText, PortableFormsMatchTheStandardLibrary) {
  for (double d : Samples()) {
    ASSERT_EQ(nt::portable::Shortest(d), nt::Shortest(d)) << d;
    const float f = static_cast<float>(d);
    if (std::isfinite(f)) {
      ASSERT_EQ(nt::portable::Shortest(f), nt::Shortest(f)) << f;
    }
    ASSERT_EQ(nt::portable::General(d, 15), nt::General(d, 15)) << d;
    const std::string text = nt::Shortest(d);
    ASSERT_EQ(nt::portable::ParseDouble(text), nt::ParseDouble(text)) << text;
  }
  for (double d : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
    EXPECT_EQ(nt::portable::Shortest(d), nt::Shortest(d));
}

TEST(NumberText, ParsingRefusesWhatFromCharsRefuses) {
  // 1e999 and 1e-400 are well formed but lie outside double's range.
  for (const char* bad : {"", "+1", " 1", "1 ", "1e", "1e+", "0x10", "abc", "-", "1,5", "1e999", "1e-400", "--1"}) {
    EXPECT_FALSE(nt::portable::ParseDouble(bad).has_value()) << bad;
    EXPECT_FALSE(nt::ParseDouble(bad).has_value()) << bad;
  }
  // Only acceptance is compared here, not the parsed value.
  for (const char* good : {"1", "-2.5", ".5", "5.", "1E5", "1e-5", "inf", "-Infinity", "0"})
    EXPECT_EQ(nt::portable::ParseDouble(good).has_value(), nt::ParseDouble(good).has_value()) << good;
  EXPECT_EQ(nt::portable::ParseDouble("12900"), 12900.0);
}

}  // namespace
