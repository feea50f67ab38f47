#include "platform/tween/TweenPath.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {

// x, y and z side by side, a spare lane last: each lane does the very float operations a glm
// vec3 would, in the same order, so the course is the same to the bit, only in fewer steps.
using F4 = float __attribute__((vector_size(16)));
F4 F4Of(glm::vec3 v) { return F4{v.x, v.y, v.z, 0.0f}; }
F4 Splat(float f) { return F4{f, f, f, f}; }

// One segment's curve, its terms worked out once for all its samples:
// 0.5 (a + b u + c u^2 + d u^3), or straight from p1 to p2.
struct Piece {
  F4 p1, p2, a, b, c, d;
};

// Uniform Catmull-Rom; the end points stand in for the missing neighbours.
Piece PieceOf(const std::vector<glm::vec3>& points, int seg, bool linear) {
  const int last = static_cast<int>(points.size()) - 1;
  Piece piece;
  piece.p1 = F4Of(points[seg]);
  piece.p2 = F4Of(points[seg + 1]);
  if (linear) return piece;
  const F4 p0 = F4Of(points[std::max(seg - 1, 0)]);
  const F4 p1 = piece.p1;
  const F4 p2 = piece.p2;
  const F4 p3 = F4Of(points[std::min(seg + 2, last)]);
  piece.a = Splat(2.0f) * p1;
  piece.b = p2 - p0;
  piece.c = Splat(2.0f) * p0 - Splat(5.0f) * p1 + Splat(4.0f) * p2 - p3;
  piece.d = Splat(3.0f) * p1 - p0 - Splat(3.0f) * p2 + p3;
  return piece;
}

}  // namespace

TweenPath::TweenPath(std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution)
    : waypoints_(std::move(waypoints)), type_(type), mode_(mode), resolution_(std::max(resolution, 1)) {}

void TweenPath::Reset(std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution) {
  waypoints_.assign(waypoints.begin(), waypoints.end());
  points_.clear();  // unbuilt (samples_ keeps its size: Build writes every one it keeps)
  pointDistance_.clear();
  length_ = 0.0f;
  cursor_ = aheadCursor_ = 1;
  type_ = type;
  mode_ = mode;
  resolution_ = std::max(resolution, 1);
  lookAhead = -1.0f;
  reportedLoop = reported = 0;
}

void TweenPath::Build(glm::vec3 start) {
  points_.resize(waypoints_.size() + 1);
  points_[0] = start;
  std::copy(waypoints_.begin(), waypoints_.end(), points_.begin() + 1);
  const int segments = pointCount() - 1;
  const int res = resolution_;
  if (steps_.size() != static_cast<size_t>(res)) {  // they depend on the resolution only
    steps_.resize(static_cast<size_t>(res));
    for (int j = 1; j <= res; ++j) {
      const float u = static_cast<float>(j) / static_cast<float>(res);
      const float u2 = u * u;
      steps_[static_cast<size_t>(j - 1)] = {u, u2, u2 * u};
    }
  }
  pointDistance_.resize(points_.size());
  pointDistance_[0] = 0.0f;
  samples_.resize(segments > 0 ? static_cast<size_t>(segments) * res + 1 : 0);
  cursor_ = aheadCursor_ = 1;
  length_ = 0.0f;
  if (segments <= 0) return;
  const bool linear = type_ == PathType::Linear;
  static_assert(sizeof(Sample) == sizeof(F4) && offsetof(Sample, distance) == 3 * sizeof(float));
  Sample* out = samples_.data();
  float total = 0.0f;
  *out++ = {points_[0], total};
  for (int seg = 0; seg < segments; ++seg) {
    const Piece piece = PieceOf(points_, seg, linear);
    F4 prev = piece.p1;
    for (int j = 0; j < res; ++j) {
      const Step& s = steps_[static_cast<size_t>(j)];
      F4 p;
      if (s.u >= 1.0f) {
        p = piece.p2;  // u is exactly 1 at the segment's end (or rounded up to it)
      } else if (linear) {
        p = piece.p1 * Splat(1.0f - s.u) + piece.p2 * Splat(s.u);
      } else {
        p = Splat(0.5f) * (piece.a + piece.b * Splat(s.u) + piece.c * Splat(s.u2) + piece.d * Splat(s.u3));
      }
      const F4 step = p - prev;
      const F4 sq = step * step;
      total += std::sqrt(sq[0] + sq[1] + sq[2]);
      prev = p;
      p[3] = total;  // the sample as it lies in memory: point, then distance
      std::memcpy(out++, &p, sizeof p);
    }
    pointDistance_[static_cast<size_t>(seg) + 1] = total;
  }
  length_ = total;
}

}  // namespace engine
