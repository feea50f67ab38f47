#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float overshoot;
  float expected;
};
void PrintTo(const EaseCase& c, std::ostream* os) {
  *os << "curve " << int(c.ease) << " at " << c.t << " overshoot " << c.overshoot;
}

class EaseAt : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseAt, KnownPoint) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(EaseValue(c.ease, c.t, c.overshoot), c.expected, 1e-5f);
}

// Back with s = 3 by hand: in(0.5) = 0.25 * (4*0.5 - 3) = -0.25; out(0.5) = 1 + 0.25*(4*-0.5 + 3) = 1.25.
INSTANTIATE_TEST_SUITE_P(Curves, EaseAt,
                         testing::Values(EaseCase{Ease::Linear, 0.25f, 0, 0.25f}, EaseCase{Ease::InQuad, 0.5f, 0, 0.25f},
                                         EaseCase{Ease::OutQuad, 0.5f, 0, 0.75f},
                                         EaseCase{Ease::InOutQuad, 0.25f, 0, 0.125f},
                                         EaseCase{Ease::InOutQuad, 0.5f, 0, 0.5f},
                                         EaseCase{Ease::InOutQuad, 0.75f, 0, 0.875f},
                                         EaseCase{Ease::InBack, 0.5f, 3.0f, -0.25f},
                                         EaseCase{Ease::OutBack, 0.5f, 3.0f, 1.25f},
                                         EaseCase{Ease::OutBack, 0.5f, 1.70158f, 1.0876975f}));

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack}) {
    EXPECT_EQ(EaseValue(e, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(EaseValue(e, 1.0f, 3.0f), 1.0f);
  }
}

class TweenTest : public testing::Test {
 protected:
  void Run(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) scene.Step(dt);
  }
  Scene scene;
  GameObject& obj = scene.CreateObject("thing");
};

