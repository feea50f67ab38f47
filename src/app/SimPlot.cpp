/*
 * Thins a run down to evenly spaced samples and draws them as one SVG page. Sample drops whatever
 * comes before its due time, so callers may offer values as often as they like. Svg then splits
 * the points into columns, draws three panels that share one horizontal time scale, adds a strip
 * of purchase ticks found by comparing neighbouring samples, and finishes with time lines through
 * everything. It changes no state, so it can be called at any point of the run, even with no
 * samples.
 */
#include "app/SimPlot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/SvgWriter.h"
#include "game/core/UltilG.h"

namespace app {

namespace {

constexpr double kWidth = 1000, kHeight = 780;
constexpr double kLeft = 80, kRight = 980;
constexpr double kPanelHeight = 170;
constexpr double kPanelTop[3] = {50, 260, 470};
constexpr double kStripTop = 680, kStripRow = 16;
constexpr const char* kKindColours[SimPlot::kKinds] = {"#1f77b4", "#2ca02c", "#d62728", "#9467bd"};

// Maps a value to a vertical pixel in a panel. On a log axis lo and hi are exponents, while Y
// still takes the plain value. With lo 0, hi 4 and top 50, the value 100 has exponent 2, fraction
// 0.5, and lands at 50 + 170 * 0.5 = 135. SVG's y grows downwards, hence the 1 - fraction.
struct Axis {
  double lo, hi;
  bool log;
  double Y(double v, double top) const {
    double a = log ? std::log10(v) : v;
    // An axis without a span would divide by zero, so its values sit on the bottom line. The clamp
    // below keeps outliers inside the frame.
    const double f = hi > lo ? (a - lo) / (hi - lo) : 0.0;
    return top + kPanelHeight * (1.0 - std::clamp(f, 0.0, 1.0));
  }
};

std::string TimeText(double s, double total) {
  if (total <= 2 * 3600) return fmt::format("{:g} min", std::round(s / 60 * 10) / 10);
  if (total <= 2 * 86400) return fmt::format("{:g} h", std::round(s / 3600 * 10) / 10);
  return fmt::format("{:g} d", std::round(s / 86400 * 10) / 10);
}

// A log axis over the positive finite values, whole decades at its ends.
Axis LogAxis(const std::vector<double>& values) {
  double lo = INFINITY, hi = -INFINITY;
  for (double v : values)
    if (v > 0 && std::isfinite(v)) {
      lo = std::min(lo, std::log10(v));
      hi = std::max(hi, std::log10(v));
    }
  // No value was positive and finite, so lo is still infinite. One decade, 1 to 10, is shown
  // empty.
  if (!std::isfinite(lo)) return {0, 1, true};
  lo = std::floor(lo);
  // At least one decade is kept: if every value is 100, both exponents are 2 and the axis runs
  // from 2 to 3.
  hi = std::max(std::ceil(hi), lo + 1);
  return {lo, hi, true};
}

void Panel(SvgWriter& svg, double top, const std::string& name, const Axis& axis, const std::vector<double>& times,
           const std::vector<double>& values, const char* colour, double total) {
  svg.Rect(kLeft, top, kRight - kLeft, kPanelHeight, "#fafafa", "#999");
  svg.Text(kLeft + 6, top + 16, name, 14, "start", "#333");
  // Horizontal grid: decades on a log axis, about five steps on a plain one.
  if (axis.log) {
    const int decades = static_cast<int>(axis.hi - axis.lo);
    // Thins the labels on tall axes: 20 decades give 20 / 8 = 2, a line at every second decade.
    const int every = std::max(1, decades / 8);
    for (int d = static_cast<int>(axis.lo); d <= static_cast<int>(axis.hi); d += every) {
      const double y = axis.Y(std::pow(10.0, d), top);
      svg.Line(kLeft, y, kRight, y, "#ddd", 1, "3,3");
      const double v = std::pow(10.0, d);
      svg.Text(kLeft - 6, y + 4, v < 1000 ? fmt::format("{:g}", v) : game::UltilG::DoubleConvert(v, 0), 11, "end");
    }
  } else {
    // Whole steps of at least 1. Stages 1 to 23 give ceil(22 / 5) = 5, with lines at 1, 6, 11, 16
    // and 21.
    const double step = std::max(1.0, std::ceil((axis.hi - axis.lo) / 5));
    for (double v = axis.lo; v <= axis.hi + 1e-9; v += step) {
      const double y = axis.Y(v, top);
      svg.Line(kLeft, y, kRight, y, "#ddd", 1, "3,3");
      svg.Text(kLeft - 6, y + 4, fmt::format("{:g}", v), 11, "end");
    }
  }
  std::vector<std::pair<double, double>> line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double v = values[i];
    if (axis.log && !(v > 0 && std::isfinite(v))) continue;  // nothing yet: no point
    line.emplace_back(kLeft + (kRight - kLeft) * times[i] / total, axis.Y(v, top));
  }
  svg.Polyline(line, colour);
}

}  // namespace

