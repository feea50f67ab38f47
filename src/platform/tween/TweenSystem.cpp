#include "platform/tween/TweenSystem.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Heading.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace {

// Float frame times add up with rounding: a tween of 1 s stepped ten times by 0.1 s ends on
// the tenth frame, not the eleventh.
constexpr double kTimeEpsilon = 1e-6;
constexpr float kDistanceEpsilon = 1e-5f;

struct Place {
  int loop = 0;
  double local = 0;  // seconds into that loop, in play order
  bool backward = false;
  float frac = 1.0f;  // of the loop, in play order
};

[[gnu::noinline]] Place Locate(const TweenSystem::Data& d, double time) {
  Place p;
  const double dur = d.duration;
  const double q = time / dur;
  if (q >= 0 && q < 1) {
    // Inside the first loop, the common case: floor(q) is 0, so local is time itself and its
    // fraction is q (the same values the general case below works out). Never taken for a
    // duration of 0: q is then infinite or not a number.
    p.local = time;
    p.frac = static_cast<float>(q);
    return p;
  }
  if (dur <= 0) {
    p.loop = d.finite() ? std::max(d.loops - 1, 0) : 0;
  } else {
    // std::floor, without the library call below 2^52, where a double converts to a whole
    // 64-bit number exactly.
    const double whole = q >= 0 && q < 0x1p52 ? static_cast<double>(static_cast<int64_t>(q)) : std::floor(q);
    if (d.finite() && whole >= d.loops) {
      p.loop = d.loops - 1;
      p.local = dur;
    } else {
      p.loop = static_cast<int>(std::min(whole, 2.0e9));
      p.local = std::clamp(time - whole * dur, 0.0, dur);
    }
    p.frac = static_cast<float>(p.local / dur);
  }
  p.backward = d.loopType == LoopType::Yoyo && (p.loop & 1);
  if (p.backward) p.frac = 1.0f - p.frac;
  return p;
}

// Locate's fraction alone, the common case inline.
inline float Fraction(const TweenSystem::Data& d, double time) {
  const double q = time / d.duration;
  if (q >= 0 && q < 1) return static_cast<float>(q);  // the first case of Locate
  return Locate(d, time).frac;
}

class BusyGuard {
 public:
  explicit BusyGuard(int& busy) : busy_(busy) { ++busy_; }
  ~BusyGuard() { --busy_; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  int& busy_;
};

float AlphaOf(GameObject& obj, float fallback) {
  Renderer* r = obj.GetComponent<Renderer>();
  return r ? r->color.a : fallback;
}
[[gnu::noinline]] void SetAlpha(GameObject& obj, float a) {
  if (Renderer* r = obj.GetComponent<Renderer>()) r->color.a = a;
}

[[gnu::noinline]] void Face(Transform& t, const TweenPath& path, float f, glm::vec3 pos) {
  const float ahead = std::max(path.lookAhead, 1e-4f);
  glm::vec3 dir = path.PointAhead(std::min(f + ahead, 1.0f)) - pos;
  if (glm::dot(dir, dir) < 1e-12f) dir = pos - path.PointAhead(std::max(f - ahead, 0.0f));
  if (std::abs(dir.x) < 1e-6f && std::abs(dir.y) < 1e-6f) return;
  const float parentZ = t.parent() ? t.parent()->worldRotationZ() : 0.0f;
  if (path.mode() == PathMode::TopDown2D) {
    t.SetLocalRotationZ(HeadingDegrees(dir.y, dir.x) - parentZ);
  } else {
    // Upright: turn round to face left, then tilt by the climb.
    const bool left = dir.x < 0;
    const float climb = HeadingDegrees(dir.y, std::abs(dir.x));
    t.SetLocalEulerAngles({t.localEulerAngles().x, left ? 180.0f : 0.0f, (left ? -climb : climb) - parentZ});
  }
}

// A path's object goes to fraction f (0..1) of its built course.
inline void WritePath(Transform& t, const TweenPath& path, float f) {
  const glm::vec3 pos = path.PointAt(f);
  if (t.parent()) {
    t.SetPosition(pos);
  } else {
    t.SetLocalPosition(pos);  // what SetPosition does without a parent, without the call
  }
  if (path.lookAhead >= 0) Face(t, path, f, pos);
}

}  // namespace

