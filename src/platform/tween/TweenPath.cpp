#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution)
    : waypoints_(std::move(waypoints)), type_(type), mode_(mode), resolution_(std::max(resolution, 1)) {}

void TweenPath::Build(glm::vec3 start) {
  points_.clear();
  points_.reserve(waypoints_.size() + 1);
  points_.push_back(start);
  points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());
  const int segments = pointCount() - 1;
  pointDistance_.assign(1, 0.0f);
  pointDistance_.reserve(points_.size());
  samples_.clear();
  samples_.reserve(static_cast<size_t>(std::max(segments, 0)) * resolution_ + 1);
  cursor_ = 1;
  float total = 0.0f;
  for (int seg = 0; seg < segments; ++seg) {
    const Piece piece = PieceOf(seg);
    glm::vec3 prev = points_[seg];
    if (seg == 0) samples_.push_back({total, prev});
    for (int j = 1; j <= resolution_; ++j) {
      const float u = static_cast<float>(j) / static_cast<float>(resolution_);
      const glm::vec3 p = piece.At(u);
      total += glm::distance(prev, p);
      prev = p;
      samples_.push_back({total, p});
    }
    pointDistance_.push_back(total);
  }
}

TweenPath::Piece TweenPath::PieceOf(int seg) const {
  Piece piece;
  piece.p1 = points_[seg];
  piece.p2 = points_[seg + 1];
  piece.linear = type_ == PathType::Linear;
  if (piece.linear) return piece;
  // Uniform Catmull-Rom; the end points stand in for the missing neighbours.
  const glm::vec3& p0 = points_[std::max(seg - 1, 0)];
  const glm::vec3& p1 = piece.p1;
  const glm::vec3& p2 = piece.p2;
  const glm::vec3& p3 = points_[std::min(seg + 2, pointCount() - 1)];
  piece.a = 2.0f * p1;
  piece.b = p2 - p0;
  piece.c = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
  piece.d = 3.0f * p1 - p0 - 3.0f * p2 + p3;
  return piece;
}

glm::vec3 TweenPath::Piece::At(float u) const {
  if (u >= 1.0f) return p2;
  if (linear) return p1 * (1.0f - u) + p2 * u;
  const float u2 = u * u;
  const float u3 = u2 * u;
  return 0.5f * (a + b * u + c * u2 + d * u3);
}

glm::vec3 TweenPath::PointAt(float fraction) const {
  if (points_.empty()) return glm::vec3(0.0f);
  const float total = length();
  if (fraction >= 1.0f || total <= 0.0f) return fraction <= 0.0f ? points_.front() : points_.back();
  if (fraction <= 0.0f) return points_.front();
  const float d = fraction * total;
  // The first sample further than d, found from the last one asked for: a tween asks for
  // points that follow each other. samples_[0] has distance 0 <= d, so it is never the one.
  const size_t n = samples_.size();
  size_t i = std::clamp<size_t>(cursor_, 1, n);
  while (i > 1 && samples_[i - 1].distance > d) --i;
  while (i < n && samples_[i].distance <= d) ++i;
  cursor_ = i;
  if (i == n) return points_.back();
  const Sample& b = samples_[i];
  const Sample& a = samples_[i - 1];
  const float span = b.distance - a.distance;
  const float k = span > 0.0f ? (d - a.distance) / span : 0.0f;
  return a.at * (1.0f - k) + b.at * k;
}

}  // namespace engine
