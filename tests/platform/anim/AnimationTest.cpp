#include <gtest/gtest.h>

#include "platform/anim/FrameAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

#include <memory>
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
  anim.timeScale = 0.5f;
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
