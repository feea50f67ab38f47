#pragma once
// The run as a picture for the designer (`tenfold sim --plot FILE.svg`): stage, gold and DPS
// over game time (gold and DPS on a log scale, as they grow by orders of magnitude) and a strip
// that marks when the bot bought levels, stars and skills. A fixed number of samples at most,
// whatever the length of the run.
#include <array>
#include <string>
#include <vector>

#include "app/SimSpender.h"

namespace app {

class SimPlot {
 public:
  static constexpr int kMaxSamples = 1000;
  static constexpr int kKinds = 4;  // character levels, hero levels, stars and rank-ups, skills and souls
  static constexpr std::array<const char*, kKinds> kKindNames{"character levels", "hero levels",
                                                              "stars, rank-ups", "skills, souls"};

  explicit SimPlot(double seconds);

  // Whether a sample is due at this time; the caller gathers one only then.
  bool Due(double time) const { return time >= next_ && samples_.size() <= kMaxSamples; }
  // Keeps a sample when one is due.
  void Sample(double time, int stage, double gold, double dps, const SpendCounts& bought);
  std::string Svg(const std::string& title) const;
  std::size_t samples() const { return samples_.size(); }

 private:
  struct Point {
    double time;
    int stage;
    double gold, dps;
    std::array<long long, kKinds> bought;
  };
  double step_;
  double next_ = 0;
  double seconds_;
  std::vector<Point> samples_;
};

}  // namespace app
