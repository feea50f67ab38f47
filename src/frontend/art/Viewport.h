#pragma once
#include <glm/glm.hpp>

#include <algorithm>

namespace frontend {

// The 720 x 1280 design screen fitted into the window's drawable pixels, letterboxed: the largest
// 9:16 area centred in the output, black bars around it.
struct Viewport {
  static constexpr glm::vec2 kDesign{720.0f, 1280.0f};

  glm::vec2 output{kDesign};  // drawable pixels
  glm::vec2 offset{0.0f};     // top left of the design area, in output pixels
  float scale = 1.0f;         // output pixels per design pixel

  static Viewport Fit(glm::vec2 outputPx) {
    Viewport v;
    v.output = glm::max(outputPx, glm::vec2(1.0f));
    v.scale = std::min(v.output.x / kDesign.x, v.output.y / kDesign.y);
    v.offset = (v.output - kDesign * v.scale) * 0.5f;
    return v;
  }
  glm::vec2 ToOutput(glm::vec2 design) const { return offset + design * scale; }
  glm::vec2 ToDesign(glm::vec2 out) const { return (out - offset) / scale; }
  bool Contains(glm::vec2 design) const {
    return design.x >= 0 && design.y >= 0 && design.x < kDesign.x && design.y < kDesign.y;
  }
};

}  // namespace frontend
