#pragma once
#include "platform/scene/SceneSystem.h"

#include <cstdint>
#include <vector>

namespace engine {

class FrameAnimation;
class SkeletonAnimation;

// Advances skeletal and frame animations once per frame in FramePhase::Animation and so runs
// their event and completion callbacks. Animations sign in when they wake, and out when they are
// destroyed (at the end of a frame, never during the pass); one that wakes during the pass
// starts with the next one.
class AnimationSystem : public SceneSystem {
 public:
  void Register(SkeletonAnimation& a) { skeletons_.push_back(&a); }
  void Register(FrameAnimation& a) { frames_.push_back(&a); }
  void Unregister(const SkeletonAnimation& a);
  void Unregister(const FrameAnimation& a);

  void Step(Scene& scene, float dt) override;
  bool stepping() const { return stepping_; }
  // Number of the pass running (or last run).
  uint64_t pass() const { return pass_; }

 private:
  std::vector<SkeletonAnimation*> skeletons_;
  std::vector<FrameAnimation*> frames_;
  bool stepping_ = false;
  uint64_t pass_ = 0;
};

}  // namespace engine
