#pragma once
#include "platform/render/Renderer.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

// A sprite by name from the game's art, drawn `size` world units large at scale 1.
class SpriteRenderer : public Renderer {
 public:
  std::string sprite;
  glm::vec2 size{1, 1};
  // Where the object's origin sits in the sprite, 0..1 from its bottom left ({0.5, 0}: the feet).
  glm::vec2 pivot{0.5f, 0.5f};
  bool flipX = false;

  Rect LocalBounds() const override { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

}  // namespace engine