// The first block comes with the system: a scene made before its first frame pays for its
// fresh pages then, not in the frame of the first tween.
TweenSystem::TweenSystem() : self_(std::make_shared<TweenSystem*>(this)) { Grow(); }

TweenSystem::~TweenSystem() = default;

void TweenSystem::Grow() {
  blocks_.push_back(std::make_unique<Data[]>(kBlockSize));
  coldBlocks_.push_back(std::make_unique<Cold[]>(kBlockSize));
  callBlocks_.push_back(std::make_unique<Calls[]>(kBlockSize));
}

TweenSystem::Data& TweenSystem::Create(GameObject& owner, Kind kind, float duration) {
  scene_ = &owner.scene();
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    if ((size_ >> kBlockBits) == blocks_.size()) Grow();
    index = size_++;
  }
  Data& d = At(index);
  d.index = index;
  d.set(kAlive, true);
  d.kind = kind;
  d.duration = std::max(duration, 0.0f);
  d.owner = owner.id();
  if (kind == Kind::Sequence) ColdOf(d).sequence = std::make_unique<SequenceData>();
  owners_.Add(owner.id(), index);
  order_.push_back({&d, d.generation});  // a reused slot must not jump ahead of older tweens
  return d;
}

TweenSystem::Data* TweenSystem::Get(uint32_t index, uint32_t generation) {
  if (index >= size_) return nullptr;
  Data& d = At(index);
  return d.has(kAlive) && d.generation == generation ? &d : nullptr;
}

GameObject* TweenSystem::Owner(const Data& d) const { return scene_ ? scene_->Resolve(d.owner) : nullptr; }

void TweenSystem::SetDelay(Data& d, float seconds) {
  if (d.has(kStarted)) return;
  Cold& c = ColdOf(d);
  c.delay = std::max(seconds, 0.0f);
  d.set(kDelayed, c.delay != 0);
  d.set(kWaiting, c.waited < c.delay);
}

void TweenSystem::SetPath(Data& d, std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution) {
  std::unique_ptr<TweenPath>& path = ColdOf(d).path;
  if (spareCourses_.empty()) {
    path = std::make_unique<TweenPath>(std::move(waypoints), type, mode, resolution);
  } else {
    path = std::move(spareCourses_.back());
    spareCourses_.pop_back();
    path->Reset(std::move(waypoints), type, mode, resolution);
  }
  d.SetCourse(path.get());
}

void TweenSystem::Step(Scene& scene, float dt) {
  scene_ = &scene;
  {
    BusyGuard guard(busy_);
    // Neighbouring tweens mostly share their owner. No object is freed during the pass: a
    // destroy waits for the end of the frame, and one freed at once has had its tweens killed
    // first (OnObjectDestroyed), so the pass never asks for its owner again.
    LastOwner last;
    const size_t n = order_.size();  // what callbacks add waits for the next pass
    if (!freedSincePass_) {
      for (size_t k = 0; k < n; ++k) {
        const Listed e = order_[k];
        Data& d = *e.data;
        if (d.generation != e.generation) continue;  // freed since, and maybe made again
        if (!d.runs()) continue;
        Advance(d, last, dt);
      }
    } else {
      // Tweens were freed since the last pass: their entries go as the pass meets them, so that
      // no second walk reads every record.
      freedSincePass_ = false;
      size_t kept = 0;
      for (size_t k = 0; k < n; ++k) {
        const Listed e = order_[k];
        Data& d = *e.data;
        if (d.generation != e.generation) continue;
        order_[kept++] = e;  // by index: a callback's new tween may move the list
        if (!d.runs()) continue;
        Advance(d, last, dt);
      }
      order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(kept), order_.begin() + static_cast<std::ptrdiff_t>(n));
    }
  }
  if (busy_ == 0) FreeDead();
}

inline void TweenSystem::WriteValue(Data& d, float e) {
  if (const auto& update = ColdOf(d).onUpdate) update(Mix(d.from.x, d.to.x, e));
}

inline void TweenSystem::ApplyValue(Data& d, double time) { WriteValue(d, Eased(d, Fraction(d, time))); }

