/*
 * Turns elapsed clip time into event and completion callbacks. The animation system moves the
 * clock in its lane and calls Report once the clock reaches the stop set by AimAtEvent. Starting,
 * finishing, enabling and disabling all go through Regate, which opens or closes that lane.
 */
#include "platform/anim/SkeletonAnimation.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {
const std::string kNone;
}  // namespace

void SkeletonAnimation::Awake() {
  gameObject().AddWatcher(*this);
  scene().System<AnimationSystem>(FramePhase::Animation).Register(*this);
}
void SkeletonAnimation::OnEnable() { Regate(); }
void SkeletonAnimation::OnDisable() { Regate(); }
void SkeletonAnimation::OnDestroy() {
  gameObject().RemoveWatcher(*this);
  if (system_) system_->Unregister(*this);
}


void SkeletonAnimation::SetTimeScale(float scale) {
  timeScale_ = scale;
  // Clamped for the clock only; timeScale() still returns the negative value.
  rate() = std::max(scale, 0.0f);
}


bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  if (track != 0 || !clips) return false;
  const AnimationClip* clip = clips->Find(name);
  if (!clip) return false;
  // Only the first swap within a report is kept, as that set owns the names being handed out.
  if (reporting_ && !retired_) retired_ = std::move(playing_);
  playing_ = clips;
  clip_ = clip;
  loop_ = loop;
  finished_ = false;
  advancing_ = true;
  time() = 0;
  nextEvent_ = 0;
  AimAtEvent(*clip);
  ++generation_;
  const AnimationSystem* sys = system_ ? system_ : scene().GetSystem<AnimationSystem>();
  startPass_ = sys && sys->stepping() ? sys->pass() : 0;
  if (system_) {
    // A lane the pass has yet to reach stays closed until the pass ends; one at or behind the
    // cursor can open at once, as it is not visited again.
    if (startPass_ && system_->Ahead(lane_)) system_->heldBack_.push_back(lane_);
    Regate();
  }
  return true;
}

const std::string& SkeletonAnimation::currentAnimation() const { return clip_ ? clip_->name : kNone; }

bool SkeletonAnimation::Interrupted(uint64_t generation) const {
  return generation != generation_ || gameObject().pendingDestroy() || !isActiveAndEnabled();
}

void SkeletonAnimation::Report() {
  const uint64_t generation = generation_;
  reporting_ = true;
  struct Done {
    SkeletonAnimation& a;
    ~Done() {
      a.reporting_ = false;
      a.retired_.reset();
    }
  } done{*this};
  // Only SetAnimation changes the time besides this, and a callback that calls it ends the report.
  float time = this->time();
  for (;;) {
    const AnimationClip& clip = *clip_;
    const float reach = std::min(time, clip.duration) + kEpsilon;
    while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= reach) {
      const std::string& name = clip.events[nextEvent_++].name;
      // Index and stop move on before the callback, so a SetAnimation inside it is not overwritten
      // afterwards.
      AimAtEvent(clip);
      if (onEvent) onEvent(name);
      if (Interrupted(generation)) return;
    }
    if (time + kEpsilon < clip.duration) return;
    if (!loop_) {
      this->time() = clip.duration;
      finished_ = true;
      // The lane closes before onComplete runs, so a callback that starts the next clip can open
      // it again.
      advancing_ = false;
      Regate();
      if (onComplete) onComplete(clip.name);
      return;
    }
    // A clip of no length completes once a frame instead of without end.
    time = clip.duration > 0 ? std::max(time - clip.duration, 0.0f) : 0.0f;
    this->time() = time;
    nextEvent_ = 0;
    AimAtEvent(clip);
    if (onComplete) onComplete(clip.name);
    if (Interrupted(generation) || clip.duration <= 0) return;
  }
}

}  // namespace engine
