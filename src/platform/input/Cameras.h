#pragma once
#include "platform/input/Camera.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Scene;

// Finding the scene's cameras by their tags.
struct Cameras {
  static constexpr const char* kMainTag = "MainCamera";
  static constexpr const char* kInterfaceTag = "UICamera";

  // The active camera of the battlefield, or nullptr.
  static Camera* Main(Scene& scene);
  // The active camera of the interface (buttons are hit-tested through it), or nullptr.
  static Camera* Interface(Scene& scene);
  // Every active camera, lowest depth first (the order to draw them in).
  static std::vector<Camera*> All(Scene& scene);
  // The same in the order they were enabled, with no list made; one pending destroy may be
  // among them. For readers that need no order and ask every frame.
  static const std::vector<Camera*>& Enabled(Scene& scene);
  // The window changed size: every camera now fills that many pixels.
  static void SetScreenSize(Scene& scene, glm::vec2 px);
};

}  // namespace engine
