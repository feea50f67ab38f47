#pragma once
#include <cstddef>

namespace engine {

class GameObject;
class Scene;

// The slots of a frame that belong to engine systems; see Scene::Step for the whole order.
enum class FramePhase { Input, Tweens, Animation, Physics };
inline constexpr size_t kFramePhases = static_cast<size_t>(FramePhase::Physics) + 1;

// An engine system stepped once per frame in its phase (tweens, animation, physics, input).
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void Step(Scene& scene, float dt) = 0;
  // Called at the end of the frame for every destroyed object, before its memory goes.
  virtual void OnObjectDestroyed(GameObject& obj) {}
};

}  // namespace engine
