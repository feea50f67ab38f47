#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Heading.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

class PathTest : public testing::Test {
 protected:
  void Run(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) scene.Step(dt);
  }
  glm::vec3 pos() const { return obj.transform().position(); }
  Scene scene;
  GameObject& obj = scene.CreateObject("flyer");
};

TEST_F(PathTest, StraightPathKeepsEvenSpeedAndReportsEachPoint) {
  // Segments of 1 and 2 units: a third of the time reaches the corner.
  std::vector<std::pair<int, glm::vec3>> reached;
  Tweens::Path(obj, {{1, 0, 0}, {1, 2, 0}}, 0.9f, PathType::Linear)
      .SetEase(Ease::Linear)
      .OnWaypoint([&](int k) { reached.push_back({k, pos()}); });
  Run(3);
  EXPECT_NEAR(pos().x, 1.0f, 1e-4f);
  EXPECT_NEAR(pos().y, 0.0f, 1e-4f);
  Run(6);
  EXPECT_EQ(pos(), glm::vec3(1, 2, 0));
  ASSERT_EQ(reached.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(reached[k].first, k);
  EXPECT_NEAR(reached[1].second.x, 1.0f, 1e-4f);  // reported on the frame it got there
}

TEST_F(PathTest, CurveGoesThroughItsWaypointsAtEvenSpeed) {
  obj.transform().SetPosition({0, 0, 0});
  const std::vector<glm::vec3> points{{0.2f, 1, 0}, {0.4f, 2, 0}, {0.2f, 4, 0}, {3, 3, 0}};
  std::vector<glm::vec3> atWaypoint;
  Tweens::Path(obj, points, 2.0f).SetEase(Ease::Linear).OnWaypoint([&](int k) { atWaypoint.push_back(pos()); });
  std::vector<float> steps;
  glm::vec3 last = pos();
  for (int i = 0; i < 200; ++i) {
    scene.Step(0.01f);
    steps.push_back(glm::distance(last, pos()));
    last = pos();
  }
  EXPECT_EQ(pos(), points.back());
  const auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
  EXPECT_LT(*hi / *lo, 1.15f);
  ASSERT_EQ(atWaypoint.size(), 5u);
  for (size_t k = 1; k < 5; ++k) EXPECT_LT(glm::distance(atWaypoint[k], points[k - 1]), 0.05f) << k;
}

// PointAt searches from where it found the last point; asked in any order it must give what a
// course asked once gives (zero-length pieces included, where distances repeat).
TEST(TweenPathTest, PointsInAnyOrderAreThoseOfAFreshCourse) {
  const std::vector<glm::vec3> waypoints{{0.2f, 1, 0}, {0.2f, 1, 0}, {0.4f, 2, 0}, {3, 3, 0}, {3, 3, 0}};
  for (const PathType type : {PathType::CatmullRom, PathType::Linear}) {
    TweenPath used(waypoints, type, PathMode::TopDown2D, 10);
    used.Build({0, 0, 0});
    std::vector<float> fractions;
    for (int i = 0; i <= 40; ++i) fractions.push_back(i / 40.0f);        // forward
    for (int i = 40; i >= 0; --i) fractions.push_back(i / 40.0f - 0.001f);  // back
    for (int i = 0; i < 60; ++i) fractions.push_back(((i * 37) % 61) / 60.0f);  // jumping about
    for (const float f : fractions) {
      TweenPath fresh(waypoints, type, PathMode::TopDown2D, 10);
      fresh.Build({0, 0, 0});
      EXPECT_EQ(used.PointAt(f), fresh.PointAt(f)) << f;
    }
  }
}

// Finished courses are kept for the next path tween: a course made in a used one must fly,
// turn and report exactly as one made in a scene that never had a path.
TEST(TweenPathTest, ReusedCourseFliesAsAFreshOne) {
  struct Frame {
    glm::vec3 position, angles;
    std::vector<int> reached;
  };
  const auto fly = [](Scene& scene) {
    GameObject& coin = scene.CreateObject("coin");
    coin.transform().SetPosition({1, 1, 0});
    std::vector<int> reached;
    Tweens::Path(coin, {{1.2f, 2, 0}, {1.4f, 3, 0}, {4, 4, 0}}, 0.5f)
        .SetEase(Ease::OutQuad)
        .OnWaypoint([&](int k) { reached.push_back(k); });
    std::vector<Frame> frames;
    for (int i = 0; i < 35; ++i) {
      scene.Step(1.0f / 60.0f);
      frames.push_back({coin.transform().position(), coin.transform().localEulerAngles(), reached});
    }
    return frames;
  };
  Scene used;
  // Courses of every kind end, each in its own way: finished, killed halfway, with their objects.
  for (int round = 0; round < 3; ++round) {
    GameObject& shot = used.CreateObject("shot");
    GameObject& other = used.CreateObject("other");
    Tweens::Path(shot, {{0, 5, 0}, {-3, 9, 0}, {-3, 9, 0}, {7, 1, 0}, {2, 2, 2}, {0, 0, 0}}, 0.3f, PathType::Linear,
                 PathMode::Sidescroller2D, 25)
        .SetLookAt(0.2f)
        .SetLoops(3, LoopType::Yoyo)
        .OnWaypoint([](int) {});
    Tween halfway = Tweens::Path(other, {{9, 9, 0}}, 1.0f).SetLookAt(0.01f);
    for (int i = 0; i < 20; ++i) used.Step(1.0f / 60.0f);
    halfway.Kill();
    used.Destroy(shot);
    used.Destroy(other);
    used.Step(1.0f / 60.0f);
    // Freed last, so flown again first: a course that ran to its end, every point reported.
    Tweens::Path(used.CreateObject("finisher"), {{3, 3, 0}, {4, 4, 0}}, 0.05f, PathType::Linear);
    for (int i = 0; i < 5; ++i) used.Step(1.0f / 60.0f);
  }
  Scene fresh;
  const std::vector<Frame> again = fly(used), first = fly(fresh);
  ASSERT_EQ(again.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].position, first[i].position) << i;
    EXPECT_EQ(again[i].angles, first[i].angles) << i;
    EXPECT_EQ(again[i].reached, first[i].reached) << i;
  }
  EXPECT_EQ(first.back().reached, (std::vector<int>{0, 1, 2, 3}));
}