inline void TweenSystem::Advance(Data& d, LastOwner& last, float dt) {
  if (KeyOf(d.owner) != last.key) last = {KeyOf(d.owner), Owner(d)};
  GameObject* obj = last.object;
  if (!obj) {
    MarkDead(d);
    return;
  }
  if (obj->pendingDestroy()) return;
  if ((d.flags & (kWaiting | kStarted)) != kStarted) {
    const std::optional<float> left = Begin(d, *obj, dt);
    if (!left) return;
    dt = *left;
  }
  d.elapsed += dt;
  const bool done = d.finite() && d.elapsed + kTimeEpsilon >= d.total();
  const double time = done ? d.total() : d.elapsed;
  // The commonest tweens past Apply's dispatch.
  if (d.kind == Kind::Value) {
    ApplyValue(d, time);
  } else if (d.kind == Kind::Path) {
    ApplyPath(d, *obj, time);
  } else {
    Apply(d, *obj, time);
  }
  if (done && d.live()) Finish(d);
}

std::optional<float> TweenSystem::Begin(Data& d, GameObject& obj, float dt) {
  if (d.has(kWaiting)) {
    Cold& c = ColdOf(d);
    c.waited += dt;
    if (c.waited + kTimeEpsilon < c.delay) return std::nullopt;
    dt = std::max(c.waited - c.delay, 0.0f);
    c.waited = c.delay;
    d.set(kWaiting, false);
  }
  if (!d.has(kStarted)) {
    Start(d, obj);
    if (!d.live()) return std::nullopt;
  }
  return dt;
}

void TweenSystem::Start(Data& d, GameObject& obj) {
  d.set(kStarted, true);
  Transform& t = obj.transform();
  switch (d.kind) {
    case Kind::Move: d.from = t.position(); break;
    case Kind::LocalMove: d.from = t.localPosition(); break;
    case Kind::LocalAxis: d.from.x = t.localPosition()[d.axis]; break;
    case Kind::Scale: d.from = t.localScale(); break;
    case Kind::Rotate: d.from = t.localEulerAngles(); break;
    case Kind::Fade: d.from.x = AlphaOf(obj, d.to.x); break;
    case Kind::Path: ColdOf(d).path->Build(t.position()); break;
    case Kind::Sequence: LayOut(d); break;
    case Kind::Value: break;
  }
}

void TweenSystem::LayOut(Data& d) {
  using What = SequenceItem::What;
  double cursor = 0, lastStart = 0, length = 0;
  for (SequenceItem& item : ColdOf(d).sequence->items) {
    switch (item.what) {
      case What::Append:
      case What::Join: {
        Data* c = Get(item.index, item.generation);
        double len = 0;
        if (c) {
          if (c->loops < 0) c->loops = 1;  // a forever loop would never let the sequence go on
          if (c->kind == Kind::Sequence) {
            if (GameObject* co = Owner(*c)) Start(*c, *co);
          }
          len = ColdOf(*c).delay + c->total();
        }
        item.start = item.what == What::Join ? lastStart : cursor;
        lastStart = item.start;
        cursor = std::max(item.what == What::Join ? cursor : 0.0, item.start + len);
        length = std::max(length, item.start + len);
        break;
      }
      case What::Interval:
        cursor += item.interval;
        length = std::max(length, cursor);
        break;
      case What::Callback: item.start = cursor; break;
    }
  }
  d.duration = static_cast<float>(length);
}

inline void TweenSystem::Apply(Data& d, GameObject& obj, double time) {
  switch (d.kind) {
    case Kind::Sequence: ApplySequence(d, obj, time); return;
    case Kind::Path: ApplyPath(d, obj, time); return;
    default: Write(d, obj, Eased(d, Fraction(d, time))); return;
  }
}

void TweenSystem::ApplySequence(Data& d, GameObject& obj, double time) {
  const Place p = Locate(d, time);
  PlaySequence(d, obj, p.loop, p.local);
}

