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

void PhysicsSystem::Register(Collider2D& c) {
  c.signIn_ = ++signIns_;
  colliders_.push_back(&c);
}

void PhysicsSystem::Register(Rigidbody2D& b) { bodies_.push_back(&b); }

void PhysicsSystem::Unregister(Collider2D& c) {
  SetLive(c, false);  // already, after its OnDisable
  std::erase(colliders_, &c);
  std::erase(live_, &c);
  std::erase_if(touching_, [&](const Contact& t) { return t.a == &c || t.b == &c; });
}

void PhysicsSystem::Unregister(Rigidbody2D& b) { std::erase(bodies_, &b); }

bool PhysicsSystem::InContactLayers(const Collider2D& c) const {
  const int layer = c.gameObject().layer;
  // A layer no mask bit stands for is never left out.
  return layer < 0 || layer >= 32 || (contactLayers_ & Layers::Mask(layer)) != 0;
}

void PhysicsSystem::SetLive(Collider2D& c, bool live) {
  if (c.live_ == live) return;
  if (c.isTrigger) CountTrigger(live);
  c.live_ = live;
  liveStale_ = true;
}

const std::vector<Collider2D*>& PhysicsSystem::live() const {
  if (liveStale_) {
    live_.clear();
    for (Collider2D* c : colliders_)
      if (c->live_) live_.push_back(c);
    liveStale_ = false;
  }
  return live_;
}

void PhysicsSystem::FindContacts() {
  ++step_;
  // Without a trigger nothing touches, and no shape is needed. The colliders then took no part
  // in this step as far as the next is concerned: each is tested again there.
  if (liveTriggers_ == 0) return;
  const std::vector<Collider2D*>& live = this->live();
  if (std::none_of(live.begin(), live.end(),
                   [this](const Collider2D* c) { return c->isTrigger && InContactLayers(*c) && c->participates(); }))
    return;
  triggers_.clear();
  moved_.clear();
  shapes_.resize(live.size());  // the first n take part
  minX_.resize(live.size());
  minY_.resize(live.size());
  maxX_.resize(live.size());
  maxY_.resize(live.size());
  uint32_t n = 0;
  for (Collider2D* c : live) {
    if (!InContactLayers(*c) || !c->participates()) continue;
    const Collider2D::Cache& k = c->cached();
    const bool moved = c->step_ + 1 != step_ || c->stepVersion_ != k.version || c->stepTrigger_ != c->isTrigger;
    c->stepMoved_ = moved;
    c->step_ = step_;
    c->stepVersion_ = k.version;
    c->stepTrigger_ = c->isTrigger;
    if (moved) moved_.push_back(n);
    if (c->isTrigger) triggers_.push_back(n);
    shapes_[n] = {c, &c->gameObject(), moved ? static_cast<uint32_t>(moved_.size() - 1) : kNoPass, c->isTrigger};
    minX_[n] = k.min.x;
    minY_[n] = k.min.y;
    maxX_[n] = k.max.x;
    maxY_[n] = k.max.y;
    ++n;
  }
  touchingAt_ = 0;
  FindPairs(n);
  KeepTouching(nullptr);  // after the last pair found
}

// Each pair with a moved collider and a trigger whose bounds meet, once, in sign-in order
// (first collider, then second): the order of a walk over all pairs.
void PhysicsSystem::FindPairs(uint32_t n) {
  const size_t moved = moved_.size();
  const size_t words = (n + 63) / 64, movedWords = (moved + 63) / 64;
  rows_.assign(moved * words, 0);
  cols_.assign(size_t{n} * movedWords, 0);
  visit_.assign(words, 0);
  auto bit = [](size_t i) { return uint64_t{1} << (i % 64); };
  for (uint32_t m : moved_) visit_[m / 64] |= bit(m);
  // A moved collider's row: every collider whose bounds meet it and that it may pair with (a
  // moved trigger: any; a moved solid one: a trigger). An earlier collider that did not move
  // finds the pair in its column instead.
  const float* __restrict x0 = minX_.data();
  const float* __restrict y0 = minY_.data();
  const float* __restrict x1 = maxX_.data();
  const float* __restrict y1 = maxY_.data();
  NearMovedTriggers(n);
  const uint32_t near = nearCount_;
  meets_.assign((near + 7) / 8 * 8, 0);  // whole words of eight
  uint8_t* __restrict out = meets_.data();
  const float* __restrict nx0 = nearX0_.data();
  const float* __restrict ny0 = nearY0_.data();
  const float* __restrict nx1 = nearX1_.data();
  const float* __restrict ny1 = nearY1_.data();
  for (size_t k = 0; k < moved; ++k) {
    const uint32_t m = moved_[k];
    uint64_t* row = &rows_[k * words];
    const float ax0 = x0[m], ay0 = y0[m], ax1 = x1[m], ay1 = y1[m];
    // Bounds apart on an axis (NaN bounds never are, as before).
    auto meets = [&](uint32_t j) { return !(ax1 < x0[j]) & !(x1[j] < ax0) & !(ay1 < y0[j]) & !(y1[j] < ay0); };
    auto mark = [&](uint32_t j) {
      row[j / 64] |= bit(j);
      if (j < m && shapes_[j].pass == kNoPass) {  // the pair is found from j's column
        cols_[j * movedWords + k / 64] |= bit(k);
        visit_[j / 64] |= bit(j);
      }
    };
    if (!shapes_[m].trigger) {
      for (uint32_t t : triggers_)
        if (meets(t)) mark(t);
      continue;
    }
    if (movedTriggers_ == 1) {  // near it is exactly meeting it
      for (uint32_t s = 0; s < near; ++s) mark(near_[s]);
      continue;
    }
    // The near ones only, in one straight pass, then the few that meet, found eight at a time.
    for (uint32_t s = 0; s < near; ++s)
      out[s] = !(ax1 < nx0[s]) & !(nx1[s] < ax0) & !(ay1 < ny0[s]) & !(ny1[s] < ay0);
    for (uint32_t w = 0; w < near; w += 8) {
      uint64_t eight;
      std::memcpy(&eight, out + w, sizeof eight);
      if (eight == 0) continue;
      for (uint32_t s = w; s < w + 8; ++s)
        if (out[s]) mark(near_[s]);
    }
  }
  // The pairs, collider by collider: a moved one's later partners from its row, an unmoved
  // one's from its column (moved ones after it, in order).
  for (size_t w = 0; w < words; ++w)
    for (uint64_t v = visit_[w]; v; v &= v - 1) {
      const uint32_t i = static_cast<uint32_t>(w * 64 + std::countr_zero(v));
      const Shape& a = shapes_[i];
      auto pair = [&](uint32_t j) {
        if (shapes_[j].object != a.object) Touch(i, j);
      };
      if (a.pass != kNoPass) {
        const uint64_t* row = &rows_[a.pass * words];
        for (size_t x = i / 64; x < words; ++x) {
          uint64_t r = row[x];
          if (x == i / 64) r &= ~uint64_t{0} << (i % 64) << 1;  // after i only
          for (; r; r &= r - 1) pair(static_cast<uint32_t>(x * 64 + std::countr_zero(r)));
        }
      } else {
        const uint64_t* col = &cols_[i * movedWords];
        for (size_t x = 0; x < movedWords; ++x)
          for (uint64_t r = col[x]; r; r &= r - 1) pair(moved_[x * 64 + std::countr_zero(r)]);
      }
    }
}

