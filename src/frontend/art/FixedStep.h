#pragma once
#include <algorithm>
#include <cmath>

namespace frontend {

// Turns wall-clock frame times into a whole number of fixed game steps. A long frame (a stall,
// a debugger, a dragged window) is clamped, so the game slows down instead of racing to catch up.
class FixedStep {
 public:
  explicit FixedStep(double step = 1.0 / 60.0, double maxFrame = 0.25) : step_(step), maxFrame_(maxFrame) {}

  // Steps to run for a frame that took `seconds` of real time.
  int Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    acc_ += std::min(seconds, maxFrame_);
    const int n = static_cast<int>(std::floor(acc_ / step_ + 1e-9));
    acc_ = std::max(0.0, acc_ - n * step_);
    return n;
  }
  void Reset() { acc_ = 0; }
  double step() const { return step_; }

 private:
  double step_, maxFrame_, acc_ = 0;
};

}  // namespace frontend