void TweenSystem::ApplyPath(Data& d, GameObject& obj, double time) {
  int loop = 0;
  float frac;
  const double q = time / d.duration;
  if (q >= 0 && q < 1) {
    frac = static_cast<float>(q);  // Locate's first case
  } else {
    const Place p = Locate(d, time);
    loop = p.loop;
    frac = p.frac;
  }
  // Only the back curves leave 0..1 on the way (the others stay inside, or give NaN, which
  // clamping keeps), so only they are clamped.
  const float e = Eased(d, frac);
  const float f = d.ease >= Ease::InBack ? std::clamp(e, 0.0f, 1.0f) : e;
  const TweenPath& path = *d.course();
  WritePath(obj.transform(), path, f);  // runs no callback: d is still live
  const float distance = f * path.length();
  if (!NothingToReport(path, loop, distance)) ReportWaypoints(d, loop, distance);
}

// The first test of ReportWaypoints, which ends it on most frames: the loop goes on and the next
// point is still ahead (or every point of the loop is reported).
inline bool TweenSystem::NothingToReport(const TweenPath& p, int loop, float distance) {
  return p.reportedLoop >= loop && !(p.dueAt <= distance + kDistanceEpsilon);
}

// TweenPath::dueAt for where the report stands: the next point's distance in a forward loop.
float TweenSystem::DueAt(const Data& d, const TweenPath& p) {
  if (d.loopType == LoopType::Yoyo && (p.reportedLoop & 1)) return -std::numeric_limits<float>::infinity();
  return p.reported < p.pointCount() ? p.DistanceOfPoint(p.reported) : std::numeric_limits<float>::infinity();
}

inline float TweenSystem::Eased(const Data& d, float frac) {
  static_assert(Ease::InBack > Ease::InOutQuad && Ease::OutBack > Ease::InOutQuad, "the back curves come last");
  if (d.ease >= Ease::InBack) [[unlikely]]
    return EaseValue(d.ease, frac, ColdOf(d).overshoot);
  return EaseValue(d.ease, frac);
}

// Inlined into the pass by force: the compiler stopped doing it by itself once a transform write
// could call out to mark its subtree.
[[gnu::always_inline]] inline void TweenSystem::Write(Data& d, GameObject& obj, float e) {
  Transform& t = obj.transform();
  switch (d.kind) {
    case Kind::Move: t.SetPosition(Mix(d.from, d.to, e)); break;
    case Kind::LocalMove: t.SetLocalPosition(Mix(d.from, d.to, e)); break;
    case Kind::LocalAxis: {
      glm::vec3 p = t.localPosition();
      p[d.axis] = Mix(d.from.x, d.to.x, e);
      t.SetLocalPosition(p);
      break;
    }
    case Kind::Scale: t.SetLocalScale(Mix(d.from, d.to, e)); break;
    case Kind::Rotate: t.SetLocalEulerAngles(Mix(d.from, d.to, e)); break;
    case Kind::Fade: SetAlpha(obj, Mix(d.from.x, d.to.x, e)); break;
    case Kind::Value: WriteValue(d, e); break;
    case Kind::Path: WritePath(t, *d.course(), std::clamp(e, 0.0f, 1.0f)); break;
    case Kind::Sequence: break;
  }
}

void TweenSystem::ReportWaypoints(Data& d, int loop, float distance) {
  TweenPath& p = *d.course();
  ReportDue(d, p, loop, distance);
  p.dueAt = DueAt(d, p);
}

void TweenSystem::ReportDue(Data& d, TweenPath& p, int loop, float distance) {
  const Calls& calls = CallsOf(d);
  const int n = p.pointCount();
  for (;;) {
    const bool backward = d.loopType == LoopType::Yoyo && (p.reportedLoop & 1);
    const bool loopOver = p.reportedLoop < loop;
    // A backward loop starts on the last point, which the forward loop already reported.
    const int count = backward ? n - 1 : n;
    while (p.reported < count) {
      const int k = backward ? n - 2 - p.reported : p.reported;
      if (!loopOver) {
        const float at = p.DistanceOfPoint(k);
        const bool passed = backward ? at >= distance - kDistanceEpsilon : at <= distance + kDistanceEpsilon;
        if (!passed) return;
      }
      ++p.reported;
      if (calls.onWaypoint) {
        calls.onWaypoint(k);
        if (!d.live()) return;
      }
    }
    if (!loopOver) return;
    ++p.reportedLoop;
    p.reported = 0;
  }
}

