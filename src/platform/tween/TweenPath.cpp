#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution)
    : waypoints_(std::move(waypoints)), type_(type), mode_(mode), resolution_(std::max(resolution, 1)) {}

void TweenPath::Build(glm::vec3 start) {
  points_.clear();
  points_.push_back(start);
  points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());
  pointDistance_.assign(1, 0.0f);
  samples_.clear();
  float total = 0.0f;
  const int segments = pointCount() - 1;
  for (int seg = 0; seg < segments; ++seg) {
    glm::vec3 prev = points_[seg];
    if (seg == 0) samples_.push_back({total, prev});
    for (int j = 1; j <= resolution_; ++j) {
      const float u = static_cast<float>(j) / static_cast<float>(resolution_);
      const glm::vec3 p = Segment(seg, u);
      total += glm::distance(prev, p);
      prev = p;
      samples_.push_back({total, p});
    }
    pointDistance_.push_back(total);
  }
}

glm::vec3 TweenPath::Segment(int seg, float u) const {
  const glm::vec3& p1 = points_[seg];
  const glm::vec3& p2 = points_[seg + 1];
  if (u >= 1.0f) return p2;
  if (type_ == PathType::Linear) return p1 * (1.0f - u) + p2 * u;
  // Uniform Catmull-Rom; the end points stand in for the missing neighbours.
  const glm::vec3& p0 = points_[std::max(seg - 1, 0)];
  const glm::vec3& p3 = points_[std::min(seg + 2, pointCount() - 1)];
  const float u2 = u * u;
  const float u3 = u2 * u;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

glm::vec3 TweenPath::PointAt(float fraction) const {
  if (points_.empty()) return glm::vec3(0.0f);
  const float total = length();
  if (fraction >= 1.0f || total <= 0.0f) return fraction <= 0.0f ? points_.front() : points_.back();
  if (fraction <= 0.0f) return points_.front();
  const float d = fraction * total;
  auto it = std::upper_bound(samples_.begin(), samples_.end(), d,
                             [](float v, const Sample& s) { return v < s.distance; });
  if (it == samples_.end()) return points_.back();
  const Sample& b = *it;
  const Sample& a = *(it - 1);  // samples_[0] has distance 0 <= d, so it is never the first
  const float span = b.distance - a.distance;
  const float k = span > 0.0f ? (d - a.distance) / span : 0.0f;
  return a.at * (1.0f - k) + b.at * k;
}

}  // namespace engine