// A back curve leaves 0..1 on the way: the object waits at the ends of its course, and what it
// passed counts as passed.
TEST_F(PathTest, BackCurveStaysOnTheCourse) {
  std::vector<int> reached;
  Tweens::Path(obj, {{1, 0, 0}, {2, 0, 0}}, 1.0f, PathType::Linear)
      .SetEase(Ease::InBack)
      .OnWaypoint([&](int k) { reached.push_back(k); });
  Run(1);  // in-back at 0.1 is below 0
  EXPECT_EQ(pos(), glm::vec3(0));
  EXPECT_EQ(reached, (std::vector<int>{0}));
  Run(9);
  EXPECT_EQ(pos(), glm::vec3(2, 0, 0));
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
}

TEST_F(PathTest, FacingThePathTopDownAndSideView) {
  GameObject& side = scene.CreateObject("side");
  Tweens::Path(obj, {{0, 5, 0}}, 1, PathType::Linear, PathMode::TopDown2D).SetLookAt(0.01f);
  Tweens::Path(side, {{-5, 5, 0}}, 1, PathType::Linear, PathMode::Sidescroller2D).SetLookAt(0.01f);
  Run(2);
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 90.0f, 1e-3f);
  // Travelling up-left: turned round to face left and tilted up, not upside down.
  EXPECT_NEAR(side.transform().localEulerAngles().y, 180.0f, 1e-3f);
  EXPECT_NEAR(side.transform().localEulerAngles().z, -45.0f, 1e-3f);
  Run(10);  // at the end it keeps facing the way it came
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 90.0f, 1e-3f);
}

// The facing's angle follows the library's atan2 to within a few millionths of a degree all
// round, gives the axes exactly, and leaves zeros, infinities and NaN to the library.
TEST(Heading, FollowsAtan2AllRound) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> turn(-3.2f, 3.2f);
  std::uniform_real_distribution<float> size(-30.0f, 30.0f);
  float worst = 0;
  for (int i = 0; i < 100000; ++i) {
    const float a = turn(rng), r = std::exp2(size(rng));
    const float x = r * std::cos(a), y = r * std::sin(a);
    worst = std::max(worst, std::abs(HeadingDegrees(y, x) - glm::degrees(std::atan2(y, x))));
  }
  EXPECT_LT(worst, 2e-5f);
  const float kInf = std::numeric_limits<float>::infinity(), kNaN = std::numeric_limits<float>::quiet_NaN();
  const float cases[][2] = {{0, 1},  {1, 0},   {0, -1},   {-1, 0},   {-0.0f, 1}, {-0.0f, -1}, {0, 0},
                            {-0.0f, -0.0f}, {kInf, 1}, {1, -kInf}, {kInf, kInf}, {kNaN, 1}, {1, kNaN}, {3e38f, 1e-38f}};
  for (const auto& c : cases) {
    const float want = glm::degrees(std::atan2(c[0], c[1])), got = HeadingDegrees(c[0], c[1]);
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got)) << c[0] << "," << c[1];
    } else {
      EXPECT_EQ(got, want) << c[0] << "," << c[1];
      EXPECT_EQ(std::signbit(got), std::signbit(want)) << c[0] << "," << c[1];
    }
  }
}