void TweenSystem::PlaySequence(Data& d, GameObject& obj, int loop, double local) {
  SequenceData& s = *ColdOf(d).sequence;
  while (s.loop < loop) {  // a long frame may finish one loop and begin the next
    PlayLoop(d, obj, s.loop, d.duration);
    if (!d.live()) return;
    ++s.loop;
    ResetLoop(d);
  }
  PlayLoop(d, obj, loop, local);
}

void TweenSystem::PlayLoop(Data& d, GameObject& obj, int loop, double local) {
  using What = SequenceItem::What;
  SequenceData& s = *ColdOf(d).sequence;
  const bool backward = d.loopType == LoopType::Yoyo && (loop & 1);
  if (backward) {
    // Played in reverse: children unwind, callbacks stay silent.
    const double t = d.duration - local;
    for (size_t i = s.items.size(); i-- > 0;) {
      const SequenceItem& item = s.items[i];
      if (item.what != What::Append && item.what != What::Join) continue;
      Data* c = Get(item.index, item.generation);
      if (!c || !c->live() || !c->has(kStarted)) continue;
      GameObject* co = OwnerOfStep(*c, d, obj);
      if (!co || co->pendingDestroy()) continue;
      Apply(*c, *co, std::clamp(t - item.start - DelayOf(*c), 0.0, c->total()));
      if (!d.live()) return;
    }
    return;
  }
  for (size_t i = 0; i < s.items.size(); ++i) {
    SequenceItem& item = s.items[i];
    if (item.what == What::Interval || item.done) continue;
    if (item.what == What::Callback) {
      if (item.start > s.lastLocal && item.start <= local + kTimeEpsilon) {
        if (item.callback) item.callback();
        if (!d.live()) return;
      }
      continue;
    }
    // Not begun, whatever its delay (which only comes on top): no need to look at the step.
    if (local - item.start < -kTimeEpsilon) continue;
    Data* c = Get(item.index, item.generation);
    if (!c || !c->live()) continue;
    const double childTime = local - item.start - DelayOf(*c);
    if (childTime < -kTimeEpsilon) continue;
    GameObject* co = OwnerOfStep(*c, d, obj);
    if (!co || co->pendingDestroy()) continue;
    if (!c->has(kStarted)) {
      Start(*c, *co);
      if (!d.live()) return;
    }
    const bool done = childTime + kTimeEpsilon >= c->total();
    Apply(*c, *co, done ? c->total() : std::max(childTime, 0.0));
    if (!d.live()) return;
    if (done && c->live()) {
      item.done = true;
      if (const auto& complete = CallsOf(*c).onComplete) complete();
      if (!d.live()) return;
    }
  }
  // Past the epsilon too, so a callback that fired early is not fired again next frame.
  s.lastLocal = local + kTimeEpsilon;
}

void TweenSystem::ResetLoop(Data& d) {
  Cold& cold = ColdOf(d);
  if (cold.path) {
    cold.path->reportedLoop = 0;
    cold.path->reported = 0;
    cold.path->dueAt = 0.0f;
  }
  if (!cold.sequence) return;
  cold.sequence->lastLocal = -1;
  for (SequenceItem& item : cold.sequence->items) {
    item.done = false;
    Data* c = item.generation ? Get(item.index, item.generation) : nullptr;
    if (!c) continue;
    if (auto& sequence = ColdOf(*c).sequence) sequence->loop = 0;
    ResetLoop(*c);
  }
}

void TweenSystem::Finish(Data& d) {
  MarkDead(d);
  if (const auto& complete = CallsOf(d).onComplete) complete();  // freed only after the pass, so this stays valid
}

void TweenSystem::MarkDead(Data& d) {
  if (!d.live()) return;
  d.set(kKilled, true);
  dead_.push_back(d.index);
  if (const auto& sequence = ColdOf(d).sequence)
    for (const SequenceItem& item : sequence->items)
      if (item.generation)
        if (Data* c = Get(item.index, item.generation)) MarkDead(*c);
}

