#include "platform/physics/PhysicsSystem.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Calls f(i) for every set flag i of flags[0, n), in order; n is whole words of eight and each
// flag 0 or 1, so a word's set bits are its set flags.
template <class F>
void ForEachSet(const uint8_t* flags, size_t n, F&& f) {
  static_assert(std::endian::native == std::endian::little, "flag i is bit 8i of its word");
  for (size_t w = 0; w < n; w += 8) {
    uint64_t eight;
    std::memcpy(&eight, flags + w, sizeof eight);
    for (; eight; eight &= eight - 1) f(w + std::countr_zero(eight) / 8);
  }
}

}  // namespace

void PhysicsSystem::Register(Collider2D& c) {
  c.signIn_ = ++signIns_;
  colliders_.push_back(&c);
}

void PhysicsSystem::StartMoving(Rigidbody2D& b) {
  b.movingAt_ = static_cast<uint32_t>(moving_.size());
  moving_.push_back({b.own_, &b, &b.gameObject()});
}

void PhysicsSystem::StopMoving(Rigidbody2D& b) {
  Moving& m = moving_[b.movingAt_];
  b.own_ = m.state;
  if (stepping_) {
    m.body = nullptr;
    stopped_ = true;
    return;
  }
  Moving& last = moving_.back();
  if (&m != &last) {
    m = last;
    m.body->movingAt_ = b.movingAt_;
  }
  moving_.pop_back();
}

void PhysicsSystem::DropStopped() {
  size_t kept = 0;
  for (Moving& m : moving_) {
    if (!m.body) continue;
    m.body->movingAt_ = static_cast<uint32_t>(kept);
    moving_[kept++] = m;
  }
  moving_.resize(kept);
  stopped_ = false;
}

void PhysicsSystem::Unregister(Collider2D& c) {
  SetLive(c, false);  // already, after its OnDisable
  std::erase(colliders_, &c);
  std::erase_if(touching_, [&](const Contact& t) { return t.a == &c || t.b == &c; });
  if (c.dirty_) std::erase(dirty_, &c);
  std::erase(lastMoved_, &c);
  if (c.inWorld_) Leave(c.slot_);
}


void PhysicsSystem::SetLive(Collider2D& c, bool live) {
  if (c.live_ == live) return;
  if (c.isTrigger) CountTrigger(live);
  c.live_ = live;
  Changed(c);
}

void PhysicsSystem::World::Resize(size_t n) {
  Each(*this, *this, [n](auto& v, const auto&) { v.resize(n); });
}

void PhysicsSystem::World::Keep(size_t at, const Collider2D::Cache& k) {
  minX[at] = k.min.x;
  minY[at] = k.min.y;
  maxX[at] = k.max.x;
  maxY[at] = k.max.y;
  cx[at] = k.world.center.x;
  cy[at] = k.world.center.y;
  rx[at] = k.reach.x;
  ry[at] = k.reach.y;
  stale[at] = 0;
}

bool PhysicsSystem::World::Filter(size_t at, const Collider2D& c) {
  const bool same = trigger[at] == c.isTrigger && category[at] == c.contactCategory && mask[at] == c.contactMask;
  trigger[at] = c.isTrigger;
  category[at] = c.contactCategory;
  mask[at] = c.contactMask;
  return !same;
}

void PhysicsSystem::World::Unshape(size_t at) {
  rx[at] = ry[at] = std::numeric_limits<float>::infinity();
  stale[at] = 1;
}

void PhysicsSystem::World::Copy(size_t at, const World& from, size_t i, size_t end) {
  Each(*this, from, [&](auto& to, const auto& v) { std::copy(v.begin() + i, v.begin() + end, to.begin() + at); });
}

void PhysicsSystem::World::Join(Collider2D& c, size_t at) {
  keys[at] = c.signIn_;
  shapes[at] = {&c, &c.gameObject(), kNoPass};
  Filter(at, c);
  Unshape(at);
  changed[at] = 1;  // it took no part in the previous step
  inStep[at] = 0;
  c.slot_ = static_cast<uint32_t>(at);
  c.inWorld_ = true;
  c.inStep_ = false;
}

// It stays as a hole that takes part in nothing until the next Merge.
void PhysicsSystem::Leave(size_t at) {
  Shape& s = world_.shapes[at];
  s.collider->inWorld_ = false;
  s.collider = nullptr;
  s.object = nullptr;
  // Still in parts_ as a hole, and what it alone accepted stays there too: more than needed.
  if (!partsStale_ && (world_.category[at] & accepted_)) --pairable_;
  world_.trigger[at] = 0;
  world_.category[at] = world_.mask[at] = 0;
  world_.inStep[at] = 0;
  ++left_;
}

