#include "platform/render/Visibility.h"

#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace engine {

bool Visibility::InView(const Renderer& r) const {
  if (views_.empty()) return true;
  const int layer = r.gameObject().layer;
  if (layer < 0 || layer >= 32) return false;
  const Rect b = r.WorldBounds();
  for (const View& v : views_)
    if ((v.mask & Layers::Mask(layer)) && (v.area.Overlaps(b) || (b.width == 0 && b.height == 0 &&
                                                                  b.x >= v.area.x && b.x <= v.area.xMax() &&
                                                                  b.y >= v.area.y && b.y <= v.area.yMax())))
      return true;
  return false;
}

void Visibility::Watch(Component& c) {
  auto& list = c.scene().System<Visibility>(FramePhase::Physics).watched_;
  const ObjectId id = c.gameObject().id();
  if (std::none_of(list.begin(), list.end(), [id](const Watched& w) { return w.id == id; })) list.push_back({id});
}

void Visibility::OnObjectDestroyed(GameObject& obj) {
  std::erase_if(watched_, [id = obj.id()](const Watched& w) { return w.id == id; });
}

bool Visibility::Seen(ObjectId id) const {
  return std::any_of(watched_.begin(), watched_.end(), [id](const Watched& w) { return w.id == id && w.seen; });
}

void Visibility::Step(Scene& scene, float) {
  if (watched_.empty()) return;
  views_.clear();
  for (Camera* cam : Cameras::Enabled(scene)) {
    if (cam->gameObject().pendingDestroy()) continue;
    const glm::vec3 eye = cam->transform().position();
    const glm::vec2 size = cam->viewSize();
    views_.push_back({cam->cullingMask, {eye.x - size.x / 2, eye.y - size.y / 2, size.x, size.y}});
  }
  std::vector<GameObject*> becameVisible;
  for (Watched& w : watched_) {
    GameObject* obj = scene.Resolve(w.id);
    if (!obj || obj->pendingDestroy()) continue;
    bool now = false;
    if (obj->activeInHierarchy()) {
      if (w.treeVersion != obj->transform().treeVersion()) {
        w.treeVersion = obj->transform().treeVersion();
        w.renderers.clear();
        for (auto& c : obj->components())
          if (auto* r = dynamic_cast<const Renderer*>(c.get())) w.renderers.push_back(r);
      }
      now = std::any_of(w.renderers.begin(), w.renderers.end(),
                        [this](const Renderer* r) { return r->Drawn() && InView(*r); });
    }
    if (now && !w.seen) becameVisible.push_back(obj);
    w.seen = now;
  }
  // Tell after the pass: a handler may spawn, hide or destroy objects.
  for (GameObject* obj : becameVisible) {
    const ObjectId id = obj->id();
    if (!scene.Resolve(id)) continue;
    const size_t n = obj->components().size();  // only ever appended: what a handler adds is not told
    for (size_t i = 0; i < n; ++i) {
      if (!scene.Resolve(id) || obj->pendingDestroy()) break;
      if (Component* c = obj->components()[i].get(); c->isActiveAndEnabled()) c->OnBecameVisible();
    }
  }
}

}  // namespace engine