// A 600 s run is sampled once a second, the shortest step, and a day every 86.4 s. The length
// falls back to 1 when it is not positive and finite, since Svg divides by it.
SimPlot::SimPlot(double seconds)
    : step_(std::max(1.0, seconds / kMaxSamples)), seconds_(seconds > 0 && std::isfinite(seconds) ? seconds : 1) {
  samples_.reserve(kMaxSamples + 2);
}

void SimPlot::Sample(double time, int stage, double gold, double dps, const SpendCounts& b) {
  if (!Due(time)) return;
  // Counted from the time actually sampled, so after a long gap one sample is due, not a burst to
  // catch up.
  next_ = time + step_;
  samples_.push_back({time, stage, gold, dps,
                      {b.playerLevels, b.heroLevels, b.stars + b.rankUps + b.heroUnlocks,
                       b.skillUnlocks + b.skillLevels + b.soulOffers}});
}

std::string SimPlot::Svg(const std::string& title) const {
  SvgWriter svg(kWidth, kHeight);
  svg.Rect(0, 0, kWidth, kHeight, "#ffffff");
  svg.Text(kWidth / 2, 28, title, 18, "middle");
  std::vector<double> times, stages, gold, dps;
  for (const Point& p : samples_) {
    times.push_back(p.time);
    stages.push_back(p.stage);
    gold.push_back(p.gold);
    dps.push_back(p.dps);
  }
  // A last sample past the asked length widens the scale, so the curves and ticks stay inside the
  // frame.
  const double total = samples_.empty() ? seconds_ : std::max(seconds_, samples_.back().time);
  double topStage = 1;
  for (double s : stages) topStage = std::max(topStage, s);
  // The stage axis starts at 1, so its top is at least 2 to leave it a span.
  Panel(svg, kPanelTop[0], "stage", {1, std::max(2.0, topStage), false}, times, stages, "#ff7f0e", total);
  Panel(svg, kPanelTop[1], "gold held (log)", LogAxis(gold), times, gold, "#bcbd22", total);
  Panel(svg, kPanelTop[2], "hero DPS (log)", LogAxis(dps), times, dps, "#17becf", total);

  // Purchases: a tick wherever a kind was bought since the sample before.
  svg.Text(kLeft + 6, kStripTop - 6, "purchases", 14, "start", "#333");
  for (int k = 0; k < kKinds; ++k) {
    const double y = kStripTop + kStripRow * k;
    svg.Rect(kLeft, y, kRight - kLeft, kStripRow - 2, "#f4f4f4");
    svg.Text(kLeft - 6, y + 11, kKindNames[static_cast<std::size_t>(k)], 10, "end");
    // The first sample is only the baseline of the comparison, so ticks begin with the second.
    // Several purchases between two samples make one tick, placed at the later one.
    for (std::size_t i = 1; i < samples_.size(); ++i) {
      if (samples_[i].bought[static_cast<std::size_t>(k)] == samples_[i - 1].bought[static_cast<std::size_t>(k)])
        continue;
      const double x = kLeft + (kRight - kLeft) * samples_[i].time / total;
      svg.Line(x, y + 1, x, y + kStripRow - 3, kKindColours[k], 1.5);
    }
  }
  // The time axis under everything.
  const double axisY = kStripTop + kStripRow * kKinds + 4;
  for (int i = 0; i <= 6; ++i) {
    const double t = total * i / 6;
    const double x = kLeft + (kRight - kLeft) * i / 6;
    svg.Line(x, kPanelTop[0], x, axisY, "#eee", 1);
    svg.Text(x, axisY + 14, TimeText(t, total), 11, "middle");
  }
  svg.Text(kWidth / 2, kHeight - 4, "game time", 12, "middle");
  return svg.Finish();
}

}  // namespace app
