#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void StepFor(Scene& scene, double seconds) {
  for (int i = 0, n = int(seconds / kFrame + 0.5); i < n; ++i) scene.Step(kFrame);
}

struct Ticker : Component {
  std::vector<double> at;
  int selfCalls = 0;
  Ticker() {
    Message("Tick", [this] { at.push_back(scene().time()); });
    Message("Again", [this] {
      ++selfCalls;
      Invoke("Again", 0);  // must wait for the next pass, not loop forever
    });
  }
};

Routine Steps(std::vector<std::string>& log, Scene& scene) {
  log.push_back("begin");
  co_await Wait(0.5);
  log.push_back("after wait");
  co_await NextFrame();
  log.push_back("next frame");
}

struct Runner : Component {
  std::vector<std::string> log;
  void Go() { StartRoutine(Steps(log, scene())); }
};

}  // namespace

TEST(Timers, FireOnceDueAndCancellingANameCancelsEveryPendingCall) {
  Scene scene;
  auto& t = scene.CreateObject().AddComponent<Ticker>();
  t.Invoke("Tick", 0.1);
  t.Invoke("Tick", 0.2);
  t.Invoke("Tick", 0.3);
  StepFor(scene, 0.15);
  ASSERT_EQ(t.at.size(), 1u);
  EXPECT_NEAR(t.at[0], 0.1, kFrame);
  t.CancelInvoke("Tick");
  EXPECT_FALSE(t.IsInvoking("Tick"));
  StepFor(scene, 1.0);
  EXPECT_EQ(t.at.size(), 1u);
}

// A pass returns at once while nothing can be due: each timer asked out of order, or after the
// soonest was cancelled, still fires at its own time.
TEST(Timers, OutOfOrderAndAfterCancelsEachFiresAtItsTime) {
  Scene scene;
  auto& t = scene.CreateObject().AddComponent<Ticker>();
  auto& other = scene.CreateObject().AddComponent<Ticker>();
  t.Invoke("Tick", 0.5);
  other.Invoke("Tick", 0.1);
  t.Invoke("Tick", 0.3);
  other.CancelInvoke("Tick");
  StepFor(scene, 0.2);
  EXPECT_TRUE(t.at.empty());
  t.Invoke("Tick", 0.05);  // sooner than any left
  StepFor(scene, 0.5);
  ASSERT_EQ(t.at.size(), 3u);
  EXPECT_NEAR(t.at[0], 0.25, kFrame);
  EXPECT_NEAR(t.at[1], 0.3, kFrame);
  EXPECT_NEAR(t.at[2], 0.5, kFrame);
  EXPECT_TRUE(other.at.empty());
}

// A pass takes everything due at once and fires it in order of due time, then of scheduling:
// a handler may still cancel what is due after it in the same pass, and one that fails leaves
// the rest for the next pass.
TEST(Timers, WhatIsDueFiresInOrderAndStaysCancellableAndAFailureLeavesTheRest) {
  Scene scene;
  struct Calls : Component {
    std::vector<std::string>* log;
    explicit Calls(std::vector<std::string>* l) : log(l) {
      for (const char* name : {"a", "b", "c"})
        Message(name, [this, name] { log->push_back(std::string(name)); });
      Message("cancels b", [this] {
        log->push_back("cancels b");
        EXPECT_TRUE(IsInvoking("b")) << "due in this pass and not fired yet";
        CancelInvoke("b");
        EXPECT_FALSE(IsInvoking("b"));
      });
      Message("fails", [this] {
        log->push_back("fails");
        throw std::runtime_error("handler failed");
      });
    }
  };
  std::vector<std::string> log;
  auto& first = scene.CreateObject().AddComponent<Calls>(&log);
  auto& second = scene.CreateObject().AddComponent<Calls>(&log);
  second.Invoke("a", 0.2);
  first.Invoke("b", 0.1);
  first.Invoke("cancels b", 0.05);
  second.Invoke("c", 0.1);  // the same due time as b: after it, as scheduled after it
  first.Invoke("a", 0.05);  // the same due time as the cancel: after it
  scene.Step(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"cancels b", "a", "c", "a"}));

  log.clear();
  first.Invoke("fails", 0.1);
  second.Invoke("c", 0.1);
  EXPECT_THROW(scene.Step(0.25f), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"fails"}));
  EXPECT_TRUE(second.IsInvoking("c"));
  scene.Step(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"fails", "c"}));
  EXPECT_EQ(scene.timers().size(), 0u);
}

