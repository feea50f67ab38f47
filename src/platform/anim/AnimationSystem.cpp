#include "platform/anim/AnimationSystem.h"

#include "platform/anim/FrameAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

// isActiveAndEnabled() less what a signed-in animation always is: woken and not destroyed (it
// signs out in OnDestroy), with an object.
template <class T>
bool Steps(const T& a) {
  const GameObject& o = a.gameObject();
  return a.enabled() && o.activeInHierarchy() && !o.pendingDestroy();
}


}  // namespace

void AnimationSystem::Step(Scene&, float dt) {
  ++pass_;
  stepping_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{stepping_};
  // Indexed: callbacks may add animations (only a report calls one, so only it moves the list).
  const uint64_t pass = pass_;
  SkeletonAnimation* const* skeletons = skeletons_.data();
  for (size_t i = 0, n = skeletons_.size(); i < n; ++i)
    if (SkeletonAnimation* a = skeletons[i]; a->advances(pass) && Steps(*a) && a->Advance(dt))
      skeletons = skeletons_.data();
  for (size_t i = 0, n = frames_.size(); i < n; ++i)
    if (FrameAnimation* a = frames_[i]; Steps(*a)) a->Advance(dt, pass_);
}

void AnimationSystem::Unregister(const SkeletonAnimation& a) { std::erase(skeletons_, &a); }
void AnimationSystem::Unregister(const FrameAnimation& a) { std::erase(frames_, &a); }

}  // namespace engine
