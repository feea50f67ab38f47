#include "platform/render/Visibility.h"

#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

#include <vector>

namespace engine {

namespace {

struct View {
  unsigned mask;
  Rect area;
};

bool InView(const Renderer& r, const std::vector<View>& views) {
  if (views.empty()) return true;
  const int layer = r.gameObject().layer;
  if (layer < 0 || layer >= 32) return false;
  const Rect b = r.WorldBounds();
  for (const View& v : views)
    if ((v.mask & Layers::Mask(layer)) && (v.area.Overlaps(b) || (b.width == 0 && b.height == 0 &&
                                                                  b.x >= v.area.x && b.x <= v.area.xMax() &&
                                                                  b.y >= v.area.y && b.y <= v.area.yMax())))
      return true;
  return false;
}

}  // namespace

void Visibility::Watch(Component& c) {
  c.scene().System<Visibility>(FramePhase::Physics).watched_.insert(c.gameObject().id());
}

void Visibility::Step(Scene& scene, float) {
  if (watched_.empty()) return;
  std::vector<View> views;
  for (Camera* cam : Cameras::All(scene)) {
    const glm::vec3 eye = cam->transform().position();
    const glm::vec2 size = cam->viewSize();
    views.push_back({cam->cullingMask, {eye.x - size.x / 2, eye.y - size.y / 2, size.x, size.y}});
  }
  std::vector<GameObject*> becameVisible;
  for (auto it = watched_.begin(); it != watched_.end(); ++it) {
    GameObject* obj = scene.Resolve(*it);
    if (!obj || obj->pendingDestroy()) continue;
    bool now = false;
    if (obj->activeInHierarchy())
      for (auto& c : obj->components())
        if (auto* r = dynamic_cast<const Renderer*>(c.get()); r && r->Drawn() && InView(*r, views)) {
          now = true;
          break;
        }
    if (!now) {
      seen_.erase(obj->id());
    } else if (seen_.insert(obj->id()).second) {
      becameVisible.push_back(obj);
    }
  }
  // Tell after the pass: a handler may spawn, hide or destroy objects.
  for (GameObject* obj : becameVisible) {
    const ObjectId id = obj->id();
    if (!scene.Resolve(id)) continue;
    std::vector<Component*> comps;
    for (auto& c : obj->components()) comps.push_back(c.get());
    for (Component* c : comps) {
      if (!scene.Resolve(id) || obj->pendingDestroy()) break;
      if (c->isActiveAndEnabled()) c->OnBecameVisible();
    }
  }
}

}  // namespace engine