// The shapes wait: a step or a query works out the one it needs.
void PhysicsSystem::Sync() {
  if (!dirty_.empty()) {
    for (Collider2D* c : dirty_) {
      c->dirty_ = false;
      if (!c->participates()) {
        if (c->inWorld_) Leave(c->slot_);
        continue;
      }
      if (!c->inWorld_) {
        joining_.push_back(c);
        continue;
      }
      const size_t at = c->slot_;
      if (world_.Filter(at, *c)) partsStale_ = true;
      world_.Unshape(at);
      world_.changed[at] = 1;
    }
    dirty_.clear();
  }
  if (!joining_.empty()) {
    std::sort(joining_.begin(), joining_.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->signIn_ < b->signIn_; });
    // New colliders sign in last, so they join at the end; one that comes back needs its place.
    if (world_.size() == 0 || joining_.front()->signIn_ > world_.keys.back()) {
      size_t at = world_.size();
      world_.Resize(at + joining_.size());
      for (Collider2D* c : joining_) {
        world_.Join(*c, at);
        JoinParts(at++);
      }
      joining_.clear();
    }
  }
  if (!joining_.empty() || left_ * 4 > world_.size()) Merge();
}

void PhysicsSystem::Merge() {
  const World& in = world_;
  World& out = spare_;
  const size_t old = in.size(), joins = joining_.size();
  out.Resize(old - left_ + joins);
  size_t o = 0, i = 0, j = 0;
  // Runs of kept entries between those that left and those that join, copied whole.
  while (i < old || j < joins) {
    if (i < old && !in.shapes[i].collider) {
      ++i;
      continue;
    }
    if (j < joins && (i == old || joining_[j]->signIn_ < in.keys[i])) {
      out.Join(*joining_[j++], o++);
      continue;
    }
    const uint64_t until = j < joins ? joining_[j]->signIn_ : ~uint64_t{0};
    size_t end = i + 1;
    while (end < old && in.shapes[end].collider && in.keys[end] < until) ++end;
    out.Copy(o, in, i, end);
    for (size_t k = i; k < end; ++k) in.shapes[k].collider->slot_ = static_cast<uint32_t>(o + k - i);
    o += end - i;
    i = end;
  }
  std::swap(world_, spare_);
  joining_.clear();
  left_ = 0;
  partsStale_ = true;  // other places
}

const std::vector<Collider2D*>& PhysicsSystem::Near(glm::vec2 p, unsigned layerMask) {
  Sync();
  nearPoint_.clear();
  World& w = world_;
  const size_t n = w.size();
  meets_.assign((n + 7) / 8 * 8, 0);
  uint8_t* __restrict out = meets_.data();
  const float* __restrict cx = w.cx.data();
  const float* __restrict cy = w.cy.data();
  const float* __restrict rx = w.rx.data();
  const float* __restrict ry = w.ry.data();
  auto far = [&](size_t i) { return std::abs(p.x - cx[i]) > rx[i] || std::abs(p.y - cy[i]) > ry[i]; };
  // Collider2D::OverlapPoint's own turning away, for all at once (NaN is never turned away, nor
  // is a stale shape: its reach is infinite).
  for (size_t i = 0; i < n; ++i) out[i] = !(std::abs(p.x - cx[i]) > rx[i]) & !(std::abs(p.y - cy[i]) > ry[i]);
  ForEachSet(out, meets_.size(), [&](size_t i) {
    Collider2D* c = w.shapes[i].collider;
    if (!c) return;
    const int layer = w.shapes[i].object->layer;
    if (layer < 0 || layer >= 32 || !(layerMask & Layers::Mask(layer))) return;
    if (w.stale[i]) {  // worked out now, and then it may be far after all
      w.Keep(i, c->cached());
      if (far(i)) return;
    }
    nearPoint_.push_back(c);
  });
  return nearPoint_;
}

