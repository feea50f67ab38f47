#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes "self<-other.tag" for every contact it hears.
struct ContactLog : Component {
  std::vector<std::string>* log;
  std::function<void(GameObject&)> then;
  explicit ContactLog(std::vector<std::string>* l) : log(l) {}
  void OnTriggerEnter2D(GameObject& other) override {
    log->push_back(gameObject().name + "<-" + other.tag);
    if (then) then(other);
  }
};

struct TriggerFixture : ::testing::Test {
  Scene scene;
  std::vector<std::string> log;

  GameObject& Make(std::string name, std::string tag, glm::vec2 at, bool trigger) {
    GameObject& o = scene.CreateObject(name);
    o.tag = std::move(tag);
    o.transform().SetLocalPosition({at, 0});
    Collider2D::AddBox(o, {1, 1}, trigger);
    o.AddComponent<ContactLog>(&log);
    return o;
  }
  void Step() { scene.Step(1.0f / 60); }
  // Contact filters (category, mask) to pick from, for triggers and for solid colliders.
  struct Filters {
    std::vector<std::pair<uint32_t, uint32_t>> trigger, solid;
  };
  // With `filters`, objects also move on and off a layer left out of contacts, and colliders
  // have and change contact filters (as they are when picked); points are asked under layer
  // masks.
  void RandomRun(int count, int parentCount, float area, int steps, const Filters* filters = nullptr);
};

}  // namespace

TEST_F(TriggerFixture, ContactIsReportedOncePerTouchToBothSidesWithTheOtherTag) {
  GameObject& shot = Make("shot", "Projectile", {-3, 0}, true);
  Make("enemy", "Enemy", {0, 0}, false);
  Step();
  EXPECT_TRUE(log.empty());

  shot.transform().SetLocalX(-0.5f);  // moved by its tween, as a kinematic body would be
  Step();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Enemy", "enemy<-Projectile"}));

  log.clear();
  shot.transform().SetLocalX(-3);  // apart, then back: a new contact
  Step();
  shot.transform().SetLocalX(0.2f);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Enemy", "enemy<-Projectile"}));

  log.clear();
  shot.SetActive(false);  // going inactive ends the contact too
  Step();
  shot.SetActive(true);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Enemy", "enemy<-Projectile"}));
}

TEST_F(TriggerFixture, SolidPairsAndCollidersOfOneObjectReportNothing) {
  Make("a", "A", {0, 0}, false);
  GameObject& b = Make("b", "B", {0.5f, 0}, false);
  Collider2D::AddCircle(b, 0.5f, true);  // a trigger on b touches b's own box: not a contact
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a<-B", "b<-A"})) << "only b's trigger against a";
}

TEST_F(TriggerFixture, AnObjectDestroyedByOneContactHearsNoMore) {
  GameObject& shot = Make("shot", "Projectile", {0, 0}, true);
  Make("enemy1", "Enemy", {0.2f, 0}, false);
  Make("enemy2", "Enemy", {-0.2f, 0}, false);
  shot.GetComponent<ContactLog>()->then = [&](GameObject&) { scene.Destroy(shot); };
  Step();
  // The shot hits the first enemy and is gone: neither it nor the second enemy hear of the
  // second contact, and the first enemy does not hear from a destroyed shot.
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Enemy"}));
  EXPECT_EQ(scene.Find("shot"), nullptr);
  log.clear();
  Step();
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerFixture, AContactMaySpawnATriggerThatTouchesFromTheNextStep) {
  GameObject& shot = Make("shot", "Projectile", {0, 0}, true);
  Make("enemy", "Enemy", {0, 0}, false);
  shot.GetComponent<ContactLog>()->then = [&](GameObject&) {
    if (scene.Find("blast")) return;
    Make("blast", "Blast", {0, 0}, true);
  };
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Enemy", "enemy<-Projectile"}));
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Blast", "blast<-Projectile", "enemy<-Blast", "blast<-Enemy"}));
}

