#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectId.h"
#include "platform/scene/SceneSystem.h"

#include <unordered_set>

namespace engine {

// Tells an object's components OnBecameVisible each time it comes into view: active with a shown
// renderer inside the view of a camera that draws its layer (any such renderer, when the scene
// has no camera). Leaving the view or being hidden arms it again. Renderers start it by
// themselves; it runs last in the frame, so what a frame moved into view hears it that frame.
class Visibility : public SceneSystem {
 public:
  void Step(Scene& scene, float dt) override;
  void OnObjectDestroyed(GameObject& obj) override { seen_.erase(obj.id()); }
  bool Seen(ObjectId id) const { return seen_.contains(id); }

 private:
  std::unordered_set<ObjectId> seen_;
};

}  // namespace engine