void PhysicsSystem::FindContacts() {
  for (Collider2D* c : lastMoved_) c->stepMoved_ = false;
  lastMoved_.clear();
  // Without a trigger nothing touches, and no shape is needed: what changed meanwhile is
  // looked at in the next step that needs it.
  if (liveTriggers_ == 0) {
    lastFull_ = false;
    return;
  }
  Sync();
  World& w = world_;
  if (partsStale_) FindParts();
  if (pairable_ == 0) {  // as a step without a trigger: nothing can touch
    lastFull_ = false;
    return;
  }
  // Of those, the ones in the step. Layers are plain fields, so each is read again: one back in
  // the contact layers took no part in the previous step. What was destroyed this frame (the
  // system hears of it only at the frame's end) takes no part either. Moved: changed since the
  // previous step or took no part in it. After a step without contacts every trigger counts as
  // new; a pair needs one, so the rest may stay as they were. A trigger that accepts a solid one
  // no trigger accepted before has changed or come, so it tests that one as a moved trigger.
  step_.clear();
  moved_.clear();
  uint32_t stepTriggers = 0;
  for (const uint32_t i : parts_) {
    const Shape& s = w.shapes[i];
    if (!s.object) continue;  // a hole
    const GameObject& o = *s.object;
    const uint8_t in = InContactLayers(o) && !o.pendingDestroy() && o.activeInHierarchy();
    if (in != w.inStep[i]) {
      w.inStep[i] = in;
      s.collider->inStep_ = in;
      w.changed[i] |= in;
    }
    if (!in) continue;
    const bool trigger = w.trigger[i];
    if (w.changed[i] || (trigger && !lastFull_)) moved_.push_back(static_cast<uint32_t>(step_.size()));
    step_.push_back(i);
    stepTriggers += trigger;
  }
  if (stepTriggers == 0) {
    lastFull_ = false;
    return;
  }
  bool movedSolid = false;
  uint32_t jointMask = 0;
  for (uint32_t k = 0; k < moved_.size(); ++k) {
    const uint32_t i = step_[moved_[k]];
    w.changed[i] = 0;
    w.shapes[i].pass = k;
    if (w.trigger[i]) jointMask |= w.mask[i];
    else movedSolid = true;
    w.shapes[i].collider->stepMoved_ = true;
    lastMoved_.push_back(w.shapes[i].collider);
  }
  // A pair to test: a moved solid one (and there is a trigger), or a moved trigger and one its
  // mask accepts. Only then are the shapes worked out.
  bool search = movedSolid;
  for (size_t k = 0; !search && jointMask && k < step_.size(); ++k) search = w.category[step_[k]] & jointMask;
  touchingAt_ = 0;
  if (search) {
    triggers_.clear();
    for (uint32_t k = 0; k < step_.size(); ++k) {
      const uint32_t i = step_[k];
      if (w.stale[i]) w.Keep(i, w.shapes[i].collider->cached());
      if (movedSolid && w.trigger[i]) triggers_.push_back(k);
    }
    FindPairs();
  }
  KeepTouching(nullptr);  // after the last pair found
  for (uint32_t m : moved_) w.shapes[step_[m]].pass = kNoPass;
  lastFull_ = true;
}

// A pair needs a trigger, and each side's category in the other's mask: a collider no trigger's
// mask accepts is in no pair (holes are neither).
void PhysicsSystem::FindParts() {
  const World& w = world_;
  const size_t n = w.size();
  uint32_t accepted = 0;
  for (size_t i = 0; i < n; ++i) accepted |= w.mask[i] & (0u - w.trigger[i]);
  meets_.assign((n + 7) / 8 * 8, 0);
  uint8_t* __restrict out = meets_.data();
  const uint8_t* __restrict trigger = w.trigger.data();
  const uint32_t* __restrict category = w.category.data();
  for (size_t i = 0; i < n; ++i) out[i] = trigger[i] | ((category[i] & accepted) != 0);
  parts_.clear();
  pairable_ = 0;
  ForEachSet(out, meets_.size(), [&](size_t i) {
    parts_.push_back(static_cast<uint32_t>(i));
    pairable_ += (category[i] & accepted) != 0;
  });
  accepted_ = accepted;
  partsStale_ = false;
}

// A new collider at the end of the world: it keeps parts_ in order.
void PhysicsSystem::JoinParts(size_t at) {
  const World& w = world_;
  if (partsStale_) return;
  if (w.trigger[at] && (w.mask[at] & ~accepted_)) {  // more colliders may be in pairs now
    partsStale_ = true;
    return;
  }
  const bool accepted = w.category[at] & accepted_;
  if (w.trigger[at] || accepted) parts_.push_back(static_cast<uint32_t>(at));
  pairable_ += accepted;
}

