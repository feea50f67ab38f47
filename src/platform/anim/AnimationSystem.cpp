#include "platform/anim/AnimationSystem.h"

#include "platform/anim/FrameAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
void StepAll(std::vector<T*>& list, float dt, uint64_t pass) {
  const size_t n = list.size();  // indexed: callbacks may add animations
  for (size_t i = 0; i < n; ++i) {
    T* a = list[i];
    if (a->isActiveAndEnabled() && !a->gameObject().pendingDestroy()) a->Advance(dt, pass);
  }
}

}  // namespace

void AnimationSystem::Step(Scene&, float dt) {
  ++pass_;
  stepping_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{stepping_};
  StepAll(skeletons_, dt, pass_);
  StepAll(frames_, dt, pass_);
}

void AnimationSystem::Unregister(const SkeletonAnimation& a) { std::erase(skeletons_, &a); }
void AnimationSystem::Unregister(const FrameAnimation& a) { std::erase(frames_, &a); }

}  // namespace engine
