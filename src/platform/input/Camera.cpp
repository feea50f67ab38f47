#include "platform/input/Camera.h"

#include "platform/scene/Transform.h"

namespace engine {

namespace {
// World units per pixel; a degenerate screen maps everything to the camera's centre.
float UnitsPerPixel(const Camera& cam) {
  return cam.screenSize.y > 0 ? 2.0f * cam.orthographicSize / cam.screenSize.y : 0.0f;
}
}  // namespace

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 px) const {
  const glm::vec3 eye = transform().position();
  const float u = UnitsPerPixel(*this);
  return {eye.x + (px.x - screenSize.x * 0.5f) * u, eye.y - (px.y - screenSize.y * 0.5f) * u, 0.0f};
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec3 eye = transform().position();
  const float u = UnitsPerPixel(*this);
  if (u == 0.0f) return screenSize * 0.5f;
  return {screenSize.x * 0.5f + (world.x - eye.x) / u, screenSize.y * 0.5f - (world.y - eye.y) / u};
}

}  // namespace engine
