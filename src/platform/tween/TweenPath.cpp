#include "platform/tween/TweenPath.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {

// Each lane does the float operations of a glm vec3 in the same order, so the course is the
// same to the bit, only in fewer steps.
using F4 = TweenPath::Lanes;
F4 F4Of(glm::vec3 v) { return F4{v.x, v.y, v.z, 0.0f}; }
F4 Splat(float f) { return F4{f, f, f, f}; }
F4 Load(const float (&lanes)[4]) {
  F4 v;
  std::memcpy(&v, lanes, sizeof v);
  return v;
}

// One segment's curve from p1 to p2, its terms worked out once for all its samples:
// 0.5 (a + b u + c u^2 + d u^3), or straight. Uniform Catmull-Rom, with p0 before p1 and p3
// after p2 (the end points stand in for the missing neighbours).
struct Piece {
  F4 p1, p2, a, b, c, d;
  Piece(F4 p0, F4 p1_, F4 p2_, F4 p3, bool linear) : p1(p1_), p2(p2_) {
    if (linear) return;
    a = Splat(2.0f) * p1;
    b = p2 - p0;
    c = Splat(2.0f) * p0 - Splat(5.0f) * p1 + Splat(4.0f) * p2 - p3;
    d = Splat(3.0f) * p1 - p0 - Splat(3.0f) * p2 + p3;
  }
};

// Adds the sample at p, the next along the course after prev.
struct Sampler {
  float* out;  // the next sample: x, y, z, distance
  float total = 0.0f;
  F4 prev{};

  void First(F4 p) {
    prev = p;
    std::memcpy(out, &p, sizeof p);
    out[3] = 0.0f;
    out += 4;
  }
  void Add(F4 p) {
    const F4 step = p - prev;
    const F4 sq = step * step;
    total += std::sqrt(sq[0] + sq[1] + sq[2]);
    prev = p;
    std::memcpy(out, &p, sizeof p);  // the spare lane's place takes the distance
    out[3] = total;
    out += 4;
  }
};

}  // namespace

TweenPath::TweenPath(std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution)
    : mode_(mode), type_(type), resolution_(std::max(resolution, 1)) {
  Take(waypoints);
}

void TweenPath::Take(const std::vector<glm::vec3>& waypoints) {
  points_.resize(waypoints.size() + 1);  // points_[0] waits for the start
  std::copy(waypoints.begin(), waypoints.end(), points_.begin() + 1);
}

void TweenPath::Reset(std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution) {
  Take(waypoints);
  builtPoints_ = 0;  // unbuilt (samples_ keeps its size: Build writes every one it keeps)
  length_ = 0.0f;
  cursor_ = aheadCursor_ = 1;
  type_ = type;
  mode_ = mode;
  resolution_ = std::max(resolution, 1);
  lookAhead = -1.0f;
  reportedLoop = reported = 0;
  dueAt = 0.0f;
}

void TweenPath::Build(glm::vec3 start) {
  points_[0] = start;
  builtPoints_ = static_cast<int>(points_.size());
  const int segments = builtPoints_ - 1;
  const int res = resolution_;
  if (steps_.size() != static_cast<size_t>(res)) {  // they depend on the resolution only
    steps_.resize(static_cast<size_t>(res));
    inside_ = res;
    for (int j = res; j >= 1; --j) {
      const float u = static_cast<float>(j) / static_cast<float>(res);
      const float u2 = u * u;
      const float u3 = u2 * u;
      Step& s = steps_[static_cast<size_t>(j - 1)];
      std::fill_n(s.u, 4, u);
      std::fill_n(s.u2, 4, u2);
      std::fill_n(s.u3, 4, u3);
      std::fill_n(s.rest, 4, 1.0f - u);
      if (u >= 1.0f) inside_ = j - 1;  // u grows with j: exactly 1 at the end (or rounded up to it)
    }
  }
  if (pointDistance_.size() < points_.size()) pointDistance_.resize(points_.size());
  pointDistance_[0] = 0.0f;
  samples_.resize(segments > 0 ? static_cast<size_t>(segments) * res + 1 : 0);
  cursor_ = aheadCursor_ = 1;
  length_ = 0.0f;
  if (segments <= 0) return;
  const bool linear = type_ == PathType::Linear;
  static_assert(sizeof(Sample) == 4 * sizeof(float) && offsetof(Sample, distance) == 3 * sizeof(float));
  Sampler sampler{reinterpret_cast<float*>(samples_.data())};
  sampler.First(F4Of(start));
  const Step* steps = steps_.data();
  const Step* inside = steps + inside_;
  const Step* end = steps + res;
  // The four points around a segment, moved on by one each segment.
  const glm::vec3* points = points_.data();
  F4 p0 = F4Of(start), p1 = p0, p2 = F4Of(points[1]);
  for (int seg = 0; seg < segments; ++seg) {
    const F4 p3 = F4Of(points[std::min(seg + 2, segments)]);
    const Piece piece(p0, p1, p2, p3, linear);
    p0 = p1;
    p1 = p2;
    p2 = p3;
    if (linear) {
      for (const Step* s = steps; s != inside; ++s) sampler.Add(piece.p1 * Load(s->rest) + piece.p2 * Load(s->u));
    } else {
      for (const Step* s = steps; s != inside; ++s)
        sampler.Add(Splat(0.5f) * (piece.a + piece.b * Load(s->u) + piece.c * Load(s->u2) + piece.d * Load(s->u3)));
    }
    for (const Step* s = inside; s != end; ++s) sampler.Add(piece.p2);
    pointDistance_[static_cast<size_t>(seg) + 1] = sampler.total;
  }
  length_ = sampler.total;
}

}  // namespace engine