TEST_F(TriggerFixture, AnUnmovedPairReportsAgainWhenATriggerIsSetOrAColliderComesBack) {
  GameObject& a = Make("a", "A", {0, 0}, false);
  Make("b", "B", {0.7f, 0}, false);
  Step();
  EXPECT_TRUE(log.empty()) << "two solid boxes";
  Collider2D& c = *a.GetComponent<Collider2D>();
  c.SetTrigger(true);  // nothing moved, yet the pair now counts
  Step();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a<-B", "b<-A"}));
  log.clear();
  c.SetEnabled(false);
  Step();
  c.SetEnabled(true);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a<-B", "b<-A"}));
  log.clear();
  c.SetSize({0.2f, 0.2f});  // shrunk apart in place, then grown back
  Step();
  c.SetSize({1, 1});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a<-B", "b<-A"}));
}

// A step with no live trigger stops at once, by a count the colliders keep up to date: every
// way a trigger comes or goes must reach it.
TEST_F(TriggerFixture, ContactsAreLookedForWheneverALiveColliderIsATrigger) {
  GameObject& a = Make("a", "A", {0, 0}, false);
  GameObject& b = Make("b", "B", {0.5f, 0}, false);
  Collider2D& ca = *a.GetComponent<Collider2D>();
  const std::vector<std::string> touch{"a<-B", "b<-A"};
  auto stepLog = [&] {
    log.clear();
    Step();
    return log;
  };
  EXPECT_TRUE(stepLog().empty());
  ca.SetTrigger(true);
  EXPECT_EQ(stepLog(), touch) << "made a trigger";
  ca.SetEnabled(false);
  EXPECT_TRUE(stepLog().empty());
  ca.SetEnabled(true);
  EXPECT_EQ(stepLog(), touch) << "enabled again";
  a.SetActive(false);
  ca.SetTrigger(false);  // while inactive: not counted either way
  ca.SetTrigger(true);
  EXPECT_TRUE(stepLog().empty());
  a.SetActive(true);
  EXPECT_EQ(stepLog(), touch) << "shown again";
  ca.SetTrigger(false);
  EXPECT_TRUE(stepLog().empty());
  GameObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  GameObject& shot = scene.CreateObject("shot", &hidden);
  shot.tag = "Shot";
  Collider2D::AddCircle(shot, 0.5f, true);  // signs in when shown
  EXPECT_TRUE(stepLog().empty());
  hidden.SetActive(true);
  EXPECT_EQ(stepLog(), (std::vector<std::string>{"a<-Shot", "b<-Shot"})) << "a trigger shown with its parent";
  scene.Destroy(shot);
  Step();
  b.GetComponent<Collider2D>()->SetTrigger(true);
  EXPECT_EQ(stepLog(), touch) << "the destroyed trigger left the count right";
}

// A box placed at NaN fails every separating test, so it touches every box: whatever the
// broad phase gathers, it must not lose such a pair (here with a box that did not move).
TEST_F(TriggerFixture, ATriggerWithNaNBoundsTouchesEveryBoxAsBefore) {
  Make("shot", "Shot", {0, 0}, true);
  Make("far", "Far", {50, 50}, false);
  GameObject& lost = Make("lost", "Lost", {0, 0}, true);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Lost", "lost<-Shot"}));
  log.clear();
  lost.transform().SetLocalX(std::numeric_limits<float>::quiet_NaN());
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"far<-Lost", "lost<-Far"})) << "still touching the shot";
}

TEST_F(TriggerFixture, ALayerLeftOutOfContactsTakesNoPartUntilBackIn) {
  Make("shot", "Shot", {0, 0}, true);
  Make("enemy", "Enemy", {0.5f, 0}, false);
  GameObject& button = Make("button", "Button", {-0.5f, 0}, false);
  button.layer = Layers::UI;
  PhysicsSystem& physics = *scene.GetSystem<PhysicsSystem>();
  physics.SetContactLayers(~Layers::Mask(Layers::UI));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Enemy", "enemy<-Shot"}));
  log.clear();
  button.layer = Layers::Default;  // in place, yet new to the step
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Button", "button<-Shot"}));
  log.clear();
  button.layer = Layers::UI;  // out: the pair ends without a word
  Step();
  EXPECT_TRUE(log.empty());
  physics.SetContactLayers(Layers::Everything);  // the whole layer back in
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Button", "button<-Shot"}));
  log.clear();
  Step();
  EXPECT_TRUE(log.empty()) << "still touching";
  physics.SetContactLayers(~Layers::Mask(Layers::UI));
  button.SetActive(false);  // hidden and shown again between two steps, moved out meanwhile
  EXPECT_EQ(Physics2D::OverlapPoint(scene, {-0.8f, 0}), nullptr) << "a query in between saw it hidden";
  button.layer = Layers::UI;
  button.SetActive(true);
  Step();
  button.layer = Layers::Default;
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Button", "button<-Shot"})) << "the pair had ended";
}