// Each pair with a moved collider and a trigger whose filters agree and whose bounds meet, once,
// in sign-in order (first collider, then second): the order of a walk over all pairs. Indices
// here are into step_.
void PhysicsSystem::FindPairs() {
  const World& w = world_;
  const uint32_t* at = step_.data();
  const size_t n = step_.size(), moved = moved_.size();
  const size_t words = (n + 63) / 64, movedWords = (moved + 63) / 64;
  rows_.assign(moved * words, 0);
  cols_.assign(n * movedWords, 0);
  visit_.assign(words, 0);
  auto bit = [](size_t i) { return uint64_t{1} << (i % 64); };
  for (uint32_t m : moved_) visit_[m / 64] |= bit(m);
  // A moved collider's row: every collider whose bounds meet it and that it may pair with (a
  // moved trigger: any; a moved solid one: a trigger). An earlier collider that did not move
  // finds the pair in its column instead.
  const float* __restrict x0 = w.minX.data();
  const float* __restrict y0 = w.minY.data();
  const float* __restrict x1 = w.maxX.data();
  const float* __restrict y1 = w.maxY.data();
  NearMovedTriggers();
  const uint32_t near = static_cast<uint32_t>(near_.size());
  for (size_t k = 0; k < moved; ++k) {
    const uint32_t m = moved_[k], wm = at[m];
    uint64_t* row = &rows_[k * words];
    const float ax0 = x0[wm], ay0 = y0[wm], ax1 = x1[wm], ay1 = y1[wm];
    // Bounds apart on an axis (NaN bounds never are, as before).
    auto meets = [&](uint32_t j) {
      const uint32_t wj = at[j];
      return !(ax1 < x0[wj]) & !(x1[wj] < ax0) & !(ay1 < y0[wj]) & !(y1[wj] < ay0);
    };
    const uint32_t category = w.category[wm], mask = w.mask[wm];
    auto mark = [&](uint32_t j) {
      const uint32_t wj = at[j];
      if (!(category & w.mask[wj]) || !(w.category[wj] & mask)) return;
      row[j / 64] |= bit(j);
      if (j < m && w.shapes[wj].pass == kNoPass) {  // the pair is found from j's column
        cols_[j * movedWords + k / 64] |= bit(k);
        visit_[j / 64] |= bit(j);
      }
    };
    if (!w.trigger[wm]) {
      for (uint32_t t : triggers_)
        if (meets(t)) mark(t);
      continue;
    }
    if (movedTriggers_ == 1) {  // near it is exactly meeting it
      for (uint32_t s = 0; s < near; ++s) mark(near_[s]);
      continue;
    }
    // The near ones only. An earlier moved one finds the pair in its own row, so of those
    // before m only the unmoved ones (for their columns) need a look.
    uint32_t s = 0;
    for (; s < near && near_[s] < m; ++s)
      if (const uint32_t j = near_[s]; w.shapes[at[j]].pass == kNoPass && meets(j)) mark(j);
    for (; s < near; ++s)
      if (const uint32_t j = near_[s]; meets(j)) mark(j);
  }
  // The pairs, collider by collider: a moved one's later partners from its row, an unmoved
  // one's from its column (moved ones after it, in order).
  for (size_t x = 0; x < words; ++x)
    for (uint64_t v = visit_[x]; v; v &= v - 1) {
      const uint32_t i = static_cast<uint32_t>(x * 64 + std::countr_zero(v));
      const Shape& a = w.shapes[at[i]];
      auto pair = [&](uint32_t j) {
        if (w.shapes[at[j]].object != a.object) Touch(at[i], at[j]);
      };
      if (a.pass != kNoPass) {
        const uint64_t* row = &rows_[a.pass * words];
        for (size_t y = i / 64; y < words; ++y) {
          uint64_t r = row[y];
          if (y == i / 64) r &= ~uint64_t{0} << (i % 64) << 1;  // after i only
          for (; r; r &= r - 1) pair(static_cast<uint32_t>(y * 64 + std::countr_zero(r)));
        }
      } else {
        const uint64_t* col = &cols_[i * movedWords];
        for (size_t y = 0; y < movedWords; ++y)
          for (uint64_t r = col[y]; r; r &= r - 1) pair(moved_[y * 64 + std::countr_zero(r)]);
      }
    }
}

