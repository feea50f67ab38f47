#include <gtest/gtest.h>

#include "platform/anim/FrameAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::shared_ptr<const ClipSet> Figure() {
  return std::make_shared<const ClipSet>(ClipSet{
      {"attack", 0.5f, {{"swing", 0.25f}, {"start", 0.0f}}},
      {"idle", 0.3f, {{"blink", 0.3f}}},
      {"hit", 0.2f, {}},
      {"walk", 0.4f, {{"step", 0.2f}}},
  });
}

class SkeletonTest : public testing::Test {
 protected:
  SkeletonTest() {
    anim.clips = Figure();
    anim.onEvent = [this](const std::string& e) { log.push_back("event " + e); };
    anim.onComplete = [this](const std::string& c) { log.push_back("done " + c); };
  }
  void Run(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) scene.Step(dt);
  }
  Scene scene;
  GameObject& obj = scene.CreateObject("figure");
  SkeletonAnimation& anim = obj.AddComponent<SkeletonAnimation>();
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(SkeletonTest, OnceClipReportsEventsThenCompletesOnceAndHolds) {
  EXPECT_EQ(anim.currentAnimation(), "");
  ASSERT_TRUE(anim.SetAnimation(0, "attack", false));
  Run(2);
  EXPECT_EQ(log, (Log{"event start"}));
  Run(1);
  EXPECT_EQ(log, (Log{"event start", "event swing"}));
  Run(2);
  EXPECT_EQ(log, (Log{"event start", "event swing", "done attack"}));
  Run(5);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(anim.currentAnimation(), "attack");
  EXPECT_TRUE(anim.IsComplete());
  EXPECT_FLOAT_EQ(anim.trackTime(), 0.5f);
}

TEST_F(SkeletonTest, LoopingClipReportsEveryLoop) {
  anim.SetAnimation(0, "idle", true);
  Run(9);
  // The event sits on the last instant of the clip: it comes before that loop's completion.
  EXPECT_EQ(log, (Log{"event blink", "done idle", "event blink", "done idle", "event blink", "done idle"}));
  EXPECT_EQ(anim.currentAnimation(), "idle");
}

TEST_F(SkeletonTest, LongFrameCoversSeveralLoops) {
  anim.SetAnimation(0, "hit", true);
  scene.Step(0.5f);
  EXPECT_EQ(log, (Log{"done hit", "done hit"}));
}

TEST_F(SkeletonTest, SettingTheSameClipRestartsIt) {
  anim.SetAnimation(0, "attack", false);
  Run(3);
  anim.SetAnimation(0, "attack", false);
  EXPECT_EQ(anim.trackTime(), 0.0f);
  Run(3);
  EXPECT_EQ(log, (Log{"event start", "event swing", "event start", "event swing"}));
}