TEST_F(TriggerFixture, ContactFiltersKeepApartWhatNeitherAccepts) {
  GameObject& a = Make("a", "A", {0, 0}, true);
  GameObject& b = Make("b", "B", {0.2f, 0}, true);
  Make("enemy", "Enemy", {-0.2f, 0}, false);
  Collider2D& ca = *a.GetComponent<Collider2D>();
  Collider2D& cb = *b.GetComponent<Collider2D>();
  ca.SetContactFilter(2, ~2u);
  cb.SetContactFilter(2, ~2u);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a<-Enemy", "enemy<-A", "b<-Enemy", "enemy<-B"}))
      << "each still touches the enemy";
  log.clear();
  cb.SetContactFilter(4, ~0u);  // in place: a accepts b now, and b accepts a
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a<-B", "b<-A"}));
  log.clear();
  ca.SetContactFilter(2, ~4u);  // one side refusing is enough: the pair ends without a word
  Step();
  EXPECT_TRUE(log.empty());
  ca.SetContactFilter(1, ~0u);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a<-B", "b<-A"}));
}

// Only what some trigger accepts is looked at in a step: a collider that comes to be accepted (a
// trigger's mask widens, or one of them turns into a trigger) touches from that step on.
TEST_F(TriggerFixture, WhatATriggerComesToAcceptTouchesFromThatStep) {
  GameObject& a = Make("a", "A", {0, 0}, false);
  Make("b", "B", {0.2f, 0}, false);
  GameObject& shot = Make("shot", "Shot", {0.1f, 0}, true);
  Make("enemy", "Enemy", {5, 0}, false).GetComponent<Collider2D>()->SetContactFilter(4, ~0u);
  Collider2D& ca = *a.GetComponent<Collider2D>();
  Collider2D& cs = *shot.GetComponent<Collider2D>();
  cs.SetContactFilter(2, 4);  // the shot accepts only the enemy, far away
  Step();
  EXPECT_TRUE(log.empty());
  ca.SetTrigger(true);  // and so a accepts b, and b is accepted
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a<-B", "b<-A"}));
  log.clear();
  ca.SetTrigger(false);
  Step();
  cs.SetContactFilter(2, 4 | 1);  // now the shot accepts a and b
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a<-Shot", "shot<-A", "b<-Shot", "shot<-B"}));
}

// A step in which no trigger accepts anything there is stops early; it goes on as soon as there is.
TEST_F(TriggerFixture, TriggersThatAcceptEachOtherAndShotsTouchWhatComes) {
  Make("ui", "UI", {0, 0}, false);
  GameObject& p = Make("p", "P", {3, 0}, true);
  GameObject& q = Make("q", "Q", {3.2f, 0}, true);
  p.GetComponent<Collider2D>()->SetContactFilter(8, 8);
  q.GetComponent<Collider2D>()->SetContactFilter(8, 8);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"p<-Q", "q<-P"}));
  log.clear();
  scene.Destroy(p);
  scene.Destroy(q);
  Make("shot", "Shot", {0, 0}, true).GetComponent<Collider2D>()->SetContactFilter(2, 4);
  Step();
  Step();
  EXPECT_TRUE(log.empty());
  Make("enemy", "Enemy", {0.3f, 0}, false).GetComponent<Collider2D>()->SetContactFilter(4, ~0u);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Enemy", "enemy<-Shot"}));
}

// New colliders join at the end of the kept ones: each touches from its first step, whether the
// triggers there accept it already or it is a trigger accepting what none did.
TEST_F(TriggerFixture, NewCollidersTouchFromTheirFirstStep) {
  for (int i = 0; i < 8; ++i) Make("ui" + std::to_string(i), "UI", {10.0f + 2 * i, 0}, false);
  Make("shot", "Shot", {0, 0}, true).GetComponent<Collider2D>()->SetContactFilter(2, 4);
  Make("far", "Far", {-5, 0}, false).GetComponent<Collider2D>()->SetContactFilter(16, ~0u);
  Step();
  Make("enemy", "Enemy", {0.3f, 0}, false).GetComponent<Collider2D>()->SetContactFilter(4, ~0u);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"shot<-Enemy", "enemy<-Shot"}));
  log.clear();
  Make("second", "Second", {0.2f, 0}, true).GetComponent<Collider2D>()->SetContactFilter(2, 4);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"enemy<-Second", "second<-Enemy"}));
  log.clear();
  Make("hook", "Hook", {-5.2f, 0}, true).GetComponent<Collider2D>()->SetContactFilter(8, 16);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"far<-Hook", "hook<-Far"}));
}

