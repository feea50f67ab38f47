/*
 * Finds the front-most collider under a world point or camera pixel. The physics system supplies
 * candidates near the point, each gets the exact test, and one pass keeps the best by drawing
 * order.
 */
#include "platform/physics/Physics2D.h"

#include "platform/input/Camera.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/Scene.h"

#if __has_include("platform/render/Renderer.h")
#include "platform/render/Renderer.h"
#define TENFOLD_HAS_RENDERER 1
#endif

namespace engine {

int Physics2D::SortingOrderOf(const Collider2D& c) {
#ifdef TENFOLD_HAS_RENDERER
  if (const Renderer* r = c.gameObject().GetComponent<Renderer>()) return r->sortingOrder;
#endif
  return 0;
}

Collider2D* Physics2D::OverlapPoint(Scene& scene, glm::vec2 p, unsigned layerMask) {
  PhysicsSystem* physics = scene.GetSystem<PhysicsSystem>();
  if (!physics) return nullptr;
  Collider2D* best = nullptr;
  int bestOrder = 0;
  float bestZ = 0;
  for (Collider2D* c : physics->Near(p, layerMask)) {
    // Near only filters by layer and reach; clip and the exact shape are tested here.
    if (!c->participates() || !c->OverlapPoint(p)) continue;
    const int order = SortingOrderOf(*c);
    const float z = c->transform().position().z;
    // At equal order, z -1 beats z 0; at equal z too, the higher serial wins, so the result
    // doesn't depend on candidate order.
    const bool front = !best || order > bestOrder ||
                       (order == bestOrder && (z < bestZ || (z == bestZ && c->serial() > best->serial())));
    if (front) {
      best = c;
      bestOrder = order;
      bestZ = z;
    }
  }
  return best;
}

Collider2D* Physics2D::Raycast(Scene& scene, const Camera& camera, glm::vec2 screenPx, unsigned layerMask) {
  const glm::vec3 w = camera.ScreenToWorldPoint(screenPx);
  return OverlapPoint(scene, {w.x, w.y}, camera.cullingMask & layerMask);
}

}  // namespace engine
