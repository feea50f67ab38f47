#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

#include <glm/glm.hpp>

namespace engine {

// An orthographic 2D camera looking down -z at its object's x, y. Screen pixels have their
// origin at the top left and y going down, like window pixels; world y goes up.
class Camera : public Component {
 public:
  static constexpr glm::vec2 kDesignScreen{720.0f, 1280.0f};  // portrait phone, in pixels

  float orthographicSize = 5.0f;          // half the view height, in world units
  unsigned cullingMask = Layers::Everything;  // layers it draws and ray casts see
  unsigned eventMask = Layers::Everything;    // layers touch hit-testing reaches (interface camera)
  float depth = 0;                          // larger draws later, on top
  glm::vec2 screenSize = kDesignScreen;     // pixels of the view it fills

  float aspect() const { return screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f; }
  // World units the view spans (width, height).
  glm::vec2 viewSize() const { return {2.0f * orthographicSize * aspect(), 2.0f * orthographicSize}; }
  // World point under a pixel, on the plane z = 0.
  glm::vec3 ScreenToWorldPoint(glm::vec2 px) const;
  // Pixel of a world point (its z is ignored).
  glm::vec2 WorldToScreenPoint(glm::vec3 world) const;
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & Layers::Mask(layer)) != 0; }

  // Enabled cameras list themselves, so finding them never scans the scene.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
