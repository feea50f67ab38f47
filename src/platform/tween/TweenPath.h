#pragma once
#include "platform/tween/Ease.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// The course of a path tween: the start position followed by the waypoints, as a Catmull-Rom
// curve through all of them or as straight segments. Each segment is cut into `resolution`
// straight pieces and the object travels along them by distance, so the speed is even however
// the waypoints are spaced and however the curve bends; every waypoint lies on the course.
class TweenPath {
 public:
  TweenPath(std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution);

  // Fixes the course once the tween starts: the object's position becomes point 0.
  void Build(glm::vec3 start);

  // fraction 0..1 of the length (clamped); exactly the last point at 1.
  glm::vec3 PointAt(float fraction) const;
  float length() const { return pointDistance_.empty() ? 0.0f : pointDistance_.back(); }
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
  // One segment's curve, its terms worked out once for all its samples.
  struct Piece {
    glm::vec3 p1, p2;  // its ends
    bool linear = false;
    glm::vec3 a{0.0f}, b{0.0f}, c{0.0f}, d{0.0f};  // 0.5 (a + b u + c u^2 + d u^3)
    glm::vec3 At(float u) const;
  };
  Piece PieceOf(int seg) const;
  struct Sample {
    float distance;
    glm::vec3 at;
  };
  std::vector<glm::vec3> waypoints_;
  std::vector<glm::vec3> points_;
  std::vector<float> pointDistance_;
  std::vector<Sample> samples_;
  mutable size_t cursor_ = 1;  // where PointAt found the last point
  PathType type_;
  PathMode mode_;
  int resolution_;
};

}  // namespace engine
