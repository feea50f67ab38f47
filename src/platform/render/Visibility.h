#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectId.h"
#include "platform/scene/SceneSystem.h"

#include <vector>

namespace engine {

class Renderer;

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
  void OnObjectDestroyed(GameObject& obj) override;
  bool Seen(ObjectId id) const;

 private:
  struct Watched {
    ObjectId id;
    bool seen = false;
    // The object's renderers, found again when a component joined it (its tree version grew).
    uint64_t treeVersion = ~uint64_t{0};
    std::vector<const Renderer*> renderers;
  };
  std::vector<Watched> watched_;  // in the order they asked
  // The watched that were active at the last full look, in the same order: while no object's
  // activeInHierarchy flipped (Scene::hierarchyEpoch), the others are still inactive and unseen.
  std::vector<uint32_t> active_;
  uint64_t lookedAt_ = 0;  // the hierarchy epoch of that look; 0 looks again
  // Of those, the ones with renderers of their own, and the scene's object stamp when they were
  // sorted out: thirty open rows with nothing of their own to draw cost nothing while no
  // component is added anywhere.
  std::vector<uint32_t> drawing_;
  uint64_t stampAt_ = 0;
  void KeepDrawing(const Scene& scene);
  void LookAgain(Scene& scene, uint32_t i, std::vector<GameObject*>& becameVisible);
  std::vector<bool> watchedSlot_;  // by object slot: destroying what nobody watches costs nothing
  void Look(Scene& scene, Watched& w, GameObject& obj, std::vector<GameObject*>& becameVisible);
  void MakeViews(Scene& scene);
  bool viewsMade_ = false;
  struct View {
    unsigned mask;
    Rect area;
  };
  std::vector<View> views_;
  bool InView(const Renderer& r) const;
};

}  // namespace engine