// Reference: every pair worked out from scratch each step, from the transforms and fields alone,
// and so is the collider under a few points asked between the changes (the system keeps what it
// was told of, and a query brings it up to date in the middle of a frame).
// `count` objects in a square of +-`area`, half of them under `parentCount` parents (the second
// under the first), `steps` steps of random moves and changes.
void TriggerFixture::RandomRun(int count, int parentCount, float area, int steps, const Filters* filters) {
  const bool layers = filters != nullptr;
  std::mt19937 rng(19);
  if (layers) scene.System<PhysicsSystem>(FramePhase::Physics).SetContactLayers(~Layers::Mask(Layers::UI));
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  std::vector<GameObject*> parents;
  for (int i = 0; i < parentCount; ++i)
    parents.push_back(&scene.CreateObject("parent" + std::to_string(i), i == 1 ? parents[0] : nullptr));
  auto setFilter = [&](Collider2D& c) {
    const auto& from = c.isTrigger ? filters->trigger : filters->solid;
    const auto [category, mask] = from[pick(static_cast<int>(from.size()))];
    c.SetContactFilter(category, mask);
  };
  std::vector<GameObject*> objects;
  int made = 0;
  auto make = [&] {
    const std::string name = "o" + std::to_string(made++);
    GameObject& o = scene.CreateObject(name, pick(2) ? parents[pick(parentCount)] : nullptr);
    o.tag = name;
    o.transform().SetLocalPosition({real(-area, area), real(-area, area), 0});
    if (pick(2)) Collider2D::AddBox(o, {real(0.3f, 1.5f), real(0.3f, 1.5f)}, pick(3) == 0);
    else Collider2D::AddCircle(o, real(0.2f, 0.8f), pick(3) == 0);
    if (pick(4) == 0) Collider2D::AddCircle(o, 0.4f, pick(2), {0.5f, 0});  // a second one on the object
    if (layers) setFilter(*o.GetComponent<Collider2D>());
    o.AddComponent<ContactLog>(&log);
    objects.push_back(&o);
  };
  for (int i = 0; i < count; ++i) make();

  auto shapeOf = [](const Collider2D& c) {
    const glm::mat4& m = c.transform().LocalToWorld();
    Collider2D::World w{};
    w.shape = c.shape;
    w.center = glm::vec2(m * glm::vec4(c.offset, 0, 1));
    if (c.shape == Collider2D::Shape::Box) {
      w.halfU = glm::vec2(m[0]) * (c.size.x * 0.5f);
      w.halfV = glm::vec2(m[1]) * (c.size.y * 0.5f);
    } else {
      w.radius = c.radius * std::max(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])));
    }
    return w;
  };
  auto takingPart = [&] {
    std::vector<Collider2D*> all;
    for (Collider2D* c : scene.GetSystem<PhysicsSystem>()->colliders())
      if (c->isActiveAndEnabled() && !c->gameObject().pendingDestroy()) all.push_back(c);
    return all;
  };
  // No renderers and z 0 throughout: the newest collider holding the point is the front-most.
  // Point queries do not look at the contact layers.
  auto checkPoint = [&](int step) {
    const glm::vec2 p{real(-area, area), real(-area, area)};
    const unsigned ui = Layers::Mask(Layers::UI), masks[] = {Layers::Everything, ~ui, ui};
    const unsigned mask = layers ? masks[pick(3)] : Layers::Everything;
    Collider2D* expected = nullptr;
    for (Collider2D* c : takingPart())
      if ((mask & Layers::Mask(c->gameObject().layer)) && Collider2D::Holds(shapeOf(*c), p) &&
          (!expected || c->serial() > expected->serial()))
        expected = c;
    ASSERT_EQ(Physics2D::OverlapPoint(scene, p, mask), expected)
        << "step " << step << " at " << p.x << "," << p.y << " mask " << mask;
  };
  std::set<std::pair<uint64_t, uint64_t>> touching;
  for (int step = 0; step < steps; ++step) {
    const int changes = pick(3) == 0 ? pick(4) : 0;  // many steps change nothing
    for (int k = 0; k < changes; ++k) {
      if (pick(2) == 0) checkPoint(step);
      GameObject& o = *objects[pick(static_cast<int>(objects.size()))];
      Collider2D& c = *o.GetComponent<Collider2D>();
      switch (pick(layers ? 16 : 12)) {
        case 0: o.transform().SetLocalPosition(o.transform().localPosition() + glm::vec3(real(-0.5f, 0.5f), real(-0.5f, 0.5f), 0)); break;
        case 1: parents[pick(parentCount)]->transform().SetLocalPosition({real(-1, 1), real(-1, 1), 0}); break;
        case 2: parents[pick(parentCount)]->transform().SetLocalRotationZ(real(0, 90)); break;
        case 3: c.SetSize({real(0.3f, 1.5f), real(0.3f, 1.5f)}); c.SetRadius(real(0.2f, 0.8f)); break;
        case 4: c.SetOffset({real(-0.5f, 0.5f), 0}); break;
        case 5: c.SetTrigger(!c.isTrigger); break;
        case 6: c.SetEnabled(!c.enabled()); break;
        case 7: {
          GameObject& t = pick(2) ? o : *parents[pick(parentCount)];
          t.SetActive(!t.activeSelf());
          break;
        }
        case 8: c.SetShape(c.shape == Collider2D::Shape::Box ? Collider2D::Shape::Circle : Collider2D::Shape::Box); break;
        case 9:
          scene.Destroy(o);
          std::erase(objects, &o);
          make();
          break;
        case 10: o.SetParent(pick(3) == 0 ? nullptr : parents[pick(parentCount)]); break;
        case 11:  // no trigger left: steps without contacts until one comes back
          for (GameObject* each : objects)
            for (const auto& part : each->components())
              if (auto* any = dynamic_cast<Collider2D*>(part.get())) any->SetTrigger(false);
          break;
        case 12: o.layer = o.layer == Layers::UI ? Layers::Default : Layers::UI; break;
        case 13: case 14: case 15: setFilter(c); break;
      }
    }
    for (int k = pick(3); k > 0; --k) checkPoint(step);
    // In sign-in order (a collider made under an inactive parent signs in when it is shown); a
    // begin reports to the earlier collider's object first.
    std::vector<Collider2D*> all = takingPart();
    std::erase_if(all, [](const Collider2D* c) { return c->gameObject().layer == Layers::UI; });
    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::string> expected;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j) {
        const Collider2D& a = *all[i];
        const Collider2D& b = *all[j];
        if ((!a.isTrigger && !b.isTrigger) || &a.gameObject() == &b.gameObject()) continue;
        if (!(a.contactCategory & b.contactMask) || !(b.contactCategory & a.contactMask)) continue;
        const Collider2D::World wa = shapeOf(a), wb = shapeOf(b);
        glm::vec2 amin, amax, bmin, bmax;
        Collider2D::Extent(wa, amin, amax);
        Collider2D::Extent(wb, bmin, bmax);
        if (amax.x < bmin.x || bmax.x < amin.x || amax.y < bmin.y || bmax.y < amin.y) continue;
        if (!Collider2D::Overlap(wa, wb)) continue;
        now.insert({a.serial(), b.serial()});
        if (touching.count({a.serial(), b.serial()})) continue;
        expected.push_back(a.gameObject().name + "<-" + b.gameObject().tag);
        expected.push_back(b.gameObject().name + "<-" + a.gameObject().tag);
      }
    touching = std::move(now);
    log.clear();
    Step();
    ASSERT_EQ(log, expected) << "step " << step;
  }
}

