/*
 * Rasterises shapes given as distance functions into an RGBA picture on the CPU. The static
 * builders return closures that can be nested; Fill samples them at pixel centres, turns distance
 * into edge coverage and passes the shaded colour to Blend, which composites it over what is
 * already there. Stroke is a Fill with an altered distance. Blend updates the float colours and
 * the packed bytes together, so the two buffers agree after each pixel.
 */
#include "frontend/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {
// Red goes to the highest byte and alpha to the lowest, so opaque red becomes 0xff0000ff. Clamping
// first keeps a channel from spilling into its neighbour.
uint32_t Pack(const Rgba& c) {
  auto b = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}
// A ramp one pixel wide centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }
}  // namespace

Rgba Hex(uint32_t rgb, float a) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}

// Sizes below 1 are raised to 1, so the buffers are never empty. The widening to size_t comes
// before the product, which keeps it from overflowing int.
Canvas::Canvas(int width, int height)
    : w_(std::max(width, 1)), h_(std::max(height, 1)), px_(size_t(w_) * h_, 0), fpx_(size_t(w_) * h_, Rgba{0, 0, 0, 0}) {}

Rgba Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
  return fpx_[size_t(y) * w_ + x];
}

// Source-over for straight colours. Dividing by the new alpha undoes the weighting: half-opaque
// white on an empty pixel stays white at alpha 0.5 instead of turning grey. There is no bounds
// check, so x and y must lie on the canvas, as Fill's loops ensure.
void Canvas::Blend(int x, int y, Rgba c, float coverage) {
  const float a = c.a * coverage;
  if (a <= 0) return;
  Rgba& d = fpx_[size_t(y) * w_ + x];
  const float out = a + d.a * (1 - a);
  if (out <= 0) return;
  d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
  d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
  d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
  d.a = out;
  px_[size_t(y) * w_ + x] = Pack(d);
}

void Canvas::Fill(const Sdf& shape, Rgba c) {
  Fill(shape, [c](glm::vec2) { return c; });
}

void Canvas::Fill(const Sdf& shape, const Shader& shade) {
  // Tiles far outside the shape are skipped on one sample at their centre. The margin is three
  // times the tile's reach, so shapes whose distance is only estimated (ellipses, wavy ground)
  // lose no pixel either.
  constexpr int kTile = 8;
  constexpr float kSkip = 3 * kTile * 0.7072f + 1;
  for (int ty = 0; ty < h_; ty += kTile)
    for (int tx = 0; tx < w_; tx += kTile) {
      // Tiles at the right and bottom border may be smaller, and the centre sample uses the cut
      // size.
      const int x1 = std::min(tx + kTile, w_), y1 = std::min(ty + kTile, h_);
      if (shape({(tx + x1) * 0.5f, (ty + y1) * 0.5f}) > kSkip) continue;
      for (int y = ty; y < y1; ++y)
        for (int x = tx; x < x1; ++x) {
          const glm::vec2 p{x + 0.5f, y + 0.5f};
          const float cov = Coverage(shape(p));
          if (cov > 0) Blend(x, y, shade(p), cov);
        }
    }
}

void Canvas::Stroke(const Sdf& shape, float width, Rgba c) {
  // Holding the shape by reference is fine here because Fill is done with the lambda before Stroke
  // returns.
  Fill([&shape, width](glm::vec2 p) { return std::fabs(shape(p)) - width / 2; }, c);
}

Canvas::Sdf Canvas::Circle(glm::vec2 c, float r) {
  return [c, r](glm::vec2 p) { return glm::length(p - c) - r; };
}

Canvas::Sdf Canvas::Ellipse(glm::vec2 c, glm::vec2 radii) {
  // The usual first-order estimate: good near the edge, which is all antialiasing needs.
  return [c, radii](glm::vec2 p) {
    const glm::vec2 q = p - c;
    const float k0 = glm::length(q / radii), k1 = glm::length(q / (radii * radii));
    // At the exact centre the estimate would divide by zero, so the depth to the nearer side is
    // returned instead.
    if (k1 == 0) return -std::min(radii.x, radii.y);
    return k0 * (k0 - 1) / k1;
  };
}

Canvas::Sdf Canvas::Box(glm::vec2 min, glm::vec2 max, float corner) {
  const glm::vec2 c = (min + max) / 2.0f, half = (max - min) / 2.0f;
  return [c, half, corner](glm::vec2 p) {
    // Measures from a box shrunk by the corner radius, then takes the radius off again, which
    // rounds the corners. For a box from 0 to 20 with corner 4, the point (20, 10) has q (4, -6)
    // and gives 4 + 0 - 4 = 0, right on the edge.
    const glm::vec2 q = glm::abs(p - c) - half + corner;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - corner;
  };
}

Canvas::Sdf Canvas::Polygon(std::vector<glm::vec2> v) {
  return [v = std::move(v)](glm::vec2 p) {
    // Fewer than three points enclose nothing, so the shape is reported as far away and nothing is
    // painted.
    if (v.size() < 3) return 1e9f;
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const glm::vec2 e = v[j] - v[i], w = p - v[i];
      const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      // The sign flips for each edge that a horizontal ray from p crosses, so an odd count means
      // inside. Points may therefore run in either direction round the outline.
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Canvas::Sdf Canvas::Capsule(glm::vec2 a, glm::vec2 b, float r) {
  return [a, b, r](glm::vec2 p) {
    const glm::vec2 pa = p - a, ba = b - a;
    // The lower bound lets both ends coincide, which gives a plain circle.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
  };
}

Canvas::Sdf Canvas::Star(glm::vec2 c, float outer, float inner, int points, float turn) {
  std::vector<glm::vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Subtracting a quarter turn makes the first outer point face up, since y grows downwards.
    const float a = turn + static_cast<float>(i) * 3.14159265f / points - 3.14159265f / 2;
    const float r = i % 2 ? inner : outer;
    v.push_back(c + glm::vec2{std::cos(a), std::sin(a)} * r);
  }
  return Polygon(std::move(v));
}

Canvas::Sdf Canvas::Union(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Canvas::Sdf Canvas::Subtract(Sdf a, Sdf cut) {
  // Negating the cut turns it inside out, and the larger distance keeps only what lies in both.
  return [a = std::move(a), cut = std::move(cut)](glm::vec2 p) { return std::max(a(p), -cut(p)); };
}

// The gradient follows the canvas height, not the shape's, so a small shape shows just a slice of
// it. The height is copied, so the shader does not refer back to the canvas.
Canvas::Shader Canvas::Vertical(Rgba top, Rgba bottom) const {
  const float h = static_cast<float>(h_);
  return [top, bottom, h](glm::vec2 p) {
    const float t = std::clamp(p.y / h, 0.0f, 1.0f);
    return Rgba{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                top.a + (bottom.a - top.a) * t};
  };
}

}  // namespace frontend
