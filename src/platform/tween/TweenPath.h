#pragma once
#include "platform/tween/Ease.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// The course of a path tween: the start position followed by the waypoints, as a Catmull-Rom
// curve through all of them or as straight segments. Each segment is cut into `resolution`
// straight pieces and the object travels along them by distance, so the speed is even however
// the waypoints are spaced and however the curve bends; every waypoint lies on the course.
class TweenPath {
 public:
  TweenPath(std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution);

  // A new course in this one's storage, as if made fresh: shots and coins each fly one, so the
  // tweens keep finished courses for the next.
  void Reset(std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution);

  // Fixes the course once the tween starts: the object's position becomes point 0.
  void Build(glm::vec3 start);

  // fraction 0..1 of the length (clamped); exactly the last point at 1.
  glm::vec3 PointAt(float fraction) const { return PointAt(fraction, cursor_); }
  // The same, for the point a facing object looks at: it keeps its own place in the search,
  // running ahead of the object's own.
  glm::vec3 PointAhead(float fraction) const { return PointAt(fraction, aheadCursor_); }
  float length() const { return length_; }
  // Points of the built course (start included) and the distance of each from the start.
  int pointCount() const { return static_cast<int>(points_.size()); }
  float DistanceOfPoint(int k) const { return pointDistance_[k]; }
  const std::vector<glm::vec3>& waypoints() const { return waypoints_; }

  PathMode mode() const { return mode_; }
  float lookAhead = -1.0f;  // fraction of the length; below 0 the object keeps its rotation

  // Waypoint callbacks: the loop being reported and how many of its points were reported.
  int reportedLoop = 0;
  int reported = 0;

 private:
  inline glm::vec3 PointAt(float fraction, size_t& cursor) const;
  struct Sample {
    glm::vec3 at;
    float distance;
  };
  struct Step {  // where a segment is sampled, the same for every segment
    float u, u2, u3;
  };
  std::vector<glm::vec3> waypoints_;
  std::vector<glm::vec3> points_;
  std::vector<float> pointDistance_;
  std::vector<Sample> samples_;
  std::vector<Step> steps_;
  float length_ = 0.0f;  // 0 until built
  mutable size_t cursor_ = 1;  // where PointAt found the last point
  mutable size_t aheadCursor_ = 1;
  PathType type_;
  PathMode mode_;
  int resolution_;
};

// Inline: the tween pass asks for a point of every path every frame.
glm::vec3 TweenPath::PointAt(float fraction, size_t& cursor) const {
  if (points_.empty()) return glm::vec3(0.0f);
  const float total = length_;
  if (fraction >= 1.0f || total <= 0.0f) return fraction <= 0.0f ? points_.front() : points_.back();
  if (fraction <= 0.0f) return points_.front();
  const float d = fraction * total;
  // The first sample further than d, found from the last one asked for: a tween asks for
  // points that follow each other. samples_[0] has distance 0 <= d, so it is never the one.
  const Sample* s = samples_.data();
  const size_t n = samples_.size();
  size_t i = std::clamp<size_t>(cursor, 1, n);
  while (i > 1 && s[i - 1].distance > d) --i;
  while (i < n && s[i].distance <= d) ++i;
  cursor = i;
  if (i == n) return points_.back();
  const Sample& a = s[i - 1];
  const Sample& b = s[i];
  const float span = b.distance - a.distance;
  const float k = span > 0.0f ? (d - a.distance) / span : 0.0f;
  return a.at * (1.0f - k) + b.at * k;
}

}  // namespace engine
