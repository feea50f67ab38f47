#pragma once
#include "platform/tween/Ease.h"

#include <glm/glm.hpp>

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
  glm::vec3 PointAt(float fraction, size_t& cursor) const;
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

}  // namespace engine