TEST(Timers, AZeroDelayRunsOnTheNextPassNeverReentrantly) {
  Scene scene;
  auto& t = scene.CreateObject().AddComponent<Ticker>();
  t.Invoke("Again", 0);
  EXPECT_EQ(t.selfCalls, 0) << "scheduling never calls at once";
  scene.Step(kFrame);
  EXPECT_EQ(t.selfCalls, 1);
  scene.Step(kFrame);
  EXPECT_EQ(t.selfCalls, 2);
}

TEST(Timers, DieWithTheirComponent) {
  Scene scene;
  GameObject& obj = scene.CreateObject();
  auto& t = obj.AddComponent<Ticker>();
  t.Invoke("Tick", 0.1);
  scene.Destroy(obj);
  scene.Step(kFrame);
  EXPECT_EQ(scene.timers().size(), 0u);
}

TEST(Routines, RunAtOnceUntilTheFirstWaitThenFollowGameTime) {
  Scene scene;
  auto& r = scene.CreateObject().AddComponent<Runner>();
  r.Go();
  EXPECT_EQ(r.log, (std::vector<std::string>{"begin"}));
  StepFor(scene, 0.45);
  EXPECT_EQ(r.log.size(), 1u);
  while (r.log.size() == 1 && scene.time() < 1.0) scene.Step(kFrame);
  EXPECT_EQ(r.log.back(), "after wait");
  EXPECT_NEAR(scene.time(), 0.5, kFrame / 2);
  scene.Step(kFrame);
  EXPECT_EQ(r.log.back(), "next frame");
  EXPECT_EQ(scene.routines().size(), 0u);
}

// A pass returns at once while no routine can be due: each wait, begun out of order, from inside
// another routine, or after the soonest was stopped, still ends at its own time.
TEST(Routines, OutOfOrderFromInsideAndAfterStopsEachResumesAtItsTime) {
  Scene scene;
  struct Waits : Component {
    std::vector<std::pair<std::string, double>> log;
    Routine After(std::string name, double seconds) {
      co_await Wait(seconds);
      log.emplace_back(name, scene().time());
    }
    Routine Starter() {
      co_await Wait(0.2);
      StartRoutine(After("inner", 0.05));
      co_await Wait(0.5);
      log.emplace_back("starter", scene().time());
    }
  };
  auto& w = scene.CreateObject().AddComponent<Waits>();
  w.StartRoutine(w.After("late", 0.6));
  const RoutineId stopped = w.StartRoutine(w.After("stopped", 0.1));
  w.StartRoutine(w.Starter());
  w.StopRoutine(stopped);
  StepFor(scene, 0.15);
  w.StartRoutine(w.After("sooner", 0.02));  // sooner than any left
  StepFor(scene, 0.85);
  ASSERT_EQ(w.log.size(), 4u);
  const std::vector<std::pair<std::string, double>> want{
      {"sooner", 0.17}, {"inner", 0.25}, {"late", 0.6}, {"starter", 0.7}};
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(w.log[i].first, want[i].first);
    EXPECT_NEAR(w.log[i].second, want[i].second, kFrame * 1.01);
  }
}

TEST(Routines, StopWhenTheObjectIsDeactivatedOrDestroyed) {
  Scene scene;
  GameObject& obj = scene.CreateObject();
  auto& r = obj.AddComponent<Runner>();
  r.Go();
  obj.SetActive(false);
  StepFor(scene, 1.0);
  EXPECT_EQ(r.log.size(), 1u);
  obj.SetActive(true);
  r.Go();
  scene.Destroy(obj);
  StepFor(scene, 1.0);
  EXPECT_EQ(scene.routines().size(), 0u);
}

