#pragma once
#include "platform/tween/Ease.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstring>
#include <vector>

namespace engine {

// The course of a path tween: the start position followed by the waypoints, as a Catmull-Rom
// curve through all of them or as straight segments. Each segment is cut into `resolution`
// straight pieces and the object travels along them by distance, so the speed is even however
// the waypoints are spaced and however the curve bends; every waypoint lies on the course.
class alignas(64) TweenPath {
  struct Sample {
    glm::vec3 at;
    float distance;
  };
  // What a frame of the tween reads comes first, in one cache line (the course starts on one).
  std::vector<Sample> samples_;
  // Where PointAt found the last point: a sample index, 1 to samples_.size() once built.
  mutable size_t cursor_ = 1;
  mutable size_t aheadCursor_ = 1;
  float length_ = 0.0f;  // 0 until built

 public:
  // x, y, z and a spare, side by side (the compilers' vector extension, which the web build
  // has too): sampling and interpolating work on all three at once, each lane doing the very
  // float operations of a glm vec3.
  using Lanes = float __attribute__((vector_size(16)));

  TweenPath(std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution);

  // A new course in this one's storage, as if made fresh: shots and coins each fly one, so the
  // tweens keep finished courses for the next.
  void Reset(std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution);

  // Fixes the course once the tween starts: the object's position becomes point 0.
  void Build(glm::vec3 start);

  // The point of the built course at `fraction` 0..1 of its length (clamped); exactly the last
  // point at 1.
  glm::vec3 PointAt(float fraction) const { return Along(fraction, cursor_); }
  // The same, for the point a facing object looks at: it keeps its own place in the search,
  // running ahead of the object's own.
  glm::vec3 PointAhead(float fraction) const { return Along(fraction, aheadCursor_); }
  float length() const { return length_; }
  // Points of the built course (start included) and the distance of each from the start.
  int pointCount() const { return builtPoints_; }
  float DistanceOfPoint(int k) const { return pointDistance_[k]; }

  PathMode mode() const { return mode_; }
  float lookAhead = -1.0f;  // fraction of the length; below 0 the object keeps its rotation

  // Waypoint callbacks: the loop being reported and how many of its points were reported.
  int reportedLoop = 0;
  int reported = 0;
  // Kept by the tween with the two above: while that loop plays, nothing is due before this
  // distance (-inf: look every frame; +inf: every point of the loop is reported).
  float dueAt = 0.0f;

 private:
  PathMode mode_;
  inline glm::vec3 Along(float fraction, size_t& cursor) const;
  // Where a segment is sampled, the same for every segment: u, u^2, u^3 and 1 - u, each four
  // times over, as the sampling's lanes take them.
  struct Step {
    float u[4], u2[4], u3[4], rest[4];
  };
  void Take(const std::vector<glm::vec3>& waypoints);
  std::vector<glm::vec3> points_;  // the start (once built), then the waypoints
  std::vector<float> pointDistance_;  // kept long enough across a Reset: Build writes them all
  int builtPoints_ = 0;  // 0 until built
  std::vector<Step> steps_;
  int inside_ = 0;  // steps_ before the first at u >= 1, which is the segment's end
  PathType type_;
  int resolution_;
};

// Inline: the tween pass asks for a point of every path every frame.
glm::vec3 TweenPath::Along(float fraction, size_t& cursor) const {
  const float total = length_;
  if (fraction >= 1.0f || total <= 0.0f) return fraction <= 0.0f ? points_.front() : points_.back();
  if (fraction <= 0.0f) return points_.front();
  const float d = fraction * total;
  // The first sample further than d, found from the last one asked for: a tween asks for
  // points that follow each other. samples_[0] has distance 0 <= d, so it is never the one.
  // A course of some length has two samples or more, and the cursor lies among them.
  const Sample* s = samples_.data();
  const size_t n = samples_.size();
  size_t i = cursor;
  while (i > 1 && s[i - 1].distance > d) --i;
  while (i < n && s[i].distance <= d) ++i;
  cursor = i;
  if (i == n) return points_.back();
  const Sample& a = s[i - 1];
  const Sample& b = s[i];
  const float span = b.distance - a.distance;
  const float k = span > 0.0f ? (d - a.distance) / span : 0.0f;
  // a.at * (1 - k) + b.at * k, the distance lane coming along unread.
  Lanes la, lb;
  static_assert(sizeof(Sample) == sizeof(Lanes));
  std::memcpy(&la, &a, sizeof la);
  std::memcpy(&lb, &b, sizeof lb);
  const Lanes p = la * (1.0f - k) + lb * k;
  return {p[0], p[1], p[2]};
}

}  // namespace engine
