#pragma once
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class TweenSystem;

// A checked handle to one tween, made by the factories of Tweens. Every call is safe on a
// handle whose tween has ended, was killed, or whose scene is gone: it does nothing (and
// IsActive() is false). Setters return the handle so they chain; set them in the frame the
// tween is made, since it first moves in the next tween pass.
class Tween {
 public:
  Tween() = default;

  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  // Seconds of game time before it starts; its start values are read when the delay is over.
  Tween SetDelay(float seconds);
  // count -1 loops forever (it never completes on its own).
  Tween SetLoops(int count, LoopType type = LoopType::Restart);
  // Once, at the very end, after all loops.
  Tween OnComplete(std::function<void()> fn);
  // Path tweens: index of each point of the course as it is passed, 0 being where the object
  // stood when the path started and k the k-th waypoint given.
  Tween OnWaypoint(std::function<void(int)> fn);
  // Path tweens: face a point this fraction of the length further on.
  Tween SetLookAt(float lookAhead);

  // Sequences: a tween appended or joined belongs to the sequence from then on and runs on its
  // clock (its own delay included; a forever loop counts as one loop).
  Tween Append(Tween t);
  Tween AppendInterval(float seconds);
  Tween AppendCallback(std::function<void()> fn);
  Tween Join(Tween t);  // starts together with the last appended one

  void Pause();
  void Play();
  // complete: jump to the end values and run the completion first.
  void Kill(bool complete = false);
  bool IsActive() const;
  bool IsPlaying() const;

  friend bool operator==(const Tween& a, const Tween& b) {
    return a.index_ == b.index_ && a.generation_ == b.generation_;
  }

 private:
  friend class TweenSystem;
  Tween(const std::shared_ptr<TweenSystem*>& system, uint32_t index, uint32_t generation)
      : alive_(system), system_(*system), index_(index), generation_(generation) {}
  // The system while it lives: asking the weak pointer whether it expired is a plain read,
  // where locking it would count up and down.
  TweenSystem* system() const { return alive_.expired() ? nullptr : system_; }

  std::weak_ptr<TweenSystem*> alive_;  // expires with the system
  TweenSystem* system_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
