#pragma once
// How amounts and countdowns reach the screen, and the magnitudes the balance tables use.
//
// DoubleConvert shows at most three integer digits and a suffix: 1234 -> "1.23K". The value is
// divided by 1000.0 one step at a time (so an amount near a power of a thousand can end just
// below the boundary: 1e33 -> "1000FF"), rounded half to even, and never re-normalised after
// rounding (999999 -> "1000K"). Past the suffix table it writes "E+" and the exponent
// (1.23e95 -> "123E+93"). Amounts below 1000, negatives included, are whole numbers.
// A non-finite amount gives "inf", "-inf" or "NaN"; decimals outside 0..15 are clamped.
#include <array>
#include <cstdint>
#include <string>

#include "platform/render/Color.h"
#include "platform/services/DateTime.h"

namespace game {

class UltilG {
 public:
  UltilG() = delete;

  static constexpr double K = 1e3;
  static constexpr double M = 1e6;
  static constexpr double B = 1e9;
  static constexpr double T = 1e12;
  static constexpr double AA = 1e15;
  static constexpr double BB = 1e18;
  static constexpr double CC = 1e21;
  static constexpr double DD = 1e24;
  static constexpr double EE = 1e27;
  static constexpr double FF = 1e30;
  static constexpr double GG = 1e33;
  static constexpr double HH = 1e36;
  static constexpr double II = 1e39;
  static constexpr double JJ = 1e42;
  static constexpr double KK = 1e45;
  static constexpr double LL = 1e48;
  static constexpr double MM = 1e51;
  static constexpr double NN = 1e54;
  static constexpr double OO = 1e57;
  static constexpr double PP = 1e60;
  static constexpr double QQ = 1e63;
  static constexpr double RR = 1e66;
  static constexpr double SS = 1e69;
  static constexpr double TT = 1e72;
  static constexpr double UU = 1e75;
  static constexpr double VV = 1e78;
  static constexpr double WW = 1e81;
  static constexpr double XX = 1e84;
  static constexpr double YY = 1e87;
  static constexpr double ZZ = 1e90;

  // Suffix of an amount divided by 1000 i times.
  static inline const std::array<std::string, 31> HeSo{
      "",   "K",  "M",  "B",  "T",  "AA", "BB", "CC", "DD", "EE", "FF",
      "GG", "HH", "II", "JJ", "KK", "LL", "MM", "NN", "OO", "PP", "QQ",
      "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};

  // Tint of a hero's name by army rank: entry rank - 1.
  static constexpr std::array<engine::Color, 5> Color_Code{{
      {1.0f, 1.0f, 1.0f, 1.0f},         // white
      {0.0f, 1.0f, 0.0f, 1.0f},         // green
      {0.0f, 1.0f, 1.0f, 1.0f},         // cyan
      {1.0f, 0.0f, 0.5019608f, 1.0f},   // pink
      {1.0f, 0.64705884f, 0.0f, 1.0f},  // orange
  }};

  // heso: decimals kept once a suffix is used.
  static std::string DoubleConvert(double doublePrams, int heso);

  // "hh:mm:ss": whole days dropped, no sign for a negative span; fractions of a second dropped.
  static std::string FormatTime(engine::TimeSpan span);
  static std::string FormatTime(std::int64_t seconds);
  // "mm:ss": hours dropped, a negative component keeps its sign ("-01:-05").
  static std::string FormatTime2(engine::TimeSpan span);
  static std::string FormatTime2(std::int64_t seconds);
};

}  // namespace game
