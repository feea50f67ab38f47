#pragma once
#include "platform/anim/ClipSet.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Stand-in for a skeletal figure: it keeps the time of the clip playing on track 0 and reports
// its events and ends; drawing the bones is the front end's business.
//
// - SetAnimation restarts at time 0, also when that clip is already playing.
// - An event fires when the clip time reaches its time, again in every loop.
// - onComplete fires at the end of each loop of a looping clip; a clip played once fires it
//   once, then holds its last frame and currentAnimation() keeps its name.
// - An unknown clip name (or another track than 0) is ignored: the clip playing goes on and
//   SetAnimation returns false.
// - Callbacks may start another clip or destroy the object: nothing more of the old clip is
//   reported. A clip started during the animation pass first advances in the next one.
// - Advances only while the component is enabled and its object active; timeScale 0 holds it.
// - The clip set is not changed while one of its clips plays (it is shared as const).
class SkeletonAnimation : public Component {
 public:
  std::shared_ptr<const ClipSet> clips;
  float timeScale = 1.0f;
  std::function<void(const std::string& eventName)> onEvent;
  std::function<void(const std::string& clipName)> onComplete;

  bool SetAnimation(int track, std::string_view name, bool loop);
  const std::string& currentAnimation() const;
  float trackTime() const { return time_; }
  bool looping() const { return loop_; }
  bool IsComplete() const { return finished_; }

  void Awake() override;
  void OnDestroy() override;
  // Called by AnimationSystem once per frame, while the component is enabled and its object
  // active. Most frames only count time: that part is inline, the reports are not.
  bool advances(uint64_t pass) const { return advancing_ && startPass_ != pass; }
  // True when it reported (and so ran callbacks).
  bool Advance(float dt) {
    time_ += dt * std::max(timeScale, 0.0f);
    // Report's test in one: no event within reach and the end not reached.
    if (time_ + kEpsilon < stopAt_) return false;
    Report();
    return true;
  }

 private:
  static constexpr float kEpsilon = 1e-6f;
  bool Interrupted(uint64_t generation) const;
  void Report();
  // The first time at which Report has something to do: the next event or the end. A time that
  // is not a number leaves it to Report each frame.
  void AimAtEvent(const AnimationClip& clip) {
    const float event = nextEvent_ < clip.events.size() ? clip.events[nextEvent_].time : kNever;
    stopAt_ = event != event || clip.duration != clip.duration ? -kNever : std::min(event, clip.duration);
  }
  static constexpr float kNever = std::numeric_limits<float>::infinity();

  std::shared_ptr<const ClipSet> playing_;  // keeps clip_ alive if `clips` is swapped
  // A set swapped by a callback stays alive until the report that called it ends: the names
  // handed out are references into it.
  std::shared_ptr<const ClipSet> retired_;
  const AnimationClip* clip_ = nullptr;
  bool loop_ = false;
  bool finished_ = false;
  bool advancing_ = false;  // a clip is set and not finished
  bool reporting_ = false;
  float time_ = 0;
  size_t nextEvent_ = 0;
  // Of the clip playing, kept beside the time so that a frame without a report reads nothing else.
  float stopAt_ = kNever;
  uint64_t generation_ = 0;
  uint64_t startPass_ = 0;  // the animation pass it was started in, if any
};

}  // namespace engine
