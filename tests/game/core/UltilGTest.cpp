/*
 * Checks how amounts and times are turned into text. Amounts are tested with a table of chosen
 * cases, with one value for each suffix, and with thousands of random values against a slower
 * reference built on snprintf. The suffix table, magnitude constants and colours are pinned
 * separately. Countdown cases run through both the seconds and the TimeSpan overloads, which must
 * agree.
 */
#include "game/core/UltilG.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace game {
namespace {

struct ConvertCase {
  double amount;
  // The number of decimals kept once a suffix applies; below a thousand it has no effect.
  int heso;
  const char* text;
};

class DoubleConvertTest : public testing::TestWithParam<ConvertCase> {};

TEST_P(DoubleConvertTest, ShowsAmountAsPlayerSeesIt) {
  const ConvertCase& c = GetParam();
  EXPECT_EQ(UltilG::DoubleConvert(c.amount, c.heso), c.text) << "amount " << c.amount;
}

// The suffix is chosen before rounding: 999999 is divided once to 999.999, which then rounds to
// 1000, so it reads "1000K" and not "1M". Negative amounts get no suffix.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleConvertTest,
    testing::Values(
        // below a thousand: whole numbers, half to even, no suffix
        ConvertCase{0, 2, "0"}, ConvertCase{7.5, 2, "8"}, ConvertCase{8.5, 2, "8"},
        ConvertCase{999.4, 2, "999"}, ConvertCase{999.5, 2, "1000"},
        ConvertCase{-5000, 2, "-5000"}, ConvertCase{-1234.5, 2, "-1234"},
        ConvertCase{-0.4, 2, "0"}, ConvertCase{-1e20, 2, "-1E+20"},
        // one suffix step
        ConvertCase{1000, 2, "1K"}, ConvertCase{1234, 2, "1.23K"}, ConvertCase{1234, 1, "1.2K"},
        ConvertCase{UltilG::K * 13.3, 2, "13.3K"}, ConvertCase{999994, 2, "999.99K"},
        ConvertCase{999999, 2, "1000K"}, ConvertCase{1234, 0, "1K"},
        ConvertCase{1500000, 2, "1.5M"}, ConvertCase{12345678, 2, "12.35M"},
        ConvertCase{4.5e12, 2, "4.5T"}, ConvertCase{2.5e15, 2, "2.5AA"},
        // one-step division lands just below the boundary
        ConvertCase{UltilG::FF, 2, "1FF"}, ConvertCase{UltilG::GG, 2, "1000FF"},
        ConvertCase{UltilG::YY, 2, "1YY"},
        // past the suffix table
        ConvertCase{UltilG::ZZ, 2, "1E+90"}, ConvertCase{1.23e95, 2, "123E+93"},
        ConvertCase{std::numeric_limits<double>::max(), 2, "179.77E+306"},
        // decimals out of range are clamped, not trusted
        ConvertCase{1234.5678, -3, "1K"}, ConvertCase{1234.5678, 99, "1.2345678K"},
        // not finite: the loop must end
        ConvertCase{std::numeric_limits<double>::infinity(), 2, "inf"},
        ConvertCase{-std::numeric_limits<double>::infinity(), 2, "-inf"},
        ConvertCase{std::nan(""), 2, "NaN"}));

TEST(DoubleConvert, GivesASuffixForEveryThousandStep) {
  // The second of each pair is 1.5 of that magnitude.
  for (int i = 1; i <= 29; ++i) {
    const double amount = 1.5 * std::pow(10.0, 3 * i);
    const std::string text = UltilG::DoubleConvert(amount, 2);
    EXPECT_EQ(text.substr(text.size() - UltilG::HeSo[i].size()), UltilG::HeSo[i]) << text;
    // Searching backwards from position 0 can only match at the start, so this is a "starts with"
    // test.
    EXPECT_EQ(text.rfind("1.5", 0), 0u) << text;
  }
}

// The amounts as printf writes them after the same division and rounding: the formatter's own
// short cut for plain decimals must never differ from it.
std::string PrintfConvert(double v, int heso) {
  int i = 0;
  // Divides step by step, because a single division by a large power could round differently near
  // a boundary. Negative amounts skip the loop and stay unscaled; infinity would never leave it,
  // so only finite values may be passed.
  while (v >= 1000.0) {
    v /= 1000.0;
    ++i;
  }
  // An empty result means the amount lies beyond the suffixes in use, and the caller skips it.
  // HeSo has an entry 30, yet amounts of that size are written with an exponent.
  if (i > 29) return {};
  const double scale = std::pow(10.0, i > 0 ? heso : 0);
  double r = std::nearbyint(v * scale) / scale;  // ties to even in the default rounding mode
  // Turns a negative zero into a plain one: -0.4 rounds to -0, which would print as "-0".
  if (r == 0) r = 0;
  char buf[64];
  // Fifteen significant digits hide the binary tail, and %g drops trailing zeros, so 13.3 stays
  // "13.3" rather than "13.30".
  std::snprintf(buf, sizeof buf, "%.15g", r);
  std::string out = buf;
  for (char& c : out)
    if (c == 'e') c = 'E';
  return out + UltilG::HeSo[static_cast<std::size_t>(i)];
}

