/*
 * Steps through sprite names by accumulated time and reports the events of each frame shown. Play
 * resets the state and shows frame 0, while its events wait for the first Advance. A generation
 * number raised by Play lets a running Advance notice that a callback restarted the animation.
 */
#include "platform/anim/FrameAnimation.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

namespace {
const std::string kNone;
}  // namespace

void FrameAnimation::Awake() {
  scene().System<AnimationSystem>(FramePhase::Animation).Register(*this);
  if (playOnAwake) Play();
}

void FrameAnimation::OnDestroy() {
  if (auto* sys = scene().GetSystem<AnimationSystem>()) sys->Unregister(*this);
}

void FrameAnimation::Play() {
  frame_ = 0;
  time_ = 0;
  entered_ = false;
  playing_ = !frames.empty() && fps > 0;
  ++generation_;
  const AnimationSystem* sys = scene().GetSystem<AnimationSystem>();
  // A running pass has a number of at least 1, so 0 means started outside a pass and Advance skips
  // nothing.
  startPass_ = sys && sys->stepping() ? sys->pass() : 0;
  Show();
}

const std::string& FrameAnimation::currentSprite() const {
  return frame_ >= 0 && frame_ < static_cast<int>(frames.size()) ? frames[frame_] : kNone;
}

void FrameAnimation::Show() {
  if (frames.empty()) return;
  if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) sprite->sprite = currentSprite();
}

bool FrameAnimation::Report(int frame, uint64_t generation) {
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].frameIndex != frame) continue;
    // Copied, since the callback may change the events list.
    const std::string name = events[i].name;
    if (onFrameEvent) onFrameEvent(name);
    if (generation != generation_ || gameObject().pendingDestroy() || !isActiveAndEnabled()) return false;
  }
  return true;
}

void FrameAnimation::Advance(float dt, uint64_t pass) {
  if (!playing_ || startPass_ == pass) return;
  const uint64_t generation = generation_;
  if (!entered_) {
    entered_ = true;
    if (!Report(0, generation)) return;
  }
  time_ += dt;
  const float step = 1.0f / fps;
  const int count = static_cast<int>(frames.size());
  // At 10 fps a dt of 0.25 shows two frames and keeps 0.05 for the next call. Stop in a callback
  // ends the loop through playing_.
  while (playing_ && time_ + 1e-6f >= step) {
    time_ -= step;
    if (frame_ + 1 >= count) {
      // Reached only after the last frame has had its full time.
      if (!loop) {
        playing_ = false;
        return;
      }
      frame_ = 0;
    } else {
      ++frame_;
    }
    Show();
    if (!Report(frame_, generation)) return;
  }
}

}  // namespace engine
