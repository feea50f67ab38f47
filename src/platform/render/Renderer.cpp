/*
 * Places a renderer's local bounds in the world by its transform's position and scale.
 */
#include "platform/render/Renderer.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Renderer::WorldBounds() const {
  const Rect local = LocalBounds();
  const glm::vec3 p = transform().position();
  const glm::vec3 s = transform().lossyScale();
  const float x0 = p.x + local.x * s.x, x1 = p.x + local.xMax() * s.x;
  const float y0 = p.y + local.y * s.y, y1 = p.y + local.yMax() * s.y;
  // A negative scale swaps the edges: 0 to 2 at scale -1 becomes -2, width 2.
  return {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}


}  // namespace engine
