#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectId.h"
#include "platform/scene/SceneSystem.h"

#include <unordered_set>

namespace engine {

// Tells an object's components OnBecameVisible each time it comes into view: active with a shown
// renderer inside the view of a camera that draws its layer (any such renderer, when the scene
// has no camera). Leaving the view or being hidden arms it again. It runs last in the frame, so
// what a frame moved into view hears it that frame.
//
// Only watched objects are looked at: a component that wants the notification calls
// Watch(*this) in its Awake. Looking at every object each frame would cost more than the whole
// battle does.
class Visibility : public SceneSystem {
 public:
  static void Watch(Component& c);

  void Step(Scene& scene, float dt) override;
  void OnObjectDestroyed(GameObject& obj) override {
    seen_.erase(obj.id());
    watched_.erase(obj.id());
  }
  bool Seen(ObjectId id) const { return seen_.contains(id); }

 private:
  std::unordered_set<ObjectId> watched_;
  std::unordered_set<ObjectId> seen_;
};

}  // namespace engine
