#include "platform/input/Cameras.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"

#include <algorithm>

namespace engine {

namespace {

// The enabled cameras of a scene, in the order they were enabled. A camera is listed between
// its OnEnable and OnDisable, so a listed one is always live and active.
struct CameraList : SceneSystem {
  std::vector<Camera*> cameras;
  void Step(Scene&, float) override {}
};

CameraList& ListOf(Scene& scene) { return scene.System<CameraList>(FramePhase::Input); }

Camera* Tagged(Scene& scene, const char* tag) {
  for (Camera* cam : ListOf(scene).cameras)
    if (cam->gameObject().tag == tag && !cam->gameObject().pendingDestroy()) return cam;
  return nullptr;
}

}  // namespace

void Camera::OnEnable() { ListOf(scene()).cameras.push_back(this); }

void Camera::OnDisable() {
  auto& list = ListOf(scene()).cameras;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Camera* Cameras::Main(Scene& scene) { return Tagged(scene, kMainTag); }

Camera* Cameras::Interface(Scene& scene) { return Tagged(scene, kInterfaceTag); }

const std::vector<Camera*>& Cameras::Enabled(Scene& scene) { return ListOf(scene).cameras; }

std::vector<Camera*> Cameras::All(Scene& scene) {
  std::vector<Camera*> out;
  for (Camera* cam : ListOf(scene).cameras)
    if (!cam->gameObject().pendingDestroy()) out.push_back(cam);
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

void Cameras::SetScreenSize(Scene& scene, glm::vec2 px) {
  for (GameObject* obj : scene.AllObjects())
    for (auto& c : obj->components())
      if (auto* cam = dynamic_cast<Camera*>(c.get())) cam->screenSize = px;
}

}  // namespace engine
