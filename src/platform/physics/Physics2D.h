#pragma once
#include "platform/scene/Layers.h"

#include <glm/glm.hpp>

namespace engine {

class Camera;
class Collider2D;
class Scene;

// Point queries against the scene's colliders (triggers included). The front-most hit wins, as
// it is drawn: the highest sortingOrder of the object's renderer (0 without one), then the
// nearer (smaller) world z, then the newest collider.
struct Physics2D {
  // The collider under a pixel of the camera, among active colliders whose object's layer is in
  // both the camera's cullingMask and layerMask; nullptr when there is none.
  static Collider2D* Raycast(Scene& scene, const Camera& camera, glm::vec2 screenPx,
                             unsigned layerMask = Layers::Everything);
  static Collider2D* OverlapPoint(Scene& scene, glm::vec2 worldPoint, unsigned layerMask = Layers::Everything);
  // The drawing order the front-most rule uses for an object.
  static int SortingOrderOf(const Collider2D& c);
};

}  // namespace engine
