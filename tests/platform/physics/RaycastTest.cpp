/*
 * Checks which collider is found under a camera's pixel or at a world point, and in what order
 * overlapping ones win. The fixture gives each test a new scene and camera; Box places named
 * colliders and Hit reduces a raycast to the name it found, so most checks compare strings.
 * Changes are followed by a query, mostly with no scene step between them, so the answers must
 * come from the present state. The last test uses no camera: it holds a collider's own point test
 * against a formula written out here.
 */
#include "platform/input/Camera.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Scene.h"

#if __has_include("platform/render/SpriteRenderer.h")
#include "platform/render/SpriteRenderer.h"
#define HAVE_SPRITES 1
#endif

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace engine;

namespace {

// A camera looking at (10, 0), 10 units tall: its centre pixel (360, 640) is world (10, 0).
struct RaycastFixture : ::testing::Test {
  Scene scene;
  // Members are constructed in the order they are declared, so scene must stay above cam, whose
  // initialiser creates an object in it.
  Camera& cam = [this]() -> Camera& {
    GameObject& o = scene.CreateObject("MainCamera");
    o.transform().SetLocalPosition({10, 0, -10});
    return o.AddComponent<Camera>();
  }();
  const glm::vec2 centre{360, 640};

  Collider2D& Box(const char* name, glm::vec2 at, glm::vec2 size, int layer = Layers::Default) {
    GameObject& o = scene.CreateObject(name);
    o.layer = layer;
    o.transform().SetLocalPosition({at, 0});
    return Collider2D::AddBox(o, size);
  }
  // An expected "" means that nothing was hit, so boxes need names that are not empty. The pointer
  // leads into the object's own name: compare it before that object goes away.
  const char* Hit(glm::vec2 px, unsigned mask = Layers::Everything) {
    Collider2D* c = Physics2D::Raycast(scene, cam, px, mask);
    return c ? c->gameObject().name.c_str() : "";
  }
};

}  // namespace

TEST_F(RaycastFixture, NothingIsHitInAnEmptySceneOrBesideEveryCollider) {
  EXPECT_STREQ(Hit(centre), "");
  Box("far", {0, 0}, {1, 1});  // under the origin, which this camera does not look at
  EXPECT_STREQ(Hit(centre), "");
  // Asked by world point, the box is found, so the misses above come from where the camera looks
  // and not from a missing collider.
  EXPECT_EQ(Physics2D::OverlapPoint(scene, {0, 0})->gameObject().name, "far");
}

TEST_F(RaycastFixture, TheNearerZThenTheNewestOfOverlappingCollidersIsInFront) {
  // Cameras look along +z: a smaller z is nearer, whatever the order of creation.
  Box("near", {10, 0}, {2, 2}).transform().SetLocalZ(-1);
  // The far box is the newer one, so "near" can win only if z is compared before age.
  Box("far", {10, 0}, {2, 2}).transform().SetLocalZ(2);
  EXPECT_STREQ(Hit(centre), "near");
  scene.Destroy(scene.Find("near")->id());
  scene.Destroy(scene.Find("far")->id());
  // The step clears out the destroyed pair, so only the boxes made below are left at the centre.
  scene.Step(0.016f);

  Box("back", {10, 0}, {4, 4});
  Box("front", {10, 0}, {1, 1});
  // This box and the disabled one are newer than "front" and would win if they were still
  // considered.
  Box("inactive", {10, 0}, {1, 1}).gameObject().SetActive(false);
  Collider2D& off = Box("disabled", {10, 0}, {1, 1});
  off.SetEnabled(false);
  EXPECT_STREQ(Hit(centre), "front");
  EXPECT_STREQ(Hit(centre + glm::vec2(200, 0)), "back") << "1.56 units right: outside the small box";
  scene.Destroy(scene.Find("front")->id());
  EXPECT_STREQ(Hit(centre), "back") << "an object being destroyed is no longer hit";
}