// The colliders whose bounds meet those of all moved triggers together, in order: only they can
// meet one of them. A trigger with NaN bounds meets every collider, and so do all together then.
void PhysicsSystem::NearMovedTriggers(uint32_t n) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  float ux0 = kInf, uy0 = kInf, ux1 = -kInf, uy1 = -kInf;
  movedTriggers_ = 0;
  for (uint32_t m : moved_) {
    if (!shapes_[m].trigger) continue;
    ++movedTriggers_;
    const float b[4] = {minX_[m], minY_[m], maxX_[m], maxY_[m]};
    if (std::isnan(b[0]) || std::isnan(b[1]) || std::isnan(b[2]) || std::isnan(b[3])) {
      ux0 = uy0 = -kInf;
      ux1 = uy1 = kInf;
    }
    ux0 = std::min(ux0, b[0]);
    uy0 = std::min(uy0, b[1]);
    ux1 = std::max(ux1, b[2]);
    uy1 = std::max(uy1, b[3]);
  }
  near_.resize(n);
  nearX0_.resize(n);
  nearY0_.resize(n);
  nearX1_.resize(n);
  nearY1_.resize(n);
  nearCount_ = 0;
  if (movedTriggers_ == 0) return;
  meets_.assign((n + 7) / 8 * 8, 0);
  uint8_t* __restrict out = meets_.data();
  const float* __restrict x0 = minX_.data();
  const float* __restrict y0 = minY_.data();
  const float* __restrict x1 = maxX_.data();
  const float* __restrict y1 = maxY_.data();
  for (uint32_t j = 0; j < n; ++j) out[j] = !(ux1 < x0[j]) & !(x1[j] < ux0) & !(uy1 < y0[j]) & !(y1[j] < uy0);
  for (uint32_t w = 0; w < n; w += 8) {
    uint64_t eight;
    std::memcpy(&eight, out + w, sizeof eight);
    if (eight == 0) continue;
    for (uint32_t j = w; j < w + 8; ++j)
      if (out[j]) {
        const uint32_t s = nearCount_++;
        near_[s] = j;
        nearX0_[s] = x0[j];
        nearY0_[s] = y0[j];
        nearX1_[s] = x1[j];
        nearY1_[s] = y1[j];
      }
  }
}

// Pairs come in order, and touching_ is read alongside them.
void PhysicsSystem::Touch(uint32_t i, uint32_t j) {
  Collider2D* a = shapes_[i].collider;
  Collider2D* b = shapes_[j].collider;
  if (!Collider2D::Overlap(a->cache_, b->cache_)) return;  // worked out above
  const Contact key{a->signIn_, b->signIn_, a, b};
  const bool was = KeepTouching(&key);
  touchingNext_.push_back(key);
  if (!was) begins_.push_back({a->gameObject().id(), b->gameObject().id()});
}

bool PhysicsSystem::KeepTouching(const Contact* upTo) {
  auto unmoved = [this](const Collider2D* c) { return c->step_ == step_ && !c->stepMoved_; };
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

void PhysicsSystem::Step(Scene& scene, float dt) {
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* b = bodies_[i];
    if (b->isActiveAndEnabled() && !b->gameObject().pendingDestroy()) b->Integrate(dt);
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
