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

// The active watched that have renderers of their own, in the same order; the others can only
// get one with a new component, which moves the scene's object stamp.
void Visibility::KeepDrawing(const Scene& scene) {
  stampAt_ = scene.objectStamp();
  drawing_.clear();
  for (uint32_t i : active_)
    if (!watched_[i].renderers.empty()) drawing_.push_back(i);
}

void Visibility::Watch(Component& c) {
  Visibility& self = c.scene().System<Visibility>(FramePhase::Physics);
  auto& list = self.watched_;
  const ObjectId id = c.gameObject().id();
  // By slot: a list opened for the first time watches thirty rows in one frame.
  if (id.index < self.watchedSlot_.size() && self.watchedSlot_[id.index]) return;
  list.push_back({id, false, ~uint64_t{0}, {}});
  if (id.index >= self.watchedSlot_.size()) self.watchedSlot_.resize(id.index + 1, false);
  self.watchedSlot_[id.index] = true;
  self.lookedAt_ = 0;
}

void Visibility::OnObjectDestroyed(GameObject& obj) {
  const ObjectId id = obj.id();
  if (id.index >= watchedSlot_.size() || !watchedSlot_[id.index]) return;
  watchedSlot_[id.index] = false;
  std::erase_if(watched_, [id](const Watched& w) { return w.id == id; });
  lookedAt_ = 0;
}

bool Visibility::Seen(ObjectId id) const {
  return std::any_of(watched_.begin(), watched_.end(), [id](const Watched& w) { return w.id == id && w.seen; });
}

// Only when some renderer asks: most frames have nothing watched on screen to ask about.
void Visibility::MakeViews(Scene& scene) {
  viewsMade_ = true;
  views_.clear();
  for (Camera* cam : Cameras::Enabled(scene)) {
    if (cam->gameObject().pendingDestroy()) continue;
    const glm::vec3 eye = cam->transform().position();
    const glm::vec2 size = cam->viewSize();
    views_.push_back({cam->cullingMask, {eye.x - size.x / 2, eye.y - size.y / 2, size.x, size.y}});
  }
}

void Visibility::Look(Scene& scene, Watched& w, GameObject& obj, std::vector<GameObject*>& becameVisible) {
  bool now = false;
  if (obj.activeInHierarchy()) {
    if (w.treeVersion != obj.transform().treeVersion()) {
      w.treeVersion = obj.transform().treeVersion();
      w.renderers.clear();
      for (auto& c : obj.components())
        if (auto* r = dynamic_cast<const Renderer*>(c.get())) w.renderers.push_back(r);
    }
    for (const Renderer* r : w.renderers)
      if (r->Drawn()) {
        if (!viewsMade_) MakeViews(scene);
        if (InView(*r)) {
          now = true;
          break;
        }
      }
  }
  if (now && !w.seen) becameVisible.push_back(&obj);
  w.seen = now;
}

void Visibility::LookAgain(Scene& scene, uint32_t i, std::vector<GameObject*>& becameVisible) {
  Watched& w = watched_[i];
  GameObject* obj = scene.Resolve(w.id);
  if (!obj || obj->pendingDestroy()) return;
  if (w.renderers.empty() && w.treeVersion == obj->transform().treeVersion()) {
    w.seen = false;  // still nothing of its own to draw
    return;
  }
  Look(scene, w, *obj, becameVisible);
}

void Visibility::Step(Scene& scene, float) {
  if (watched_.empty()) return;
  viewsMade_ = false;
  std::vector<GameObject*> becameVisible;
  if (lookedAt_ != scene.hierarchyEpoch()) {
    lookedAt_ = scene.hierarchyEpoch();
    active_.clear();
    for (size_t i = 0; i < watched_.size(); ++i) {
      Watched& w = watched_[i];
      GameObject* obj = scene.Resolve(w.id);
      if (!obj || obj->pendingDestroy()) continue;
      if (obj->activeInHierarchy()) active_.push_back(static_cast<uint32_t>(i));
      Look(scene, w, *obj, becameVisible);
    }
    KeepDrawing(scene);
  } else if (stampAt_ != scene.objectStamp()) {
    for (uint32_t i : active_) LookAgain(scene, i, becameVisible);
    KeepDrawing(scene);
  } else {
    // No component joined any object: the bare ones still have nothing to draw.
    for (uint32_t i : drawing_) LookAgain(scene, i, becameVisible);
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