void TweenSystem::FreeDead() {
  if (dead_.empty()) return;
  {
    // A callback dying here that ends a tween adds it to dead_, for this loop to free.
    BusyGuard guard(busy_);
    while (!dead_.empty()) {
      freeing_.swap(dead_);
      for (uint32_t index : freeing_) Free(index);
      freeing_.clear();
    }
  }
  // Entries of freed slots go at the next pass; a slot made again meanwhile has its own, newer
  // entry. Without passes (tweens made and killed between frames) they go here, once they
  // outnumber the live ones.
  freedSincePass_ = true;
  const size_t live = size_ - free_.size();
  if (order_.size() > 2 * live + kStaleEntries)
    std::erase_if(order_, [](const Listed& e) { return !e.data->has(kAlive) || e.data->generation != e.generation; });
}

void TweenSystem::Free(uint32_t index) {
  Data& d = At(index);
  if (!d.has(kAlive)) return;
  owners_.Remove(d.owner, index);
  uint32_t generation = d.generation + 1;
  if (generation == 0) generation = 1;
  Cold& cold = ColdOf(d);
  Calls& calls = CallsOf(d);
  d = Data{};
  d.generation = generation;
  // The old callbacks die after the slot is already clean (swapped out: a moved-from function
  // need not be empty).
  std::function<void(float)> onUpdate;
  onUpdate.swap(cold.onUpdate);
  std::unique_ptr<SequenceData> sequence = std::move(cold.sequence);
  std::function<void()> onComplete;
  onComplete.swap(calls.onComplete);
  std::function<void(int)> onWaypoint;
  onWaypoint.swap(calls.onWaypoint);
  cold.delay = 0;
  cold.waited = 0;
  cold.overshoot = kDefaultOvershoot;
  if (cold.path && spareCourses_.size() < kSpareCourses) spareCourses_.push_back(std::move(cold.path));
  cold.path.reset();
  free_.push_back(index);
}

void TweenSystem::Kill(uint32_t index, bool complete) {
  if (index >= size_) return;
  Data& d = At(index);
  if (!d.live() || d.has(kCompleting)) return;
  if (!complete) {
    MarkDead(d);
  } else {
    BusyGuard guard(busy_);
    d.set(kCompleting, true);
    if (GameObject* obj = Owner(d)) {
      if (!d.has(kStarted)) Start(d, *obj);
      if (d.live()) {
        if (d.finite()) {
          Apply(d, *obj, d.total());
        } else if (d.kind == Kind::Sequence) {
          PlaySequence(d, *obj, ColdOf(d).sequence->loop, d.duration);
        } else {
          Write(d, *obj, 1.0f);
        }
      }
    }
    if (d.live()) Finish(d);
  }
  if (busy_ == 0) FreeDead();
}

void TweenSystem::KillAll(ObjectId owner, bool complete) {
  const uint32_t first = owners_.First(owner);
  if (first == TweenOwners::kNone) return;
  std::vector<uint32_t> indices;  // completions may add or end tweens
  for (uint32_t s = first; s != TweenOwners::kNone; s = owners_.Next(s)) indices.push_back(s);
  {
    BusyGuard guard(busy_);
    for (uint32_t index : indices) {
      Data& d = At(index);
      if (d.live() && d.owner == owner) Kill(index, complete);
    }
  }
  if (busy_ == 0) FreeDead();
}

void TweenSystem::OnObjectDestroyed(GameObject& obj) { KillAll(obj.id(), false); }

size_t TweenSystem::Count(ObjectId owner) const {
  size_t n = 0;
  for (uint32_t s = owners_.First(owner); s != TweenOwners::kNone; s = owners_.Next(s))
    if (blocks_[s >> kBlockBits][s & (kBlockSize - 1)].live()) ++n;
  return n;
}

size_t TweenSystem::activeCount() const {
  size_t n = 0;
  for (uint32_t i = 0; i < size_; ++i)
    if (blocks_[i >> kBlockBits][i & (kBlockSize - 1)].live()) ++n;
  return n;
}

void TweenSystem::Append(Data& seq, SequenceItem item) {
  if (seq.kind != Kind::Sequence || seq.has(kStarted) || !seq.live()) return;
  using What = SequenceItem::What;
  if (item.what == What::Append || item.what == What::Join) {
    Data* c = Get(item.index, item.generation);
    if (!c || !c->live() || c == &seq || c->has(kInSequence) || c->has(kStarted)) return;
    c->set(kInSequence, true);
  }
  ColdOf(seq).sequence->items.push_back(std::move(item));
}

}  // namespace engine
