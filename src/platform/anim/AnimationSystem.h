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
// starts with the next one. Skeletons are advanced and report in the order they signed in.
class AnimationSystem : public SceneSystem {
 public:
  void Register(SkeletonAnimation& a);
  void Register(FrameAnimation& a) { frames_.push_back(&a); }
  void Unregister(SkeletonAnimation& a);
  void Unregister(const FrameAnimation& a);

  void Step(Scene& scene, float dt) override;
  bool stepping() const { return stepping_; }
  // Number of the pass running (or last run).
  uint64_t pass() const { return pass_; }

 private:
  friend class SkeletonAnimation;
  // The skeletons' clocks side by side, lane i for skeletons_[i], so that most of a pass is
  // four clocks a step: a skeleton's frame mostly only counts time. Padded with closed lanes to
  // a whole number of fours.
  struct Lanes {
    std::vector<float> time;
    std::vector<float> rate;
    std::vector<float> stopAt;   // the next event or the end: a report is due from there
    std::vector<uint32_t> open;  // all ones while SkeletonAnimation::Runs()
  };
  // As four lanes at a time would, one after the other, with the callbacks of each report in
  // between: what they change is seen by the lanes after.
  void AdvanceOneByOne(size_t begin, size_t end, float dt);

  std::vector<SkeletonAnimation*> skeletons_;
  Lanes lanes_;
  // A clip started during the pass on a figure the pass has yet to reach waits for the next one.
  bool Ahead(size_t lane) const { return stepping_ && lane > cursor_ && lane < end_; }
  std::vector<size_t> heldBack_;  // lanes held so: they open after the pass
  size_t cursor_ = 0;             // the lane the pass is at
  size_t end_ = 0;                // the lanes it visits
  std::vector<FrameAnimation*> frames_;
  bool stepping_ = false;
  uint64_t pass_ = 0;
};

}  // namespace engine