TEST_F(TriggerFixture, ContactsAreThoseOfAFullRecheckThroughRandomMovesAndChanges) { RandomRun(12, 3, 2, 600); }

// More colliders than a 64-bit word holds, and a parent whose move carries more than that while
// as many others stay: the step's sets of pairs span words.
TEST_F(TriggerFixture, ContactsAreThoseOfAFullRecheckWithManyColliders) { RandomRun(130, 1, 5, 300); }

// Objects moving on and off a layer left out of contacts and changing their contact filters,
// touching or not. Some filters accept only what few are, or nothing.
const std::vector<std::pair<uint32_t, uint32_t>> kSome = {{1, ~0u}, {2, ~2u}, {4, 1}, {8, 16}, {16, ~0u}, {1, 0}};
const TriggerFixture::Filters kSomeFilters = {kSome, kSome};
// As in a battle: the triggers (shots) accept only the enemies, so the rest (the interface) can
// touch nothing until one of them turns into a trigger or a trigger changes its filter.
const TriggerFixture::Filters kNarrowFilters = {{{2, 4}}, {{4, ~0u}, {1, ~0u}}};

TEST_F(TriggerFixture, ContactsAreThoseOfAFullRecheckWithALayerLeftOut) { RandomRun(40, 2, 3, 600, &kSomeFilters); }

