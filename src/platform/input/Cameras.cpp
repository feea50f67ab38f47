#include "platform/input/Cameras.h"

#include "platform/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {
Camera* Tagged(Scene& scene, const char* tag) {
  for (GameObject* obj : scene.FindGameObjectsWithTag(tag))
    if (Camera* cam = obj->GetComponent<Camera>(); cam && cam->enabled()) return cam;
  return nullptr;
}
}  // namespace

Camera* Cameras::Main(Scene& scene) { return Tagged(scene, kMainTag); }

Camera* Cameras::Interface(Scene& scene) { return Tagged(scene, kInterfaceTag); }

std::vector<Camera*> Cameras::All(Scene& scene) {
  std::vector<Camera*> out;
  for (GameObject* obj : scene.AllObjects())
    if (!obj->pendingDestroy() && obj->activeInHierarchy())
      for (auto& c : obj->components())
        if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled()) out.push_back(cam);
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

void Cameras::SetScreenSize(Scene& scene, glm::vec2 px) {
  for (GameObject* obj : scene.AllObjects())
    for (auto& c : obj->components())
      if (auto* cam = dynamic_cast<Camera*>(c.get())) cam->screenSize = px;
}

}  // namespace engine