TEST_F(TweenTest, MoveReachesItsTargetExactlyAtItsDuration) {
  obj.transform().SetPosition({1, 1, 0});
  int completions = 0;
  Tweens::Move(obj, {3, -2, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  scene.Step(0.1f);  // made between frames: it moves in the very next one
  EXPECT_NEAR(obj.transform().position().x, 1.2f, 1e-5f);
  Run(8);
  EXPECT_EQ(completions, 0);
  EXPECT_NE(obj.transform().position(), glm::vec3(3, -2, 0));
  Run(1);
  EXPECT_EQ(obj.transform().position(), glm::vec3(3, -2, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::Count(obj), 0u);
  Run(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StartValuesAreReadAfterTheDelay) {
  Tween t = Tweens::LocalMoveX(obj, 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Run(3);
  obj.transform().SetLocalPosition({4, 7, 0});  // moved by someone else while waiting
  Run(2);                                     // delay over: starts from x = 4
  EXPECT_NEAR(obj.transform().localPosition().x, 4.0f, 1e-5f);
  Run(5);
  EXPECT_NEAR(obj.transform().localPosition().x, 7.0f, 1e-4f);
  EXPECT_EQ(obj.transform().localPosition().y, 7.0f);  // one axis only
  Run(5);
  EXPECT_EQ(obj.transform().localPosition().x, 10.0f);
  EXPECT_FALSE(t.IsActive());
}

struct LoopCase {
  int loops;
  LoopType type;
  float endScale;
};
void PrintTo(const LoopCase& c, std::ostream* os) {
  *os << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart");
}

class Loops : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, EndWhereTheyShouldAndCompleteOnce) {
  const LoopCase c = GetParam();
  int completions = 0;
  Tweens::Scale(obj, glm::vec3(2), 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
    ++completions;
  });
  Run(5 * c.loops - 1);
  EXPECT_EQ(completions, 0);
  Run(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(obj.transform().localScale(), glm::vec3(c.endScale));
  Run(10);
  EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, Loops,
                         testing::Values(LoopCase{1, LoopType::Yoyo, 2}, LoopCase{2, LoopType::Yoyo, 1},
                                         LoopCase{3, LoopType::Yoyo, 2}, LoopCase{8, LoopType::Yoyo, 1},
                                         LoopCase{3, LoopType::Restart, 2}));

TEST_F(TweenTest, YoyoGoesBackAndForthAndForeverNeverCompletes) {
  bool completed = false;
  std::vector<float> ys;
  Tweens::LocalMoveY(obj, 1, 0.2f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
    completed = true;
  });
  for (int i = 0; i < 8; ++i) {
    scene.Step(0.1f);
    ys.push_back(obj.transform().localPosition().y);
  }
  const std::vector<float> expected{0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0};
  for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], expected[i], 1e-5f) << i;
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::Count(obj), 1u);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  std::vector<float> seen;
  Tween t = Tweens::Value(obj, 0, 1, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
  Run(3);
  t.Pause();
  Run(5);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Run(7);
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_NEAR(seen[3], 0.4f, 1e-5f);
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
  int done = 0;
  Tween plain = Tweens::LocalMoveX(obj, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Run(2);
  plain.Kill();
  Run(3);
  EXPECT_NEAR(obj.transform().localPosition().x, 2.0f, 1e-5f);
  EXPECT_EQ(done, 0);
  plain.Kill(true);  // ended already: nothing more happens
  EXPECT_EQ(done, 0);

  Tween delayed = Tweens::Scale(obj, glm::vec3(3), 1.0f).SetDelay(5).OnComplete([&] { ++done; });
  delayed.Kill(true);  // completes even before it started
  EXPECT_EQ(obj.transform().localScale(), glm::vec3(3));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(delayed.IsActive());
}

TEST_F(TweenTest, KillAllOfAnObjectOptionallyCompletes) {
  GameObject& other = scene.CreateObject("other");
  std::vector<std::string> done;
  Tweens::LocalMoveX(obj, 5, 1).OnComplete([&] { done.push_back("x"); });
  Tweens::Scale(obj, glm::vec3(2), 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done.push_back("scale"); });
  Tweens::LocalMoveX(other, 5, 1).OnComplete([&] { done.push_back("other"); });
  Run(1);
  Tweens::Kill(obj, true);
  EXPECT_EQ(done, (std::vector<std::string>{"x", "scale"}));
  EXPECT_EQ(obj.transform().localPosition().x, 5.0f);
  EXPECT_EQ(obj.transform().localScale(), glm::vec3(2));
  EXPECT_EQ(Tweens::Count(obj), 0u);
  EXPECT_EQ(Tweens::Count(other), 1u);
  Tweens::Kill(other);
  Run(20);
  EXPECT_EQ(done.size(), 2u);
  EXPECT_LT(other.transform().localPosition().x, 5.0f);
}

TEST_F(TweenTest, TweenDiesWithItsObjectSilently) {
  bool completed = false;
  Tween t = Tweens::Move(obj, {5, 0, 0}, 1).OnComplete([&] { completed = true; });
  Run(2);
  scene.Destroy(obj);
  EXPECT_TRUE(t.IsActive());  // the object lives until the end of the frame, and so does its tween
  scene.FlushDestroys();
  EXPECT_FALSE(t.IsActive());
  Run(20);
  EXPECT_FALSE(completed);
  t.Kill(true);  // a dead handle is harmless
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, HandleOutlivesTheScene) {
  Tween t;
  {
    Scene other;
    GameObject& o = other.CreateObject();
    t = Tweens::Value(o, 0, 1, 1, [](float) {});
    EXPECT_TRUE(t.IsActive());
  }
  EXPECT_FALSE(t.IsActive());
  t.Pause();
  t.Kill(true);
}

TEST_F(TweenTest, CompletionThatDestroysTheObjectAndStartsAnotherTween) {
  GameObject& next = scene.CreateObject("next");
  std::vector<float> nextValues;
  Tween second;
  Tweens::Value(obj, 0, 1, 0.1f, [](float) {}).OnComplete([&] {
    scene.Destroy(obj);
    second = Tweens::Value(next, 0, 1, 0.2f, [&](float v) { nextValues.push_back(v); }).SetEase(Ease::Linear);
  });
  // Later in the same pass, on the object just destroyed: it must not run.
  int laterCalls = 0;
  Tweens::Value(obj, 0, 1, 1, [&](float) { ++laterCalls; });
  scene.Step(0.1f);
  EXPECT_EQ(laterCalls, 0);        // its owner was destroyed earlier in the pass
  EXPECT_TRUE(nextValues.empty());  // made during the pass: first moves next frame
  EXPECT_TRUE(second.IsActive());
  scene.Step(0.1f);
  scene.Step(0.1f);
  EXPECT_EQ(nextValues, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(TweenTest, TweenKilledDuringThePassIsSkipped) {
  int calls = 0;
  Tween victim;
  Tweens::Value(obj, 0, 1, 1, [&](float) { victim.Kill(); });
  victim = Tweens::Value(obj, 0, 1, 1, [&](float) { ++calls; });
  Run(3);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(victim.IsActive());
}

// A callback is destroyed when its tween's record is freed; what it holds may end or make
// tweens from its destructor, while the records are being freed.
TEST_F(TweenTest, CallbackDyingWithItsTweenMayEndAndMakeTweens) {
  struct OnDeath {
    std::function<void()> fn;
    ~OnDeath() { fn(); }
  };
  int otherCalls = 0, madeCalls = 0;
  Tween other = Tweens::Value(obj, 0, 1, 10, [&](float) { ++otherCalls; });
  auto last = std::make_shared<OnDeath>();
  last->fn = [&] {
    Tweens::Value(obj, 0, 1, 10, [&](float) { ++madeCalls; });  // in the slot just freed
    other.Kill();
  };
  Tweens::Value(obj, 0, 1, 0.1f, [](float) {}).OnComplete([last] {});
  last.reset();
  Run(1);  // the short tween ends and is freed, and its completion with it
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(otherCalls, 1);
  Run(2);
  EXPECT_EQ(otherCalls, 1);
  EXPECT_EQ(madeCalls, 2);
  EXPECT_EQ(Tweens::Count(obj), 1u);
}

TEST_F(TweenTest, UpdateCallbackKillingItselfIsSafe) {
  int calls = 0;
  Tween self;
  self = Tweens::Value(obj, 0, 1, 1, [&](float) {
    ++calls;
    self.Kill(true);
  });
  Run(3);
  EXPECT_EQ(calls, 2);  // once by the pass, once by the completing kill
  EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, NewerTweenWinsOnTheSameProperty) {
  Tweens::LocalMoveX(obj, 10, 1).SetEase(Ease::Linear);
  Tweens::LocalMoveX(obj, -10, 0.5f).SetEase(Ease::Linear);
  Run(1);
  // The older one wrote 1 first, the newer one started from there and wrote last.
  EXPECT_NEAR(obj.transform().localPosition().x, 1.0f - 11.0f * 0.2f, 1e-5f);
  Run(4);
  EXPECT_EQ(obj.transform().localPosition().x, -10.0f);
  Run(1);  // the newer one ended; the older one carries on from its own course
  EXPECT_NEAR(obj.transform().localPosition().x, 6.0f, 1e-5f);
}

TEST_F(TweenTest, NewerTweenWinsEvenInTheSlotOfAnOldOne) {
  // Long after other tweens have come and gone, the pool hands a new tween a lower slot than an
  // older one on the same property: it must still write last.
  Tweens::Value(obj, 0, 1, 0.1f, [](float) {});
  Tweens::LocalMoveX(obj, 10, 1).SetEase(Ease::Linear);
  Run(2);  // the value tween is done and its slot free; the move is at 2
  Tweens::LocalMoveX(obj, -10, 0.5f).SetEase(Ease::Linear);
  Run(1);
  // The older one wrote 3, the newer one started from there and wrote last.
  EXPECT_NEAR(obj.transform().localPosition().x, 3.0f - 13.0f * 0.2f, 1e-5f);
}

TEST_F(TweenTest, TweensMadeAndKilledBetweenFramesLeaveThePassAsItWas) {
  // Thousands of slots freed and made again with no pass between: the ones that live still run
  // once a pass, oldest first.
  for (int i = 0; i < 3000; ++i) Tweens::Value(obj, 0, 1, 1, [](float) {}).Kill();
  Tweens::LocalMoveX(obj, 10, 1).SetEase(Ease::Linear);
  for (int i = 0; i < 3000; ++i) Tweens::Value(obj, 0, 1, 1, [](float) {}).Kill();
  Tweens::LocalMoveX(obj, -10, 0.5f).SetEase(Ease::Linear);
  EXPECT_EQ(Tweens::Count(obj), 2u);
  Run(1);
  EXPECT_NEAR(obj.transform().localPosition().x, 1.0f - 11.0f * 0.2f, 1e-5f);
  Run(5);
  EXPECT_NEAR(obj.transform().localPosition().x, 6.0f, 1e-5f);
}

TEST_F(TweenTest, KeepsRunningWhileItsObjectIsInactive) {
  Tweens::Scale(obj, glm::vec3(0), 0.3f);
  obj.SetActive(false);
  Run(3);
  EXPECT_EQ(obj.transform().localScale(), glm::vec3(0));
}

TEST_F(TweenTest, RotateTurnsTheLocalAngles) {
  Tweens::Rotate(obj, {0, 0, 90}, 0.2f).SetEase(Ease::Linear);
  Run(1);
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 45.0f, 1e-4f);
  Run(1);
  EXPECT_EQ(obj.transform().localEulerAngles().z, 90.0f);
}

TEST_F(TweenTest, MoveIsInWorldSpaceUnderAParent) {
  GameObject& parent = scene.CreateObject("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  obj.SetParent(&parent);
  Tweens::Move(obj, {12, 3, 0}, 0.1f);
  Run(1);
  EXPECT_NEAR(obj.transform().localPosition().x, 2.0f, 1e-4f);
  EXPECT_NEAR(obj.transform().localPosition().y, 3.0f, 1e-4f);
}

}  // namespace