TEST_F(TriggerFixture, ContactsAreThoseOfAFullRecheckWithManyFilteredColliders) {
  RandomRun(130, 2, 5, 300, &kSomeFilters);
}

TEST_F(TriggerFixture, ContactsAreThoseOfAFullRecheckWithNarrowFilters) { RandomRun(40, 2, 3, 600, &kNarrowFilters); }

TEST(Colliders, ShapesFollowPositionRotationAndScale) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& box = scene.CreateObject("box", &parent);
  box.transform().SetLocalPosition({1, 0, 0});  // world (2, 0)
  box.transform().SetLocalRotationZ(45);
  Collider2D& c = Collider2D::AddBox(box, {1, 1});  // world: a diamond of half-diagonal 1.414
  struct Case {
    glm::vec2 p;
    bool in;
  } points[] = {{{2, 0}, true}, {{2, 1.35f}, true}, {{3.3f, 0}, true}, {{2.9f, 0.9f}, false}, {{0.5f, 0}, false}};
  for (auto [p, in] : points) EXPECT_EQ(c.OverlapPoint(p), in) << p.x << "," << p.y;

  glm::vec2 lo, hi;
  c.Bounds(lo, hi);
  EXPECT_NEAR(lo.x, 2 - 1.41421f, 1e-4);
  EXPECT_NEAR(hi.y, 1.41421f, 1e-4);

  GameObject& other = scene.CreateObject("other");
  Collider2D& round = Collider2D::AddCircle(other, 0.5f, false, {0.5f, 0});
  struct Pair {
    glm::vec2 at;
    bool circle;
    bool touching;
  } pairs[] = {
      {{0.2f, 0}, true, true},      // circle around (0.7, 0) covers the diamond's tip at 0.586
      {{-0.5f, 0}, true, false},    // circle reaches 0.5, short of the tip
      {{2.5f, 0.9f}, true, true},   // centre outside the flank, 0.34 from it
      {{0, 0}, false, false},       // an upright box up to x 0.5, short of the tip
      {{0.8f, 0}, false, true},     // the box's right edge passes the tip
      {{3.3f, 1.3f}, false, false}, // within the diamond's bounds, yet apart across its flank
  };
  for (auto [at, circle, touching] : pairs) {
    other.transform().SetLocalPosition({at, 0});
    round.SetShape(circle ? Collider2D::Shape::Circle : Collider2D::Shape::Box);
    round.SetOffset(circle ? glm::vec2(0.5f, 0) : glm::vec2(0));
    EXPECT_EQ(round.Overlaps(c), touching) << at.x << "," << at.y << (circle ? " circle" : " box");
    EXPECT_EQ(c.Overlaps(round), touching) << "symmetric";
  }
}

TEST(Bodies, ImpulseForceAndGravityMoveAFreeBody) {
  Scene scene;
  GameObject& o = scene.CreateObject("coin");
  Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
  body.SetMass(2);
  body.SetGravityScale(0);
  body.AddForce({10, 4}, ForceMode::Impulse);
  EXPECT_EQ(body.velocity(), glm::vec2(5, 2));
  scene.Step(0.5f);
  EXPECT_EQ(o.transform().position(), glm::vec3(2.5f, 1, 0));

  body.SetVelocity({});
  body.AddForce({40, 0});  // spread over the next step
  scene.Step(0.5f);
  EXPECT_EQ(body.velocity(), glm::vec2(10, 0));
  scene.Step(0.5f);
  EXPECT_EQ(body.velocity(), glm::vec2(10, 0)) << "a force acts for one step only";

  body.SetVelocity({});
  body.SetGravityScale(2);
  for (int i = 0; i < 10; ++i) scene.Step(0.1f);
  EXPECT_NEAR(body.velocity().y, -9.81 * 2 * 1.0, 1e-4);
  EXPECT_LT(o.transform().position().y, 1 - 9.0f);
}

