#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace frontend {

// Straight (not premultiplied) colour, 0..1 per channel.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
  Rgba Lighter(float t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
  Rgba Darker(float t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
  Rgba WithAlpha(float na) const { return {r, g, b, na}; }
};
Rgba Hex(uint32_t rgb, float a = 1);  // 0xrrggbb

// A small RGBA picture painted in code, then turned into a texture. Shapes are given as signed
// distance functions (negative inside, in pixels) so every edge comes out antialiased.
// Coordinates are pixels from the top left, y down.
class Canvas {
 public:
  using Sdf = std::function<float(glm::vec2)>;
  using Shader = std::function<Rgba(glm::vec2)>;

  Canvas(int width, int height);
  int width() const { return w_; }
  int height() const { return h_; }
  // RGBA8888 bytes, row by row.
  const std::vector<uint32_t>& pixels() const { return px_; }
  Rgba At(int x, int y) const;

  void Fill(const Sdf& shape, Rgba c);
  void Fill(const Sdf& shape, const Shader& shade);
  // The outline of a shape, `width` pixels wide, centred on its edge.
  void Stroke(const Sdf& shape, float width, Rgba c);

  // Shapes.
  static Sdf Circle(glm::vec2 c, float r);
  static Sdf Ellipse(glm::vec2 c, glm::vec2 radii);
  static Sdf Box(glm::vec2 min, glm::vec2 max, float corner = 0);
  static Sdf Polygon(std::vector<glm::vec2> points);
  static Sdf Capsule(glm::vec2 a, glm::vec2 b, float r);
  static Sdf Star(glm::vec2 c, float outer, float inner, int points, float turn = 0);
  static Sdf Union(Sdf a, Sdf b);
  static Sdf Subtract(Sdf a, Sdf cut);
  // Vertical gradient from top to bottom of the canvas.
  Shader Vertical(Rgba top, Rgba bottom) const;

 private:
  void Blend(int x, int y, Rgba c, float coverage);
  int w_, h_;
  std::vector<uint32_t> px_;
  std::vector<Rgba> fpx_;  // painting happens in float, bytes are made at the end of each fill
};

}  // namespace frontend