// The step's colliders that some moved trigger's mask accepts and whose bounds meet those of all
// moved triggers together, in order: only they can pair with one of them. A trigger with NaN
// bounds meets every collider, and so do all together then.
void PhysicsSystem::NearMovedTriggers() {
  const World& w = world_;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  float ux0 = kInf, uy0 = kInf, ux1 = -kInf, uy1 = -kInf;
  uint32_t jointMask = 0;
  movedTriggers_ = 0;
  near_.clear();
  for (uint32_t k : moved_) {
    const uint32_t m = step_[k];
    if (!w.trigger[m]) continue;
    ++movedTriggers_;
    jointMask |= w.mask[m];
    const float b[4] = {w.minX[m], w.minY[m], w.maxX[m], w.maxY[m]};
    if (std::isnan(b[0]) || std::isnan(b[1]) || std::isnan(b[2]) || std::isnan(b[3])) {
      ux0 = uy0 = -kInf;
      ux1 = uy1 = kInf;
    }
    ux0 = std::min(ux0, b[0]);
    uy0 = std::min(uy0, b[1]);
    ux1 = std::max(ux1, b[2]);
    uy1 = std::max(uy1, b[3]);
  }
  if (movedTriggers_ == 0) return;
  for (uint32_t k = 0; k < step_.size(); ++k) {
    const uint32_t j = step_[k];
    const bool meets = !(ux1 < w.minX[j]) & !(w.maxX[j] < ux0) & !(uy1 < w.minY[j]) & !(w.maxY[j] < uy0);
    if (meets && (w.category[j] & jointMask)) near_.push_back(k);
  }
}

// Pairs come in order, and touching_ is read alongside them.
void PhysicsSystem::Touch(uint32_t i, uint32_t j) {
  Collider2D* a = world_.shapes[i].collider;
  Collider2D* b = world_.shapes[j].collider;
  if (!Collider2D::Overlap(a->cache_, b->cache_)) return;  // worked out above
  const Contact key{a->signIn_, b->signIn_, a, b};
  const bool was = KeepTouching(&key);
  touchingNext_.push_back(key);
  if (!was) begins_.push_back({a->gameObject().id(), b->gameObject().id()});
}

bool PhysicsSystem::KeepTouching(const Contact* upTo) {
  auto unmoved = [](const Collider2D* c) { return c->inWorld_ && c->inStep_ && !c->stepMoved_; };
  for (; touchingAt_ < touching_.size(); ++touchingAt_) {
    const Contact& t = touching_[touchingAt_];
    if (upTo && *upTo < t) return false;
    if (upTo && !(t < *upTo)) {  // this very pair: it has a moved collider, so it is looked at anew
      ++touchingAt_;
      return true;
    }
    if (unmoved(t.a) && unmoved(t.b)) touchingNext_.push_back(t);
  }
  return false;
}

namespace {
constexpr size_t kObjectsAhead = 4;
}  // namespace

void PhysicsSystem::Step(Scene& scene, float dt) {
  const Rigidbody2D::StepTerms terms(dt);
  {
    // What a move's watcher starts moving is appended past n, and waits.
    stepping_ = true;
    const size_t n = moving_.size();
    for (size_t i = 0; i < n; ++i) {
      // The objects lie anywhere: ask for one a few bodies ahead, so its line is on its way
      // while these move (a hint; it changes nothing).
      if (i + kObjectsAhead < n) __builtin_prefetch(moving_[i + kObjectsAhead].object);
      // Indexed: a watcher's new body may move the list.
      Moving& m = moving_[i];
      if (m.body && !m.object->pendingDestroy()) Rigidbody2D::Integrate(m.state, terms, m.object->transform());
    }
    stepping_ = false;
    if (stopped_) DropStopped();
  }

  touchingNext_.clear();
  begins_.clear();
  FindContacts();
  touching_.swap(touchingNext_);

  // Callbacks may spawn colliders (they sign in for the next step) or destroy objects; the
  // list of begins is our own, so both are safe here.
  for (size_t k = 0; k < begins_.size(); ++k) {
    const Begin e = begins_[k];
    Deliver(scene, e.a, e.b);
    Deliver(scene, e.b, e.a);
  }
}

void PhysicsSystem::Deliver(Scene& scene, ObjectId to, ObjectId other) {
  auto live = [&](ObjectId id) -> GameObject* {
    GameObject* o = scene.Resolve(id);
    return o && !o->pendingDestroy() && o->activeInHierarchy() ? o : nullptr;
  };
  GameObject* self = live(to);
  if (!self) return;
  // Indexed over the components it had: a callback may add more, and those wait for the next contact.
  const size_t count = self->components().size();
  for (size_t i = 0; i < count && i < self->components().size(); ++i) {
    GameObject* o = live(other);
    if (!o || !live(to)) return;
    Component& c = *self->components()[i];
    if (c.enabled()) c.OnTriggerEnter2D(*o);
  }
}

}  // namespace engine