TEST(Bodies, AKinematicBodyIsMovedOnlyByItsTransform) {
  Scene scene;
  GameObject& o = scene.CreateObject("coin");
  o.transform().SetLocalPosition({1, 2, 3});
  Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
  body.SetVelocity({3, 3});
  body.SetKinematic(true);
  body.AddForce({100, 100}, ForceMode::Impulse);
  body.AddForce({100, 100});
  for (int i = 0; i < 5; ++i) scene.Step(0.1f);
  EXPECT_EQ(o.transform().position(), glm::vec3(1, 2, 3));
  body.SetKinematic(false);
  body.SetGravityScale(0);
  scene.Step(0.5f);
  EXPECT_EQ(o.transform().position(), glm::vec3(2.5f, 3.5f, 3)) << "no force was stored while kinematic";
  body.AddForce({10, 0});
  body.SetKinematic(true);
  body.SetKinematic(false);
  scene.Step(0.5f);
  EXPECT_EQ(body.velocity(), glm::vec2(3, 3)) << "turned kinematic, it dropped the waiting force";
}

// Bodies that stop and start again in any order each keep their own state and move by it.
TEST(Bodies, EachBodyKeepsItsStateAsOthersStopAndStart) {
  Scene scene;
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 6; ++i) {
    GameObject& o = scene.CreateObject("coin");
    Rigidbody2D& b = o.AddComponent<Rigidbody2D>();
    b.SetGravityScale(0);
    b.SetVelocity({float(i + 1), 0});
    bodies.push_back(&b);
  }
  std::vector<float> expected(6, 0.0f);
  auto step = [&] {
    scene.Step(1);
    for (int i = 0; i < 6; ++i)
      if (bodies[i] && bodies[i]->enabled() && !bodies[i]->isKinematic()) expected[i] += float(i + 1);
  };
  step();
  bodies[0]->SetKinematic(true);  // the first, the last and one between leave the list
  bodies[5]->SetEnabled(false);
  bodies[2]->SetKinematic(true);
  step();
  bodies[0]->SetKinematic(false);  // and come back in another order
  bodies[5]->SetEnabled(true);
  bodies[3]->SetEnabled(false);
  step();
  bodies[2]->SetKinematic(false);
  bodies[3]->SetEnabled(true);
  step();
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(bodies[i]->gameObject().transform().localPosition().x, expected[i]) << i;
    EXPECT_EQ(bodies[i]->velocity(), glm::vec2(float(i + 1), 0)) << i;
  }
  scene.Destroy(bodies[1]->gameObject());  // gone at the frame's end, its place taken
  bodies[1] = nullptr;
  step();
  step();
  for (int i = 2; i < 6; ++i) EXPECT_EQ(bodies[i]->gameObject().transform().localPosition().x, expected[i]) << i;
}

TEST(Bodies, ABodyUnderAParentMovesInWorldUnits) {
  Scene scene;
  GameObject& parent = scene.CreateObject("panel");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& o = scene.CreateObject("coin", &parent);
  o.transform().SetLocalPosition({1, 0, 0});  // world (12, 0)
  Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetVelocity({4, 0});
  scene.Step(0.5f);
  EXPECT_EQ(o.transform().position(), glm::vec3(14, 0, 0));
  EXPECT_EQ(o.transform().localPosition(), glm::vec3(2, 0, 0)) << "two world units are one of the parent's";
}

