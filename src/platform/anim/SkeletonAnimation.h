#pragma once
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipSet.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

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
// - Advances only while the component is enabled and its object active; a time scale of 0 holds it.
// - The clip set is not changed while one of its clips plays (it is shared as const).
class SkeletonAnimation : public Component, private ObjectWatcher {
 public:
  std::shared_ptr<const ClipSet> clips;
  std::function<void(const std::string& eventName)> onEvent;
  std::function<void(const std::string& clipName)> onComplete;

  bool SetAnimation(int track, std::string_view name, bool loop);
  const std::string& currentAnimation() const;
  float trackTime() const;
  bool looping() const { return loop_; }
  bool IsComplete() const { return finished_; }
  // How fast the clip's time runs; below 0 it holds as at 0.
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;
  static constexpr float kEpsilon = 1e-6f;
  static constexpr float kNever = std::numeric_limits<float>::infinity();
  // Whether the animation pass advances it now: a clip set and not finished, enabled, its
  // object active and not destroyed, and not started during the pass before the pass reached it.
  bool Runs() const;
  // Tells the system's lane whether it runs; after every change of what Runs() reads.
  void Regate();
  void ObjectStateChanged() override { Regate(); }
  bool Interrupted(uint64_t generation) const;
  // The clip time reached its next event or the end: reports them (and so runs callbacks).
  void Report();
  // The first time at which Report has something to do: the next event or the end. A time that
  // is not a number leaves it to Report each frame.
  void AimAtEvent(const AnimationClip& clip) {
    const float event = nextEvent_ < clip.events.size() ? clip.events[nextEvent_].time : kNever;
    stopAt() = event != event || clip.duration != clip.duration ? -kNever : std::min(event, clip.duration);
  }
  // The clock, its rate and its next stop live in the system's lanes while signed in (so the
  // pass advances them side by side), here before and after. A callback may move the lanes:
  // never keep these references across one.
  float& time();
  float& rate();
  float& stopAt();

  std::shared_ptr<const ClipSet> playing_;  // keeps clip_ alive if `clips` is swapped
  // A set swapped by a callback stays alive until the report that called it ends: the names
  // handed out are references into it.
  std::shared_ptr<const ClipSet> retired_;
  const AnimationClip* clip_ = nullptr;
  AnimationSystem* system_ = nullptr;  // signed in: from Awake to OnDestroy
  size_t lane_ = 0;
  float time_ = 0;
  float rate_ = 1.0f;  // timeScale, not below 0
  float stopAt_ = kNever;
  float timeScale_ = 1.0f;
  bool loop_ = false;
  bool finished_ = false;
  bool advancing_ = false;  // a clip is set and not finished
  bool reporting_ = false;
  size_t nextEvent_ = 0;
  uint64_t generation_ = 0;
  uint64_t startPass_ = 0;  // the animation pass it was started in, if any
};

inline float& SkeletonAnimation::time() { return system_ ? system_->lanes_.time[lane_] : time_; }
inline float& SkeletonAnimation::rate() { return system_ ? system_->lanes_.rate[lane_] : rate_; }
inline float& SkeletonAnimation::stopAt() { return system_ ? system_->lanes_.stopAt[lane_] : stopAt_; }
inline float SkeletonAnimation::trackTime() const { return system_ ? system_->lanes_.time[lane_] : time_; }

inline bool SkeletonAnimation::Runs() const {
  const GameObject& o = gameObject();
  return advancing_ && enabled() && o.activeInHierarchy() && !o.pendingDestroy() &&
         !(startPass_ == system_->pass_ && system_->Ahead(lane_));
}

inline void SkeletonAnimation::Regate() {
  if (system_) system_->lanes_.open[lane_] = Runs() ? ~0u : 0u;
}

}  // namespace engine