TEST_F(PathTest, WaypointCallbackCanPauseTheCourse) {
  // Pause on even points, as a flyer that stops to look around.
  std::vector<int> reached;
  Tween course;
  course = Tweens::Path(obj, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 0.8f, PathType::Linear)
               .SetEase(Ease::Linear)
               .OnWaypoint([&](int k) {
                 reached.push_back(k);
                 if (k > 0 && k % 2 == 0) course.Pause();
               });
  Run(4);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(course.IsPlaying());
  Run(5);
  EXPECT_NEAR(pos().x, 2.0f, 1e-4f);
  course.Play();
  Run(4);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(course.IsActive());
}

TEST_F(PathTest, YoyoPathReportsPointsBackwards) {
  std::vector<int> reached;
  Tweens::Path(obj, {{1, 0, 0}, {2, 0, 0}}, 0.2f, PathType::Linear)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .OnWaypoint([&](int k) { reached.push_back(k); });
  Run(6);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 1, 0}));
  EXPECT_EQ(pos(), glm::vec3(0));
}

TEST_F(PathTest, WaypointCallbackThatDestroysTheObject) {
  std::vector<int> reached;
  Tweens::Path(obj, {{1, 0, 0}, {2, 0, 0}}, 0.1f, PathType::Linear).OnWaypoint([&](int k) {
    reached.push_back(k);
    if (k == 1) scene.Destroy(obj);
  });
  Run(3);
  // One frame covers the whole course; the rest of it is still reported in that frame.
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(scene.Find("flyer"), nullptr);
}

TEST_F(PathTest, FadeTurnsTheRendererAlpha) {
  auto& sprite = obj.AddComponent<SpriteRenderer>();
  sprite.color = {1, 0.5f, 0.5f, 0.8f};
  Tweens::Fade(obj, 0, 0.4f).SetEase(Ease::Linear);
  Run(2);
  EXPECT_NEAR(sprite.color.a, 0.4f, 1e-5f);
  EXPECT_EQ(sprite.color.g, 0.5f);
  Run(2);
  EXPECT_EQ(sprite.color.a, 0.0f);
}

class SequenceTest : public PathTest {};

TEST_F(SequenceTest, StepsRunInTurnEachFromWhereTheLastEnded) {
  std::vector<std::string> log;
  GameObject& other = scene.CreateObject("other");
  Tweens::Sequence(obj)
      .Append(Tweens::LocalMoveX(obj, 2, 0.2f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("x"); }))
      .Join(Tweens::Scale(other, glm::vec3(3), 0.4f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMove(obj, {2, 2, 0}, 0.2f).SetEase(Ease::Linear))
      .AppendInterval(0.3f)
      .AppendCallback([&] { log.push_back("callback"); })
      .OnComplete([&] { log.push_back("done"); });
  Run(1);
  EXPECT_NEAR(obj.transform().localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(other.transform().localScale().x, 1.5f, 1e-5f);
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"x"}));
  Run(2);  // an append waits for the longest step so far, the joined scale
  EXPECT_EQ(obj.transform().localPosition().y, 0.0f);
  EXPECT_EQ(other.transform().localScale(), glm::vec3(3));
  Run(1);  // the second move starts at (2, 0), where the first ended
  EXPECT_NEAR(obj.transform().localPosition().y, 1.0f, 1e-5f);
  EXPECT_EQ(obj.transform().localPosition().x, 2.0f);
  Run(1);
  EXPECT_EQ(obj.transform().localPosition(), glm::vec3(2, 2, 0));
  Run(2);
  EXPECT_EQ(log.size(), 1u);
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"x", "callback", "done"}));
  EXPECT_EQ(Tweens::Count(obj) + Tweens::Count(other), 0u);
}

TEST_F(SequenceTest, PulseBackAndForthEndsAtRest) {
  int done = 0;
  Tweens::Sequence(obj)
      .Append(Tweens::Scale(obj, glm::vec3(1.15f), 0.1f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++done; });
  Run(1);
  EXPECT_NEAR(obj.transform().localScale().x, 1.15f, 1e-5f);
  Run(1);
  EXPECT_EQ(obj.transform().localScale(), glm::vec3(1));
  EXPECT_EQ(done, 1);
}