TEST_F(SkeletonTest, UnknownNameOrTrackIsIgnored) {
  anim.SetAnimation(0, "idle", true);
  EXPECT_FALSE(anim.SetAnimation(0, "fly", false));
  EXPECT_FALSE(anim.SetAnimation(1, "attack", false));
  EXPECT_EQ(anim.currentAnimation(), "idle");
  SkeletonAnimation& bare = obj.AddComponent<SkeletonAnimation>();  // no clips at all
  EXPECT_FALSE(bare.SetAnimation(0, "idle", true));
  Run(3);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(SkeletonTest, CompletionStartsTheNextClip) {
  // A hit plays once and the figure returns to its idle loop.
  anim.onComplete = [this](const std::string& c) {
    log.push_back("done " + c);
    anim.SetAnimation(0, "idle", true);
  };
  anim.SetAnimation(0, "hit", false);
  scene.Step(0.25f);  // the rest of the frame does not run into the new clip
  EXPECT_EQ(log, (Log{"done hit"}));
  EXPECT_EQ(anim.currentAnimation(), "idle");
  EXPECT_EQ(anim.trackTime(), 0.0f);
  Run(3);
  EXPECT_EQ(log, (Log{"done hit", "event blink", "done idle"}));
}

TEST_F(SkeletonTest, EventThatDestroysTheObject) {
  anim.onEvent = [this](const std::string& e) {
    log.push_back(e);
    scene.Destroy(obj);
  };
  anim.SetAnimation(0, "attack", true);
  scene.Step(2.0f);
  EXPECT_EQ(log, (Log{"start"}));
  Run(3);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(SkeletonTest, TimeScaleAndInactiveObjects) {
  anim.SetTimeScale(0.5f);
  anim.SetAnimation(0, "hit", false);
  Run(3);
  EXPECT_TRUE(log.empty());
  Run(1);
  EXPECT_EQ(log, (Log{"done hit"}));
  anim.SetAnimation(0, "hit", false);
  obj.SetActive(false);
  Run(10);
  EXPECT_EQ(log.size(), 1u);
}

// A frame that only counts time reads the length and next event kept from the clip: they must
// follow every clip set, however it was set.
TEST_F(SkeletonTest, EachClipSetBringsItsOwnLengthAndEvents) {
  anim.SetAnimation(0, "hit", false);  // no events
  Run(2);
  EXPECT_EQ(log, (Log{"done hit"}));
  anim.SetAnimation(0, "attack", true);
  Run(1);
  EXPECT_EQ(log, (Log{"done hit", "event start"}));
  Run(2);
  EXPECT_EQ(log, (Log{"done hit", "event start", "event swing"}));
  // From a callback: the new clip's end comes after its own length, not the old one's.
  anim.onEvent = [this](const std::string& e) {
    log.push_back("event " + e);
    if (e == "swing") anim.SetAnimation(0, "hit", true);
  };
  log.clear();
  Run(4);  // to 0.7: the loop ends, start at once, swing at 0.8
  EXPECT_EQ(log, (Log{"done attack", "event start"}));
  Run(1);
  EXPECT_EQ(log, (Log{"done attack", "event start", "event swing"}));
  Run(2);
  EXPECT_EQ(log, (Log{"done attack", "event start", "event swing", "done hit"}));
  // Each loop aims at its first event again.
  anim.SetAnimation(0, "walk", true);
  log.clear();
  Run(2);
  EXPECT_EQ(log, (Log{"event step"}));
  Run(4);
  EXPECT_EQ(log, (Log{"event step", "done walk", "event step"}));
}

// The names handed to the callbacks belong to the clip set: one swapped by the callback itself
// (its last owner gone) must stay alive until the callback returns (the sanitizer build sees it).
TEST_F(SkeletonTest, ACallbackMaySwapTheClipSetUnderTheNameItWasGiven) {
  auto other = [] { return std::make_shared<const ClipSet>(ClipSet{{"idle", 0.3f, {}}}); };
  auto swap = [this, other](const std::string& name) {
    anim.clips = other();
    anim.SetAnimation(0, "idle", true);
    log.push_back(name);
  };
  anim.onEvent = swap;
  anim.SetAnimation(0, "attack", false);
  Run(1);
  anim.clips = Figure();
  anim.onEvent = nullptr;
  anim.onComplete = swap;
  anim.SetAnimation(0, "hit", false);
  Run(2);
  EXPECT_EQ(log, (Log{"start", "hit"}));
  EXPECT_EQ(anim.currentAnimation(), "idle");
}

TEST(FrameAnimationTest, ShowsFramesOnTheSpriteAndReportsFrameEvents) {
  Scene scene;
  std::vector<std::string> hits;
  GameObject& obj = scene.Instantiate(Template{"burst", [&](GameObject& o) {
                                                 o.AddComponent<SpriteRenderer>();
                                                 auto& f = o.AddComponent<FrameAnimation>();
                                                 f.frames = {"b0", "b1", "b2", "b3"};
                                                 f.fps = 10;
                                                 f.loop = false;
                                                 f.events = {{0, "first"}, {2, "hit"}, {3, "hit"}};
                                                 f.onFrameEvent = [&](const std::string& e) { hits.push_back(e); };
                                               }});
  auto& frames = *obj.GetComponent<FrameAnimation>();
  auto& sprite = *obj.GetComponent<SpriteRenderer>();
  EXPECT_EQ(sprite.sprite, "b0");
  EXPECT_FLOAT_EQ(frames.length(), 0.4f);
  scene.Step(0.1f);
  EXPECT_EQ(sprite.sprite, "b1");
  EXPECT_EQ(hits, (std::vector<std::string>{"first"}));
  scene.Step(0.2f);
  EXPECT_EQ(frames.currentSprite(), "b3");
  EXPECT_EQ(hits, (std::vector<std::string>{"first", "hit", "hit"}));
  scene.Step(1.0f);
  EXPECT_FALSE(frames.isPlaying());
  EXPECT_EQ(frames.currentFrame(), 3);
  frames.loop = true;
  frames.Play();
  scene.Step(0.45f);  // four frames on: round to frame 0 again
  EXPECT_EQ(frames.currentFrame(), 0);
  EXPECT_EQ(hits.size(), 7u);
}

// Animations sign out when their object goes (a child's with it): the pass never touches a
// freed one (the sanitizer build sees it) and the rest play on.
TEST(AnimationSystemTest, DestroyedAnimationsLeaveThePassTheOthersPlayOn) {
  Scene scene;
  std::vector<std::string> log;
  auto figure = [&](const std::string& name, GameObject* parent) -> GameObject& {
    GameObject& o = scene.CreateObject(name, parent);
    auto& skeleton = o.AddComponent<SkeletonAnimation>();
    skeleton.clips = Figure();
    skeleton.onComplete = [&log, name](const std::string&) { log.push_back(name); };
    skeleton.SetAnimation(0, "hit", true);
    auto& frames = o.AddComponent<FrameAnimation>();
    frames.frames = {"f0", "f1"};
    frames.events = {{1, "f1"}};
    frames.onFrameEvent = [&log, name](const std::string& e) { log.push_back(name + " " + e); };
    frames.fps = 10;
    frames.Play();
    return o;
  };
  figure("first", nullptr);
  GameObject& middle = figure("middle", nullptr);
  figure("child", &middle);
  figure("last", nullptr);
  scene.Destroy(middle);
  scene.Step(0.1f);
  log.clear();
  for (int f = 0; f < 2; ++f) scene.Step(0.1f);
  EXPECT_EQ(log, (Log{"first", "last", "first f1", "last f1"}));
}

}  // namespace

// A callback may make figures (the pass's list grows and moves): those wait for the next pass,
// the ones after the caller still play in this one (the sanitizer build sees a stale list).
TEST(AnimationSystemTest, FiguresMadeByACallbackWaitForTheNextPass) {
  Scene scene;
  std::vector<std::string> log;
  auto figure = [&](const std::string& name) -> SkeletonAnimation& {
    auto& skeleton = scene.CreateObject(name).AddComponent<SkeletonAnimation>();
    skeleton.clips = Figure();
    skeleton.onComplete = [&log, name](const std::string&) { log.push_back(name); };
    skeleton.SetAnimation(0, "hit", true);
    return skeleton;
  };
  SkeletonAnimation& spawner = figure("spawner");
  figure("after");
  int made = 0;
  spawner.onComplete = [&](const std::string&) {
    log.push_back("spawner");
    for (int i = 0; i < 40; ++i) figure("made" + std::to_string(made++));
  };
  scene.Step(0.2f);
  EXPECT_EQ(log, (Log{"spawner", "after"}));
  log.clear();
  scene.Step(0.2f);
  ASSERT_EQ(log.size(), 42u);
  EXPECT_EQ(log[0], "spawner");
  EXPECT_EQ(log[1], "after");
  EXPECT_EQ(log[2], "made0");
}

namespace {

// Runs a function in its Update: the frame's work before the animation pass.
struct Doer : Component {
  std::function<void()> each;
  void Update(float) override {
    if (each) each();
  }
};

uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// The pass advances the clocks four at a time: each must still come out as one float add of
// dt * max(timeScale, 0) a frame while it runs (to the bit), keep its exact time while it does
// not, and follow every way of stopping and starting it, over lanes that move when figures go.
TEST(AnimationSystemTest, EveryClockIsItsOwnFloatSumWhateverStopsAndStartsItsNeighbours) {
  Scene scene;
  auto clips = std::make_shared<const ClipSet>(ClipSet{{"long", 1e9f, {}}});
  struct Figure {
    GameObject* object;
    SkeletonAnimation* skeleton;
    float time = 0;
  };
  std::vector<Figure> figures;
  for (int i = 0; i < 11; ++i) {  // two blocks of four and a part
    GameObject& o = scene.CreateObject("figure" + std::to_string(i));
    auto& s = o.AddComponent<SkeletonAnimation>();
    s.clips = clips;
    s.SetAnimation(0, "long", true);
    figures.push_back({&o, &s});
  }
  const float scales[] = {1.0f, 0.5f, 0.0f, -1.0f, -0.0f, 3.3f, 1e-30f, 0.37f};
  std::mt19937 rng(7);
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  for (int frame = 0; frame < 400; ++frame) {
    Figure& f = figures[pick(figures.size())];
    switch (pick(6)) {
      case 0: f.skeleton->SetEnabled(!f.skeleton->enabled()); break;
      case 1: f.object->SetActive(!f.object->activeSelf()); break;
      case 2: f.skeleton->SetTimeScale(scales[pick(std::size(scales))]); break;
      case 3:
        if (figures.size() > 5) {
          scene.Destroy(*f.object);
          scene.FlushDestroys();
          std::erase_if(figures, [&](const Figure& g) { return g.object == f.object; });
        }
        break;
      default: break;
    }
    const float dt = std::uniform_real_distribution<float>(0.001f, 0.05f)(rng);
    scene.Step(dt);
    for (Figure& g : figures) {
      if (g.skeleton->enabled() && g.object->activeInHierarchy())
        g.time += dt * std::max(g.skeleton->timeScale(), 0.0f);
      ASSERT_EQ(Bits(g.skeleton->trackTime()), Bits(g.time)) << "frame " << frame << " " << g.object->name;
    }
  }
}

// The pass keeps for each figure whether it runs, so every change of that must reach it the
// moment it happens: a figure destroyed or deactivated earlier in the frame, also by a template
// while it is built (when components are told nothing), must not report in that frame.
TEST(AnimationSystemTest, AFigureStoppedEarlierInTheFrameDoesNotReportInIt) {
  Scene scene;
  std::vector<std::string> log;
  auto figure = [&](const std::string& name) -> GameObject& {
    GameObject& o = scene.CreateObject(name);
    auto& s = o.AddComponent<SkeletonAnimation>();
    s.clips = Figure();
    s.onComplete = [&log, name](const std::string&) { log.push_back(name); };
    s.SetAnimation(0, "hit", true);  // completes every other frame of 0.1 s
    return o;
  };
  GameObject& destroyed = figure("destroyed");
  GameObject& hidden = figure("hidden");
  GameObject& shown = figure("shown");
  shown.SetActive(false);
  figure("steady");
  Doer& doer = scene.CreateObject("doer").AddComponent<Doer>();
  scene.Step(0.1f);
  EXPECT_TRUE(log.empty());
  doer.each = [&] {
    scene.Destroy(destroyed);
    scene.Instantiate(Template{"switch", [&](GameObject&) {
                                 hidden.SetActive(false);
                                 shown.SetActive(true);
                               }});
    doer.each = nullptr;
  };
  scene.Step(0.1f);
  EXPECT_EQ(log, (Log{"steady"}));
  log.clear();
  scene.Step(0.1f);
  scene.Step(0.1f);
  EXPECT_EQ(log, (Log{"shown", "steady"}));
  EXPECT_FLOAT_EQ(hidden.GetComponent<SkeletonAnimation>()->trackTime(), 0.1f);
}

// Reports run one after the other in sign-in order: what a callback does to the figures after
// it in the same pass is seen by them at once, and a figure it makes waits for the next pass
// wherever its clock lands among the others.
TEST(AnimationSystemTest, ACallbackStopsRestartsOrMakesFiguresAfterItInTheSamePass) {
  Scene scene;
  std::vector<std::string> log;
  auto figure = [&](const std::string& name, const char* clip) -> SkeletonAnimation& {
    auto& s = scene.CreateObject(name).AddComponent<SkeletonAnimation>();
    s.clips = Figure();
    s.onComplete = [&log, name](const std::string&) { log.push_back(name); };
    s.SetAnimation(0, clip, true);
    return s;
  };
  SkeletonAnimation& caller = figure("caller", "hit");
  SkeletonAnimation& disabled = figure("disabled", "hit");
  SkeletonAnimation& restarted = figure("restarted", "hit");
  SkeletonAnimation& destroyed = figure("destroyed", "hit");
  SkeletonAnimation& slow = figure("slow", "idle");  // not due in the first pass
  SkeletonAnimation* made = nullptr;
  caller.onComplete = [&](const std::string&) {
    log.push_back("caller");
    disabled.SetEnabled(false);
    restarted.SetAnimation(0, "hit", true);  // waits for the next pass: its time stays 0
    scene.Destroy(destroyed.gameObject());
    made = &figure("made", "idle");  // lands among the lanes of "slow", also not due
  };
  scene.Step(0.2f);
  EXPECT_EQ(log, (Log{"caller"}));
  EXPECT_EQ(restarted.trackTime(), 0.0f);
  EXPECT_EQ(disabled.trackTime(), 0.0f);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->trackTime(), 0.0f);
  EXPECT_FLOAT_EQ(slow.trackTime(), 0.2f);
  log.clear();
  caller.onComplete = nullptr;
  scene.Step(0.2f);
  EXPECT_EQ(log, (Log{"restarted", "slow"}));
  EXPECT_FLOAT_EQ(made->trackTime(), 0.2f);
}

}  // namespace