TEST(DoubleConvert, WritesWhatPrintfWritesForEveryMagnitudeAndDecimals) {
  // The fixed seed gives the same generator sequence on each run, so a failure can be repeated.
  std::mt19937_64 random(19);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-6, 89), decimals(0, 15);
  int checked = 0;
  auto check = [&](double v, int heso) {
    const std::string want = PrintfConvert(v, heso);
    if (want.empty()) return;
    // ASSERT leaves only this lambda, not the test; the loops carry on and the failed value is not
    // counted.
    ASSERT_EQ(UltilG::DoubleConvert(v, heso), want) << "amount " << v << " decimals " << heso;
    ++checked;
  };
  for (int k = 0; k < 20000; ++k) {
    const double v = mantissa(random) * std::pow(10.0, exponent(random));
    check(v, 2);
    check(-v, 2);
    check(v, decimals(random));
    // Ties and near-ties of the rounding, and whole amounts.
    check(std::floor(v * 100) / 100 + 0.005, 2);
    check(std::floor(v), decimals(random));
  }
  // Values around rounding and digit limits, such as 999.995 and the neighbours of 1e15, tried
  // with all 16 decimal settings.
  for (double v : {999.995, 999999.0, 999994.999, 1e15 - 1, 1e15, 1e15 + 2, 123456789012345.6, 5e-5, 0.0})
    for (int heso = 0; heso <= 15; ++heso) check(v, heso);
  // The random loop makes 5 checks in each of 20000 rounds and the list adds 144, so about 100000
  // are expected. The bound catches a reference that returns empty too often and skips the work.
  EXPECT_GT(checked, 90000);
}

TEST(MagnitudeTables, SuffixesAndConstantsLineUp) {
  EXPECT_EQ(UltilG::HeSo.front(), "");
  EXPECT_EQ(UltilG::HeSo[4], "T");
  EXPECT_EQ(UltilG::HeSo[5], "AA");
  EXPECT_EQ(UltilG::HeSo[30], "ZZ");
  EXPECT_EQ(UltilG::CC, 1e21);
  EXPECT_EQ(UltilG::PP, 1e60);
  EXPECT_EQ(UltilG::Color_Code[3], (engine::Color{1.0f, 0.0f, 128.0f / 255.0f, 1.0f}));
  EXPECT_EQ(UltilG::Color_Code[4], (engine::Color{1.0f, 165.0f / 255.0f, 0.0f, 1.0f}));
}

struct TimeCase {
  std::int64_t seconds;
  const char* hms;
  const char* ms;
};

class FormatTimeTest : public testing::TestWithParam<TimeCase> {};

TEST_P(FormatTimeTest, ShowsCountdown) {
  const TimeCase& c = GetParam();
  // The hour field holds only the hours within a day, so 90061 seconds, a day and 01:01:01, shows
  // as "01:01:01". FormatTime drops the sign of a negative time.
  EXPECT_EQ(UltilG::FormatTime(c.seconds), c.hms);
  // Shows only the minutes and seconds within the hour, so 3725 gives "02:05". A negative time
  // keeps its sign on each nonzero part: -3725 gives "-02:-05".
  EXPECT_EQ(UltilG::FormatTime2(c.seconds), c.ms);
  const engine::TimeSpan span(c.seconds * engine::kTicksPerSecond);
  EXPECT_EQ(UltilG::FormatTime(span), c.hms);
  EXPECT_EQ(UltilG::FormatTime2(span), c.ms);
}

INSTANTIATE_TEST_SUITE_P(Table, FormatTimeTest,
                         testing::Values(TimeCase{0, "00:00:00", "00:00"},
                                         TimeCase{125, "00:02:05", "02:05"},
                                         TimeCase{3725, "01:02:05", "02:05"},
                                         TimeCase{90061, "01:01:01", "01:01"},
                                         TimeCase{25 * 3600, "01:00:00", "00:00"},
                                         TimeCase{61 * 60, "01:01:00", "01:00"},
                                         TimeCase{-3725, "01:02:05", "-02:-05"},
                                         TimeCase{-5, "00:00:05", "00:-05"}));

TEST(FormatTime, DropsFractionsOfASecond) {
  // The surplus ticks must be cut off, not rounded up to 02:06.
  const engine::TimeSpan span(125 * engine::kTicksPerSecond + 9'999'999);
  EXPECT_EQ(UltilG::FormatTime(span), "00:02:05");
  EXPECT_EQ(UltilG::FormatTime2(span), "02:05");
}

}  // namespace
}  // namespace game