// The runner remembers which components have routines, so a deactivation skips the others:
// that memory must follow routines that end by themselves, are stopped while they run, or begin anew.
TEST(Routines, ADeactivationStopsWhatIsLeftHoweverTheOthersEnded) {
  Scene scene;
  struct Pair : Component {
    int ticks = 0;
    RoutineId quitter = 0;
    Routine Once() { co_await NextFrame(); }
    Routine Quitter() {
      co_await Wait(0.1);
      StopRoutine(quitter);  // itself, while it runs; Ticking goes on
      co_await NextFrame();
    }
    Routine Ticking() {
      for (;;) {
        ++ticks;
        co_await NextFrame();
      }
    }
  };
  GameObject& obj = scene.CreateObject();
  auto& p = obj.AddComponent<Pair>();
  p.StartRoutine(p.Once());
  StepFor(scene, 0.1);  // Once ends by itself
  p.StartRoutine(p.Ticking());
  obj.SetActive(false);
  const int stopped = p.ticks;
  StepFor(scene, 0.1);
  EXPECT_EQ(p.ticks, stopped) << "the component's count had reached zero and come back";

  obj.SetActive(true);
  p.StartRoutine(p.Ticking());
  p.quitter = p.StartRoutine(p.Quitter());
  StepFor(scene, 0.2);
  obj.SetActive(false);
  const int later = p.ticks;
  StepFor(scene, 0.1);
  EXPECT_EQ(p.ticks, later) << "a routine stopped while running was counted out once";
  EXPECT_EQ(scene.routines().size(), 0u);
}

TEST(Routines, ARoutineMayDestroyItsOwnObject) {
  Scene scene;
  struct SelfDestruct : Component {
    Routine Run() {
      co_await Wait(0.1);
      scene().Destroy(gameObject());
      gameObject().SetActive(false);  // stops this very routine while it runs
      co_await NextFrame();
      ADD_FAILURE() << "a stopped routine resumed";
    }
  };
  GameObject& obj = scene.CreateObject();
  ObjectRef<> ref(obj);
  auto& s = obj.AddComponent<SelfDestruct>();
  s.StartRoutine(s.Run());
  StepFor(scene, 0.5);
  EXPECT_FALSE(ref);
  EXPECT_EQ(scene.routines().size(), 0u);
}

namespace {

// A pass takes what is due from the soonest wake on: still, what falls due in one pass resumes
// in the order the routines started, a wait begun in this frame ends in a later one however
// short, and a routine that fails leaves what was due after it for the next pass.
TEST(Routines, WhatIsDueResumesInStartOrderAndAWaitBegunThisFrameEndsInALaterOne) {
  Scene scene;
  struct Log : Component {
    std::vector<std::string> log;
    Routine Waits(std::string name, double first, double second) {
      co_await Wait(first);
      log.push_back(name + " 1");
      co_await Wait(second);
      log.push_back(name + " 2");
    }
    Routine Throws() {
      co_await Wait(0.1);
      throw std::runtime_error("routine failed");
    }
    bool startInUpdate = false;
    void Update(float) override {
      if (!startInUpdate) return;
      startInUpdate = false;
      StartRoutine(Waits("zero", 0, 0));
    }
  };
  auto& l = scene.CreateObject().AddComponent<Log>();
  l.StartRoutine(l.Waits("first", 0.4, 10));  // due at 0.4
  l.StartRoutine(l.Waits("second", 0.1, 0.1));  // due at 0.1, resumed at 0.25, due again at 0.35
  scene.Step(0.25f);
  EXPECT_EQ(l.log, (std::vector<std::string>{"second 1"}));
  scene.Step(0.25f);  // both due: the first started first
  EXPECT_EQ(l.log, (std::vector<std::string>{"second 1", "first 1", "second 2"}));

  l.log.clear();
  l.startInUpdate = true;
  scene.Step(0.25f);
  EXPECT_EQ(l.log, (std::vector<std::string>{}));
  scene.Step(0.25f);
  EXPECT_EQ(l.log, (std::vector<std::string>{"zero 1"}));
  scene.Step(0.25f);
  EXPECT_EQ(l.log, (std::vector<std::string>{"zero 1", "zero 2"}));

  l.log.clear();
  l.StartRoutine(l.Throws());
  l.StartRoutine(l.Waits("after", 0.1, 0));
  EXPECT_THROW(scene.Step(0.25f), std::runtime_error);
  scene.Step(0.25f);
  EXPECT_EQ(l.log, (std::vector<std::string>{"after 1"}));
}

}  // namespace