// A box counts only if its layer's bit is in both masks. Where both boxes pass, as in the first
// case, "tutorial" wins as the newer; the fourth case has no layer common to its masks.
TEST_F(RaycastFixture, OnlyLayersInBothTheCullingMaskAndTheQueryMaskAreHit) {
  Box("ui", {10, 0}, {2, 2}, Layers::UI);
  Box("tutorial", {10, 0}, {1, 1}, Layers::Tutorial);
  struct Case {
    unsigned culling, query;
    const char* hit;
  } cases[] = {
      {Layers::Everything, Layers::Everything, "tutorial"},
      {Layers::Everything, Layers::Mask(Layers::UI), "ui"},
      {Layers::Mask(Layers::UI), Layers::Everything, "ui"},
      {Layers::Mask(Layers::UI), Layers::Mask(Layers::Tutorial), ""},
      {Layers::Mask(Layers::Default), Layers::Everything, ""},
  };
  for (auto [culling, query, hit] : cases) {
    cam.cullingMask = culling;
    EXPECT_STREQ(Hit(centre, query), hit) << culling << " " << query;
  }
}

#ifdef HAVE_SPRITES
TEST_F(RaycastFixture, AHigherSortingOrderIsInFrontOfANewerCollider) {
  Collider2D& panel = Box("panel", {10, 0}, {4, 4});
  // Both boxes lie at z 0 and "newer" would win by age, so only the sorting order can put the
  // panel in front.
  panel.gameObject().AddComponent<SpriteRenderer>().sortingOrder = 5;
  Box("newer", {10, 0}, {1, 1});
  EXPECT_STREQ(Hit(centre), "panel");
}
#endif

TEST_F(RaycastFixture, AColliderIsHitWhereItIsNowAfterItOrAParentChanged) {
  GameObject& panel = scene.CreateObject("panel");
  GameObject& button = scene.CreateObject("button", &panel);
  button.transform().SetLocalPosition({10, 0, 0});
  Collider2D& c = Collider2D::AddBox(button, {1, 1});
  const glm::vec2 right = centre + glm::vec2(128, 0);  // world (11, 0)
  EXPECT_STREQ(Hit(centre), "button");
  EXPECT_STREQ(Hit(right), "");
  // Each change is asked about at once, with no frame between: nothing may answer from before.
  panel.transform().SetLocalX(1);
  EXPECT_STREQ(Hit(centre), "") << "the parent moved it to (11, 0)";
  EXPECT_STREQ(Hit(right), "button");
  panel.transform().SetLocalX(0);
  // Three units wide around x 10, the box reaches from 8.5 to 11.5 and so covers 11.
  c.SetSize({3, 1});
  EXPECT_STREQ(Hit(right), "button") << "grown";
  c.SetSize({1, 1});
  c.SetOffset({1, 0});
  EXPECT_STREQ(Hit(centre), "") << "offset";
  EXPECT_STREQ(Hit(right), "button");
  // The offset of (1, 0) stays when the shape changes, so the circle's centre is at (11, 0).
  c.SetShape(Collider2D::Shape::Circle);
  c.SetRadius(0.25f);
  EXPECT_STREQ(Hit(right + glm::vec2(0, 40)), "") << "a small circle now, 0.31 above its centre";
  panel.transform().SetLocalScale({2, 2, 1});  // the circle at (22, 0): out of this camera's sight
  EXPECT_STREQ(Hit(right), "");
  // The doubled parent takes the centre from 11 to 22 and the radius from 0.25 to 0.5; a point 0.4
  // up would miss if the radius had not grown.
  EXPECT_EQ(Physics2D::OverlapPoint(scene, {22, 0.4f})->gameObject().name, "button") << "radius 0.5 now";
  c.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint(scene, {22, 0}), nullptr);
  c.SetEnabled(true);
  panel.SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint(scene, {22, 0}), nullptr);
  panel.SetActive(true);
  EXPECT_EQ(Physics2D::OverlapPoint(scene, {22, 0}), &c);
}