TEST_F(SequenceTest, RestartLoopsRunCallbacksEveryLoop) {
  int calls = 0;
  Tweens::Sequence(obj).AppendInterval(0.2f).AppendCallback([&] { ++calls; }).SetLoops(3);
  Run(6);
  EXPECT_EQ(calls, 3);
}

// A step that finished in one loop plays again in the next, with its completion, also inside
// a nested sequence.
TEST_F(SequenceTest, RestartLoopsReplayFinishedSteps) {
  int moves = 0;
  Tweens::Sequence(obj)
      .Append(Tweens::LocalMoveX(obj, 1, 0.2f).SetEase(Ease::Linear).OnComplete([&] { ++moves; }))
      .Append(Tweens::Sequence(obj).Append(Tweens::LocalMoveY(obj, 1, 0.2f).SetEase(Ease::Linear)))
      .SetLoops(2);
  std::vector<glm::vec2> seen;
  for (int i = 0; i < 8; ++i) {
    scene.Step(0.1f);
    seen.push_back(glm::vec2(obj.transform().localPosition()));
  }
  // Each loop starts the steps again from where they first started.
  const std::vector<glm::vec2> expected{{0.5f, 0}, {1, 0}, {1, 0.5f}, {0, 1}, {0.5f, 1}, {1, 0}, {1, 0.5f}, {1, 1}};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_NEAR(seen[i].x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(seen[i].y, expected[i].y, 1e-5f) << i;
  }
  EXPECT_EQ(moves, 2);
}

// Each loop flies the course again and reports its points again, from the first.
TEST_F(SequenceTest, PathInALoopingSequenceReportsEveryLoop) {
  std::vector<int> reached;
  Tweens::Sequence(obj)
      .Append(Tweens::Path(obj, {{1, 0, 0}, {2, 0, 0}}, 0.2f, PathType::Linear)
                  .SetEase(Ease::Linear)
                  .OnWaypoint([&](int k) { reached.push_back(k); }))
      .SetLoops(3);
  Run(1);
  EXPECT_EQ(reached, (std::vector<int>{0, 1}));
  Run(5);
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1, 2}));
}

TEST_F(SequenceTest, KillCompleteFinishesEveryStep) {
  std::vector<std::string> log;
  Tween seq = Tweens::Sequence(obj)
                  .Append(Tweens::LocalMoveX(obj, 4, 1).OnComplete([&] { log.push_back("x"); }))
                  .AppendCallback([&] { log.push_back("callback"); })
                  .Append(Tweens::LocalMoveY(obj, 5, 1))
                  .OnComplete([&] { log.push_back("done"); });
  Run(2);
  seq.Kill(true);
  EXPECT_EQ(obj.transform().localPosition(), glm::vec3(4, 5, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"x", "callback", "done"}));
  EXPECT_EQ(Tweens::Count(obj), 0u);
}

TEST_F(SequenceTest, StepsDieWithTheSequenceOwner) {
  GameObject& other = scene.CreateObject("other");
  Tweens::Sequence(obj).Append(Tweens::LocalMoveX(other, 4, 1));
  Run(2);
  const float x = other.transform().localPosition().x;
  scene.Destroy(obj);
  Run(3);
  EXPECT_EQ(other.transform().localPosition().x, x);
  EXPECT_EQ(Tweens::Count(other), 0u);
}

TEST_F(SequenceTest, KillCompleteOutsideAFrameWhoseStepDestroysTheOwner) {
  // Outside a frame the destroy is immediate: the later step on that object must not touch it.
  GameObject& doomed = scene.CreateObject("doomed");
  std::vector<std::string> log;
  Tween seq = Tweens::Sequence(doomed)
                  .Append(Tweens::LocalMoveX(doomed, 4, 1).OnComplete([&] {
                    log.push_back("x");
                    scene.Destroy(doomed);
                  }))
                  .Append(Tweens::LocalMoveY(doomed, 5, 1).OnComplete([&] { log.push_back("y"); }))
                  .OnComplete([&] { log.push_back("done"); });
  Run(1);
  seq.Kill(true);
  EXPECT_EQ(log, (std::vector<std::string>{"x", "done"}));
  EXPECT_FALSE(seq.IsActive());
  Run(2);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, CallbackKillingItsSequenceStopsIt) {
  int later = 0;
  Tween seq;
  seq = Tweens::Sequence(obj)
            .AppendCallback([&] { seq.Kill(); })
            .AppendCallback([&] { ++later; })
            .Append(Tweens::LocalMoveX(obj, 4, 1));
  Run(3);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(obj.transform().localPosition().x, 0.0f);
  EXPECT_EQ(Tweens::Count(obj), 0u);
}

}  // namespace
