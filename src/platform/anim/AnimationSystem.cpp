#include "platform/anim/AnimationSystem.h"

#include "platform/anim/FrameAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// isActiveAndEnabled() less what a signed-in animation always is: woken and not destroyed (it
// signs out in OnDestroy), with an object.
bool Steps(const FrameAnimation& a) {
  const GameObject& o = a.gameObject();
  return a.enabled() && o.activeInHierarchy() && !o.pendingDestroy();
}

// Four lanes. The operations are the scalar ones lane by lane (IEEE single, same order), so a
// clock ends on the same bits either way.
using Floats = float __attribute__((vector_size(16)));
using Masks = int32_t __attribute__((vector_size(16)));
constexpr size_t kWidth = 4;
constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr Masks kFirstLanes[4] = {{0, 0, 0, 0}, {-1, 0, 0, 0}, {-1, -1, 0, 0}, {-1, -1, -1, 0}};

template <class V, class T>
V Load(const T* at) {
  V v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

// The same bits as another type (the browser's library has no std::bit_cast).
template <class To, class From>
To As(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

bool Any(Masks m) {
#if defined(__SSE2__)
  return _mm_movemask_ps(As<__m128>(m)) != 0;
#else
  return (m[0] | m[1] | m[2] | m[3]) != 0;
#endif
}

}  // namespace

void AnimationSystem::Register(SkeletonAnimation& a) {
  a.system_ = this;
  a.lane_ = skeletons_.size();
  skeletons_.push_back(&a);
  if (lanes_.time.size() < skeletons_.size()) {
    // Closed lanes hold a clock that never falls due.
    const size_t lanes = lanes_.time.size() + kWidth;
    lanes_.time.resize(lanes, 0.0f);
    lanes_.rate.resize(lanes, 0.0f);
    lanes_.stopAt.resize(lanes, kNever);
    lanes_.open.resize(lanes, 0);
  }
  lanes_.time[a.lane_] = a.time_;
  lanes_.rate[a.lane_] = a.rate_;
  lanes_.stopAt[a.lane_] = a.stopAt_;
  a.Regate();
}

void AnimationSystem::Unregister(SkeletonAnimation& a) {
  if (a.system_ != this) return;
  Lanes& l = lanes_;
  const size_t lane = a.lane_;
  a.time_ = l.time[lane];
  a.rate_ = l.rate[lane];
  a.stopAt_ = l.stopAt[lane];
  a.system_ = nullptr;
  // In order: the skeletons after it report in the same order as before. The lanes keep their
  // number: the last one is closed.
  const size_t last = skeletons_.size() - 1;
  for (size_t i = lane; i < last; ++i) {
    skeletons_[i] = skeletons_[i + 1];
    skeletons_[i]->lane_ = i;
    l.time[i] = l.time[i + 1];
    l.rate[i] = l.rate[i + 1];
    l.stopAt[i] = l.stopAt[i + 1];
    l.open[i] = l.open[i + 1];
  }
  skeletons_.pop_back();
  l.time[last] = 0.0f;
  l.rate[last] = 0.0f;
  l.stopAt[last] = kNever;
  l.open[last] = 0;
}

void AnimationSystem::Unregister(const FrameAnimation& a) { std::erase(frames_, &a); }

void AnimationSystem::Step(Scene&, float dt) {
  ++pass_;
  stepping_ = true;
  const size_t n = skeletons_.size();  // what signs in during the pass waits for the next
  cursor_ = 0;
  end_ = n;
  struct Reset {
    AnimationSystem& s;
    ~Reset() {
      s.stepping_ = false;
      for (size_t lane : s.heldBack_) s.skeletons_[lane]->Regate();
      s.heldBack_.clear();
    }
  } reset{*this};
  const Floats step = Floats{} + dt;
  const Floats epsilon = Floats{} + SkeletonAnimation::kEpsilon;
  // Held in hand, and read again only after reports (their callbacks may move the lanes).
  const uint32_t* open = lanes_.open.data();
  float* time = lanes_.time.data();
  const float* rate = lanes_.rate.data();
  const float* stopAt = lanes_.stopAt.data();
  for (size_t first = 0; first < n; first += kWidth) {
    Masks gate = Load<Masks>(open + first);
    // Lanes past the last are closed, unless a callback signed a figure in there.
    if (n - first < kWidth && skeletons_.size() > n) gate &= kFirstLanes[n - first];
    if (!Any(gate)) continue;
    const Floats before = Load<Floats>(time + first);
    const Floats next = before + step * Load<Floats>(rate + first);
    // Not below the stop, a NaN included: the report decides.
    if (Any(~(next + epsilon < Load<Floats>(stopAt + first)) & gate)) {
      AdvanceOneByOne(first, std::min(first + kWidth, n), dt);
      open = lanes_.open.data();
      time = lanes_.time.data();
      rate = lanes_.rate.data();
      stopAt = lanes_.stopAt.data();
      continue;
    }
    const Masks kept = (As<Masks>(next) & gate) | (As<Masks>(before) & ~gate);
    std::memcpy(time + first, &kept, sizeof kept);
  }
  cursor_ = n;
  // Indexed: callbacks may add animations.
  for (size_t i = 0, count = frames_.size(); i < count; ++i)
    if (FrameAnimation* a = frames_[i]; Steps(*a)) a->Advance(dt, pass_);
}

void AnimationSystem::AdvanceOneByOne(size_t begin, size_t end, float dt) {
  for (size_t i = begin; i < end; ++i) {
    if (!lanes_.open[i]) continue;
    // Through the vectors each time: a report's callbacks may sign figures in.
    lanes_.time[i] += dt * lanes_.rate[i];
    if (lanes_.time[i] + SkeletonAnimation::kEpsilon < lanes_.stopAt[i]) continue;
    cursor_ = i;
    skeletons_[i]->Report();
  }
}

}  // namespace engine
