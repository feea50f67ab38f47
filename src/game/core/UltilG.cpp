#include "game/core/UltilG.h"

#include "platform/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

namespace {

constexpr std::array<double, 16> kPow10{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Half to even without depending on the floating-point rounding mode.
double RoundHalfEven(double x) {
  const double f = std::floor(x);
  const double diff = x - f;  // exact: f and x are within a factor of two, or f is 0
  if (diff > 0.5) return f + 1.0;
  if (diff < 0.5) return f;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

double Round(double v, int decimals) {
  const double scale = kPow10[static_cast<std::size_t>(decimals)];
  return RoundHalfEven(v * scale) / scale;
}

// General format, at most 15 significant digits, no trailing zeros, "E+" exponent.
void AppendNumber(std::string& out, double v) {
  if (v == 0.0) v = 0.0;  // no "-0"
  std::string text = engine::NumberText::General(v, 15);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  out += text;
}

// What AppendNumber writes for n / 10^decimals, n a whole number below 1e15 in size: then the
// quotient has at most 15 significant digits, so its 15-digit general form is the plain decimal
// without trailing zeros (and without an exponent, as it is 0 or at least 10^-decimals >= 1 here).
void AppendScaled(std::string& out, double n, int decimals) {
  auto whole = static_cast<std::int64_t>(n);
  if (whole < 0) {
    out.push_back('-');
    whole = -whole;
  }
  const auto scale = static_cast<std::int64_t>(kPow10[static_cast<std::size_t>(decimals)]);
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, whole / scale);
  out.append(buf, res.ptr);
  std::int64_t frac = whole % scale;
  if (frac == 0) return;
  int digits = decimals;
  while (frac % 10 == 0) {
    frac /= 10;
    --digits;
  }
  out.push_back('.');
  res = std::to_chars(buf, buf + sizeof buf, frac);
  out.append(static_cast<std::size_t>(digits - (res.ptr - buf)), '0');
  out.append(buf, res.ptr);
}

// AppendNumber(out, Round(v, decimals)).
void AppendRounded(std::string& out, double v, int decimals) {
  const double n = RoundHalfEven(v * kPow10[static_cast<std::size_t>(decimals)]);
  if (std::fabs(n) < 1e15) AppendScaled(out, n, decimals);
  else AppendNumber(out, Round(v, decimals));
}

void AppendTwoDigits(std::string& out, std::int64_t v) {
  if (v < 0) {
    out.push_back('-');
    v = -v;
  }
  if (v < 10) out.push_back('0');
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}

struct Components {
  std::int64_t hours, minutes, seconds;  // each carries the span's sign
};

Components Split(std::int64_t s) { return {(s / 3600) % 24, (s / 60) % 60, s % 60}; }
Components Split(engine::TimeSpan t) { return {t.Hours(), t.Minutes(), t.Seconds()}; }

std::int64_t Abs(std::int64_t v) { return v < 0 ? -v : v; }  // components are below 60

std::string HoursMinutesSeconds(const Components& c) {
  std::string out;
  AppendTwoDigits(out, Abs(c.hours));
  out.push_back(':');
  AppendTwoDigits(out, Abs(c.minutes));
  out.push_back(':');
  AppendTwoDigits(out, Abs(c.seconds));
  return out;
}

std::string MinutesSeconds(const Components& c) {
  std::string out;
  AppendTwoDigits(out, c.minutes);
  out.push_back(':');
  AppendTwoDigits(out, c.seconds);
  return out;
}

}  // namespace

std::string UltilG::DoubleConvert(double doublePrams, int heso) {
  if (std::isnan(doublePrams)) return "NaN";
  if (std::isinf(doublePrams)) return doublePrams > 0 ? "inf" : "-inf";
  heso = std::clamp(heso, 0, 15);

  double v = doublePrams;
  int i = 0;
  int e = 0;
  while (v >= 1000.0) {
    v /= 1000.0;
    ++i;
    e += 3;
  }

  std::string out;
  if (i > 29) {
    AppendNumber(out, Round(v, heso));
    out += "E+";
    out += std::to_string(e);
    return out;
  }
  AppendRounded(out, v, i > 0 ? heso : 0);
  out += HeSo[static_cast<std::size_t>(i)];
  return out;
}

std::string UltilG::FormatTime(std::int64_t seconds) { return HoursMinutesSeconds(Split(seconds)); }
std::string UltilG::FormatTime(engine::TimeSpan span) { return HoursMinutesSeconds(Split(span)); }
std::string UltilG::FormatTime2(std::int64_t seconds) { return MinutesSeconds(Split(seconds)); }
std::string UltilG::FormatTime2(engine::TimeSpan span) { return MinutesSeconds(Split(span)); }

}  // namespace game