// The step leaves out terms that cannot change a value (no force, no gravity): every value
// comes out as the plain formulas make it: bit for bit, -0 and infinities included; NaN as NaN.
TEST(Bodies, AStepIsThePlainFormulasBitForBit) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInf = std::numeric_limits<float>::infinity();
  const float values[] = {0.0f, -0.0f, 1.0f, -2.5f, 1e-40f, -1e-40f, 3e38f, kInf, -kInf, kNaN};
  const float scales[] = {0.0f, -0.0f, 1.0f, -1.0f, kNaN};
  const float masses[] = {1.0f, 0.0f, -1.0f, 1e-30f, kInf, kNaN};
  const float drags[] = {0.0f, 3.0f, -0.5f, kNaN};
  const float steps[] = {1.0f / 60, 0.0f, -0.0f, -0.25f, kInf, kNaN};
  // A NaN's sign and payload are the compiler's to pick (it may swap the operands of a sum), so
  // every NaN counts as one value; everything else, -0 included, must match to the bit.
  auto bits = [](float f) {
    if (std::isnan(f)) return uint32_t{0x7fc00000};
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
  };
  std::mt19937 rng(7);
  auto any = [&](const auto& list) { return list[std::uniform_int_distribution<size_t>(0, std::size(list) - 1)(rng)]; };
  Scene scene;
  GameObject& o = scene.CreateObject("coin");
  Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
  for (int round = 0; round < 20000; ++round) {
    const glm::vec2 v0{any(values), any(values)}, force{any(values), any(values)};
    const glm::vec3 p0{any(values), any(values), 1.0f};
    body.SetVelocity(v0);
    body.SetGravityScale(any(scales));
    body.SetMass(any(masses));
    body.SetLinearDrag(any(drags));
    const float dt = any(steps);
    o.transform().SetLocalPosition(p0);
    if (round % 2) body.AddForce(force);  // a force is kept only when finite, with a mass above 0
    const bool kept = round % 2 && body.mass() > 0.0f && std::isfinite(force.x) && std::isfinite(force.y);
    // The plain formulas, as written out for a body before the step left out any term.
    glm::vec2 v = v0;
    const glm::vec2 pending = kept ? glm::vec2(0.0f) + force : glm::vec2(0.0f);
    if (body.mass() > 0.0f) v += pending / body.mass() * dt;
    v.y += Rigidbody2D::kGravity * body.gravityScale() * dt;
    if (body.linearDrag() > 0.0f) v /= 1.0f + body.linearDrag() * dt;
    const glm::vec3 p{p0.x + v.x * dt, p0.y + v.y * dt, p0.z};
    scene.Step(dt);
    const glm::vec3 got = o.transform().localPosition();
    ASSERT_EQ(bits(body.velocity().x), bits(v.x)) << round;
    ASSERT_EQ(bits(body.velocity().y), bits(v.y)) << round;
    ASSERT_EQ(bits(got.x), bits(p.x)) << round;
    ASSERT_EQ(bits(got.y), bits(p.y)) << round;
  }
}

// Bodies move while enabled on an active object, and not once it is to be destroyed.
TEST(Bodies, OnlyEnabledBodiesOfActiveObjectsMove) {
  Scene scene;
  GameObject& o = scene.CreateObject("coin");
  Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetVelocity({1, 0});
  auto x = [&] { return o.transform().localPosition().x; };
  scene.Step(1);
  EXPECT_EQ(x(), 1);
  body.SetEnabled(false);
  scene.Step(1);
  EXPECT_EQ(x(), 1);
  body.SetEnabled(true);
  scene.Step(1);
  EXPECT_EQ(x(), 2);
  o.SetActive(false);
  scene.Step(1);
  o.SetActive(true);
  scene.Step(1);
  EXPECT_EQ(x(), 3);
  GameObject& inactive = scene.CreateObject("hidden");
  inactive.SetActive(false);
  Rigidbody2D& later = inactive.AddComponent<Rigidbody2D>();  // awakes when shown
  later.SetGravityScale(0);
  later.SetVelocity({1, 0});
  scene.Step(1);
  EXPECT_EQ(inactive.transform().localPosition().x, 0);
  inactive.SetActive(true);
  scene.Step(1);
  EXPECT_EQ(inactive.transform().localPosition().x, 1);
  struct Last : Component {
    float* x;
    explicit Last(float* at) : x(at) {}
    void OnDestroy() override { *x = transform().localPosition().x; }
  };
  float last = 0;
  o.AddComponent<Last>(&last);
  scene.Destroy(o);
  scene.Step(1);
  EXPECT_EQ(last, 5) << "not in the frame it is destroyed";
}