// The quick rejection by distance from the centre never turns away a point the exact test
// takes: points on and a few float steps either side of every edge and corner, of boxes plain,
// long, thin and sheared (a rotated child of an unevenly scaled parent), and of circles.
TEST(PointQueries, AgreeWithTheExactShapeTestAtTheEdges) {
  Scene scene;
  // The fixed seed makes a failing round come out the same on every run.
  std::mt19937 rng(7);
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  GameObject& parent = scene.CreateObject("parent");
  GameObject& o = scene.CreateObject("shape", &parent);
  Collider2D& c = Collider2D::AddBox(o, {1, 1});
  auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
  int checked = 0, inside = 0;
  for (int round = 0; round < 400; ++round) {
    const float stretch = round % 4 == 0 ? real(1, 500) : real(0.5f, 2);  // up to 500:1
    // Uneven scale here and the child's own rotation below come in the same rounds, every third;
    // together they shear the box into a parallelogram.
    parent.transform().SetLocalScale({round % 3 == 0 ? real(0.2f, 3) : 1, 1, 1});
    parent.transform().SetLocalRotationZ(real(0, 360));
    o.transform().SetLocalPosition({real(-50, 50), real(-50, 50), 0});
    o.transform().SetLocalRotationZ(round % 3 == 0 ? real(0, 360) : 0);
    c.SetShape(round % 5 == 0 ? Collider2D::Shape::Circle : Collider2D::Shape::Box);
    c.SetSize({real(0.01f, 4) * stretch, real(0.01f, 4)});
    c.SetRadius(real(0.01f, 4));
    const Collider2D::World& w = c.world();
    // The exact tests as they stand, from the world shape.
    auto exact = [&](glm::vec2 p) {
      const glm::vec2 d = p - w.center;
      if (w.shape == Collider2D::Shape::Circle) return glm::dot(d, d) <= w.radius * w.radius;
      // Solves d = a * halfU + b * halfV; the point is inside when a and b both lie within -1 to
      // 1. With halfU (2, 0), halfV (0, 1) and d (1, 0.5), det is 2 and both come to 0.5. Keep the
      // order of the arithmetic: this close to an edge, another rounding can change the answer.
      const float det = cross(w.halfU, w.halfV);
      if (std::abs(det) < 1e-12f) return false;
      return std::abs(cross(d, w.halfV) / det) <= 1.0f && std::abs(cross(w.halfU, d) / det) <= 1.0f;
    };
    // A circle gets two radii at right angles as its axes, so the same s and t grid serves both
    // shapes.
    const glm::vec2 u = w.shape == Collider2D::Shape::Box ? w.halfU : glm::vec2(w.radius, 0);
    const glm::vec2 v = w.shape == Collider2D::Shape::Box ? w.halfV : glm::vec2(0, w.radius);
    for (float s : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.5f})
      for (float t : {-1.0f, 0.0f, 1.0f, -1.2f}) {
        const glm::vec2 edge = w.center + s * u + t * v;
        for (int dx = -3; dx <= 3; ++dx)
          for (int dy = -3; dy <= 3; ++dy) {
            glm::vec2 p = edge;
            // Steps through neighbouring float values, since a fixed distance could vanish in
            // rounding at coordinates near 50.
            for (int k = 0; k < std::abs(dx); ++k) p.x = std::nextafter(p.x, dx < 0 ? -1e30f : 1e30f);
            for (int k = 0; k < std::abs(dy); ++k) p.y = std::nextafter(p.y, dy < 0 ? -1e30f : 1e30f);
            const bool want = exact(p);
            ASSERT_EQ(c.OverlapPoint(p), want) << "round " << round << " at " << p.x << "," << p.y;
            ++checked;
            inside += want;
          }
      }
  }
  // Guards the test itself: if nearly all points fell on one side, agreement would prove little.
  EXPECT_GT(inside, checked / 10) << "the points straddle the edges";
  EXPECT_LT(inside, checked * 9 / 10);
}
