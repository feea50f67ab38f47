/*
 * Exercises the scene: the life of objects, the order of notifications, handles, searches and
 * transforms. Many tests let components write into a shared log, run frames with Step and compare
 * the log with the exact order expected, clearing it between phases so that each compare covers
 * one phase. A destroy hides the object from handles and searches at once, while its notifications
 * and the freeing wait for the end of the frame or for FlushDestroys. The transform tests
 * alternate writes and reads, because what a write has to do depends on what was read before it.
 */
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes every notification it gets into a shared log, so tests can assert on the order.
struct Recorder : Component {
  std::vector<std::string>* log;
  // Tells the writers apart in the one log: with the id a1 the entry is a1.Awake.
  std::string id;
  Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
  void Awake() override { log->push_back(id + ".Awake"); }
  void OnEnable() override { log->push_back(id + ".OnEnable"); }
  void Start() override { log->push_back(id + ".Start"); }
  void Update(float) override { log->push_back(id + ".Update"); }
  void OnDisable() override { log->push_back(id + ".OnDisable"); }
  void OnDestroy() override { log->push_back(id + ".OnDestroy"); }
};

struct Spawner : Component {
  std::vector<std::string>* log;
  // Limits it to one child, so the second frame logs that child's own entries and no further
  // newcomers.
  bool spawned = false;
  explicit Spawner(std::vector<std::string>* l) : log(l) {}
  void Update(float) override {
    if (spawned) return;
    spawned = true;
    scene().CreateObject("child").AddComponent<Recorder>(log, "new");
  }
};

}  // namespace

TEST(Scene, NotificationsRunInTheirDocumentedOrder) {
  Scene scene;
  std::vector<std::string> log;
  GameObject& a = scene.Instantiate(Template{"a", [&](GameObject& o) {
    o.AddComponent<Recorder>(&log, "a1");
    o.AddComponent<Recorder>(&log, "a2");
  }});
  // The whole template is built before anyone wakes, so siblings can find each other in Awake.
  EXPECT_EQ(log, (std::vector<std::string>{"a1.Awake", "a2.Awake", "a1.OnEnable", "a2.OnEnable"}));
  log.clear();
  scene.Step(0.1f);
  // Both Starts come before both Updates: a phase goes over all components before the next phase
  // begins.
  EXPECT_EQ(log, (std::vector<std::string>{"a1.Start", "a2.Start", "a1.Update", "a2.Update"}));
  log.clear();
  scene.Destroy(a);
  EXPECT_TRUE(log.empty()) << "destroy is deferred to the end of the frame";
  scene.Step(0.1f);
  // Removal is grouped the other way, each component getting its two notices together. There is no
  // Update entry, since an object waiting for its destroy is passed over by the frame that removes
  // it.
  EXPECT_EQ(log, (std::vector<std::string>{"a1.OnDisable", "a1.OnDestroy", "a2.OnDisable", "a2.OnDestroy"}));
}

TEST(Scene, WhatIsCreatedDuringAFrameFirstRunsInTheNext) {
  Scene scene;
  std::vector<std::string> log;
  scene.CreateObject("spawner").AddComponent<Spawner>(&log);
  scene.Step(0.1f);
  // Waking happens on the spot, inside the spawner's Update. Start and Update are held back, so
  // the newcomer does not join the frame that is already running.
  EXPECT_EQ(log, (std::vector<std::string>{"new.Awake", "new.OnEnable"}));
  log.clear();
  scene.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"new.Start", "new.Update"}));
}

TEST(Scene, HandlesGoStaleOnDestroyAndNeverResolveToAReusedSlot) {
  Scene scene;
  GameObject& first = scene.CreateObject("first");
  ObjectRef<> ref(first);
  // Both the handle and the id are taken while the object lives; first must not be used after the
  // step below has freed it.
  ObjectId oldId = first.id();
  scene.Destroy(first);
  EXPECT_FALSE(ref) << "a destroyed object is gone for everyone at once";
  scene.Step(0.1f);
  GameObject& second = scene.CreateObject("second");
  EXPECT_EQ(second.id().index, oldId.index) << "the slot is reused";
  EXPECT_FALSE(ref);
  // The index of oldId now belongs to second, so a lookup by index alone would return the wrong
  // object. The rest of the id has to differ for the two.
  EXPECT_EQ(scene.Resolve(oldId), nullptr);
  EXPECT_EQ(scene.Resolve(second.id()), &second);
}

TEST(Scene, DestroyTakesTheChildrenAlongAndDelayedDestroyWaitsForGameTime) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent);
  ObjectRef<> childRef(child);
  scene.Destroy(parent);
  scene.Step(0.1f);
  EXPECT_FALSE(childRef);

  GameObject& later = scene.CreateObject("later");
  ObjectRef<> laterRef(later);
  // The time counts from now: the object is still there after four steps of 0.1 and gone after the
  // fifth.
  scene.Destroy(later, 0.5);
  for (int i = 0; i < 4; ++i) scene.Step(0.1f);
  EXPECT_TRUE(laterRef);
  scene.Step(0.1f);
  EXPECT_FALSE(laterRef);

  // The frame looks at the list only once the least due time came: asked out of order, each
  // still goes at its own time.
  ObjectRef<> last(scene.CreateObject("last")), first(scene.CreateObject("first")), second(scene.CreateObject("second"));
  scene.Destroy(*last, 0.75);
  scene.Destroy(*first, 0.25);
  scene.Destroy(*second, 0.45);
  auto alive = [&] { return std::vector<bool>{bool(first), bool(second), bool(last)}; };
  // The steps add up to 0.3, 0.5 and 0.8, each past one more of the due times 0.25, 0.45 and 0.75.
  // The due times lie well between two steps, so rounding in the sums cannot decide the outcome.
  for (int i = 0; i < 3; ++i) scene.Step(0.1f);
  EXPECT_EQ(alive(), (std::vector<bool>{false, true, true}));
  for (int i = 0; i < 2; ++i) scene.Step(0.1f);
  EXPECT_EQ(alive(), (std::vector<bool>{false, false, true}));
  for (int i = 0; i < 3; ++i) scene.Step(0.1f);
  EXPECT_EQ(alive(), (std::vector<bool>{false, false, false}));
}

TEST(Scene, DeactivationDisablesTheSubtreeAndSkipsItsUpdates) {
  Scene scene;
  std::vector<std::string> log;
  GameObject& root = scene.CreateObject("root");
  GameObject& child = scene.CreateObject("child", &root);
  child.AddComponent<Recorder>(&log, "c");
  // Gets Start and the first Update out of the way, so what follows shows the effect of the
  // deactivation alone.
  scene.Step(0.1f);
  log.clear();
  root.SetActive(false);
  // No step lies between the call and this check: the notice comes from inside SetActive, and it
  // reaches a child whose own flag was not touched.
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
  EXPECT_EQ(scene.Find("child"), nullptr) << "find sees active objects only";
  log.clear();
  scene.Step(0.1f);
  EXPECT_TRUE(log.empty());
  root.SetActive(true);
  // OnEnable comes back alone, as Awake already ran when the component was added and is not
  // repeated.
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable"}));
}

TEST(Scene, AnObjectMadeInactiveWakesOnlyWhenFirstActivated) {
  Scene scene;
  std::vector<std::string> log;
  GameObject& obj = scene.Instantiate(Template{"dialog", [&](GameObject& o) {
    o.AddComponent<Recorder>(&log, "d");
    // Turned off while still being built, so even Awake is put off. In the test before, the object
    // had already woken when it was turned off.
    o.SetActive(false);
  }});
  EXPECT_TRUE(log.empty());
  obj.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"d.Awake", "d.OnEnable"}));
}

TEST(Scene, FindByTagSkipsObjectsPendingDestroy) {
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  a.tag = "Enemy";
  GameObject& b = scene.CreateObject("b");
  b.tag = "Enemy";
  EXPECT_EQ(scene.FindWithTag("Enemy"), &a);
  // No step follows, so the object still waits to be freed, yet both searches must already pass
  // over it.
  scene.Destroy(a);
  EXPECT_EQ(scene.FindWithTag("Enemy"), &b);
  EXPECT_EQ(scene.FindGameObjectsWithTag("Enemy").size(), 1u);
}

TEST(Scene, SendMessageCallsTheNamedHandlerAndIsSilentWithoutOne) {
  Scene scene;
  struct Target : Component {
    int hits = 0;
    // Registered in the constructor, so the handler is in place as soon as AddComponent returns.
    Target() { Message("Hit", [this] { ++hits; }); }
  };
  GameObject& obj = scene.CreateObject("t");
  auto& t = obj.AddComponent<Target>();
  scene.SendMessage(obj, "Hit");
  scene.SendMessage(obj, "Nothing");
  EXPECT_EQ(t.hits, 1);
}

TEST(Scene, LoadingASceneKeepsOnlyTheSurvivors) {
  Scene scene;
  int built = 0;
  scene.RegisterScene("GamePlay", [&](Scene& s) {
    ++built;
    s.CreateObject("battle");
  });
  GameObject& keeper = scene.CreateObject("keeper");
  keeper.dontDestroyOnLoad = true;
  scene.CreateObject("splash");
  // The load takes effect inside the call: the checks below run without a step in between.
  scene.LoadScene("GamePlay");
  EXPECT_EQ(built, 1);
  EXPECT_NE(scene.Find("keeper"), nullptr);
  EXPECT_EQ(scene.Find("splash"), nullptr);
  EXPECT_NE(scene.Find("battle"), nullptr);
  EXPECT_EQ(scene.activeSceneName(), "GamePlay");
  EXPECT_THROW(scene.LoadScene("Nowhere"), std::out_of_range);
}

TEST(Scene, WorldPositionFollowsTheParent) {
  Scene scene;
  GameObject& anchor = scene.CreateObject("anchor");
  anchor.transform().SetLocalPosition({1, 2, 0});
  anchor.transform().SetLocalScale({2, 2, 1});
  GameObject& enemy = scene.CreateObject("enemy", &anchor);
  enemy.transform().SetLocalPosition({1, 0, 0});
  // The parent's 1 plus its scale of 2 times the local 1 gives 3.
  EXPECT_FLOAT_EQ(enemy.transform().position().x, 3.0f);
  enemy.transform().SetPosition({5, 2, 0});
  // The way back takes off the parent's position and then its scale: (5 - 1) / 2 = 2.
  EXPECT_FLOAT_EQ(enemy.transform().localPosition().x, 2.0f);
}

// root > mid > leaf, and one elsewhere at x 100.
struct TransformChain : ::testing::Test {
  Scene scene;
  // Members are initialised in the order they are declared, so the scene has to stand first and
  // each parent before the child that is given it.
  GameObject& root = scene.CreateObject("root");
  GameObject& mid = scene.CreateObject("mid", &root);
  GameObject& leaf = scene.CreateObject("leaf", &mid);
  GameObject& other = scene.CreateObject("other");
  TransformChain() { other.transform().SetLocalPosition({100, 0, 0}); }
};

// The cached world matrices: each case reads, changes something, then reads again.
TEST_F(TransformChain, CachedWorldMatricesFollowEveryChangeUpTheChain) {
  leaf.transform().SetLocalPosition({1, 0, 0});
  auto worldX = [&] { return leaf.transform().LocalToWorld()[3].x; };
  EXPECT_FLOAT_EQ(worldX(), 1);

  root.transform().SetLocalPosition({10, 0, 0});
  EXPECT_FLOAT_EQ(root.transform().LocalToWorld()[3].x, 10) << "the ancestor read first";
  EXPECT_FLOAT_EQ(worldX(), 11) << "then the leaf: it sees the ancestor's new matrix";

  mid.transform().SetLocalScale({2, 2, 1});
  // The scale of mid acts on the leaf's local 1 and not on mid's own position: 10 + 2 * 1 = 12.
  EXPECT_FLOAT_EQ(worldX(), 12);
  mid.transform().SetLocalRotationZ(90);
  // A quarter turn swings the scaled offset of 2 from x to y. The compare leaves some room because
  // the turn goes through a sine in floats.
  EXPECT_NEAR(leaf.transform().LocalToWorld()[3].y, 2, 1e-5);
  mid.transform().SetLocalEulerAngles({0, 0, 0});
  mid.transform().SetLocalScale({1, 1, 1});
  EXPECT_FLOAT_EQ(worldX(), 11) << "back to what it was";

  other.transform().SetLocalX(-5);  // a change elsewhere changes nothing here
  EXPECT_FLOAT_EQ(worldX(), 11);
  leaf.transform().SetLocalX(leaf.transform().localPosition().x);  // the same value
  EXPECT_FLOAT_EQ(worldX(), 11);

  leaf.SetParent(&other);
  // -5 + 1 = -4: a reparented object keeps its local position, so its place in the world changes
  // with the parent.
  EXPECT_FLOAT_EQ(worldX(), -4) << "reparented";
  leaf.SetParent(&mid);
  EXPECT_FLOAT_EQ(worldX(), 11);
  // Takes the leaf along, so worldX must not be called from here on.
  scene.Destroy(mid);
  scene.FlushDestroys();
  EXPECT_FLOAT_EQ(root.transform().LocalToWorld()[3].x, 10);
  // May be given a slot that was just freed, so nothing of the old object's matrix may show: y is
  // its own 3 and x is root's 10.
  GameObject& fresh = scene.CreateObject("fresh", &root);
  fresh.transform().SetLocalY(3);
  EXPECT_FLOAT_EQ(fresh.transform().position().y, 3);
  EXPECT_FLOAT_EQ(fresh.transform().position().x, 10);
}

// A turn about z alone is worked out without glm's general product: the matrix must still be
// glm's to the bit, whatever the signs of zeros, the angle or the scale.
TEST(Transform, ATurnAboutZIsGlmsMatrixToTheBit) {
  Scene scene;
  Transform& t = scene.CreateObject("turned").transform();
  // A fixed seed gives the same run of cases every time, so a failure can be repeated.
  std::mt19937 random(19);
  // Signed zeros, numbers too small for the normal float range and a huge one are where a shortcut
  // shows. For example -0 + 0 is +0, so leaving out the addition of a zero already changes the
  // sign bit.
  const std::vector<float> values{0.0f,   -0.0f,   1.0f,   -1.0f,   0.5f,  2.0f,  -3.25f,
                                  1e-40f, -7e-39f, 1e-45f, -1e-45f, 1e30f, 720.0f};
  auto pick = [&](std::uniform_real_distribution<float> range) {
    // About one draw in three takes a value from the list above, the others one from the range.
    return random() % 3 == 0 ? values[random() % values.size()] : range(random);
  };
  const std::uniform_real_distribution<float> position(-1000.0f, 1000.0f);
  const std::uniform_real_distribution<float> angle(-720.0f, 720.0f);
  const std::uniform_real_distribution<float> scale(-4.0f, 4.0f);
  for (int i = 0; i < 20000; ++i) {
    const glm::vec3 p{pick(position), pick(position), pick(position)};
    // Every seventh case is a multiple of 90 from -360 to 360, where sine or cosine comes close to
    // zero. The remainder is made an int before 4 is taken off, since the generator's numbers are
    // unsigned and would wrap around below zero.
    const float z = i % 7 == 0 ? float(90 * (int(random() % 9) - 4)) : pick(angle);
    const glm::vec3 k{pick(scale), pick(scale), pick(scale)};
    t.SetLocalPosition(p);
    t.SetLocalEulerAngles({0, 0, z});
    t.SetLocalScale(k);
    glm::mat4 want = glm::translate(glm::mat4(1.0f), p);
    // Skipped for 0 and -0 alike, as both compare equal to 0. Multiplying by a turn of nothing
    // could still change the sign of a zero, and then the bits would differ.
    if (z != 0) want = glm::rotate(want, glm::radians(z), {0, 0, 1});
    want = glm::scale(want, k);
    const glm::mat4& got = t.LocalToWorld();
    // Bytes are compared because == takes 0 and -0 as equal. ASSERT ends the test at the first
    // difference instead of reporting thousands.
    ASSERT_EQ(std::memcmp(&got, &want, sizeof want), 0) << "position " << p.x << " " << p.y << " " << p.z
                                                        << ", angle " << z << ", scale " << k.x << " " << k.y
                                                        << " " << k.z;
  }
}

// A write marks the subtree below as moved and stops at what is marked already: reads of
// some levels in between must leave every level below them marked.
TEST_F(TransformChain, MovedMarksReachEveryLevelBelowWhateverWasReadInBetween) {
  auto x = [](GameObject& o) { return o.transform().LocalToWorld()[3].x; };
  // Working out the leaf needs root and mid too, so the whole chain is right before the first
  // write.
  EXPECT_FLOAT_EQ(x(leaf), 0);

  mid.transform().SetLocalX(1);
  EXPECT_FLOAT_EQ(x(mid), 1);  // mid is right again, the leaf is still marked
  // The read has made mid right, so this write must mark it again. It may stop at the leaf, which
  // still carries the mark from the write to mid.
  root.transform().SetLocalX(10);
  EXPECT_FLOAT_EQ(x(root), 10);
  root.transform().SetLocalX(20);  // stops at mid, marked by the write before
  // 20 from root, 1 from mid and 0 of its own.
  EXPECT_FLOAT_EQ(x(leaf), 21);

  // The stamp goes up when the matrix is worked out again and stays when it is not, so it tells
  // whether work was done even where the value would be the same.
  const uint64_t stamp = leaf.transform().worldStamp();
  other.transform().SetLocalX(50);
  EXPECT_FLOAT_EQ(x(leaf), 21);
  EXPECT_EQ(leaf.transform().worldStamp(), stamp) << "a move elsewhere works nothing out again here";
  root.transform().SetLocalX(30);
  EXPECT_FLOAT_EQ(x(leaf), 31);
  EXPECT_GT(leaf.transform().worldStamp(), stamp);

  mid.SetParent(&other);  // a subtree that was right moves under another parent
  // 50 from other, 1 from mid and 0 from the leaf.
  EXPECT_FLOAT_EQ(x(leaf), 51) << "the level below the reparented one";
  GameObject& late = scene.CreateObject("late");
  late.transform().SetLocalX(2);
  other.transform().SetLocalX(60);
  late.SetParent(&leaf);  // joins below a marked level
  // The leaf was marked by the write to other and not read since, so late has to count as moved by
  // joining, not by a later write from above: 60 + 1 + 0 + 2 = 63.
  EXPECT_FLOAT_EQ(x(late), 63);
}

namespace {

struct CountingWatcher : MoveWatcher {
  int told = 0;
  // It counts and reads no matrix, because a read would take the mark away and so change what is
  // told next.
  void TransformMoved() override { ++told; }
};

}  // namespace

// A watcher hears of every change of its transform's world matrix, once until the matrix is
// read again: what keeps a shape from it may then skip asking while it heard nothing.
TEST_F(TransformChain, AWatcherHearsOfEveryMoveOnceUntilTheMatrixIsReadAgain) {
  CountingWatcher a, b;
  leaf.transform().AddWatcher(a);
  leaf.transform().AddWatcher(b);
  auto read = [&] { leaf.transform().LocalToWorld(); };
  // Gives the notices since the last call and sets both counters back, so each expectation below
  // stands by itself.
  auto heard = [&] {
    const int n = a.told;
    EXPECT_EQ(b.told, a.told) << "two watchers on one transform";
    a.told = b.told = 0;
    return n;
  };
  // Starts from a matrix that was read: a leaf still marked from earlier would keep the first
  // write below from being told.
  read();
  EXPECT_EQ(heard(), 0);
  leaf.transform().SetLocalX(1);
  leaf.transform().SetLocalX(2);
  EXPECT_EQ(heard(), 1) << "once until read";
  read();
  root.transform().SetLocalRotationZ(30);
  EXPECT_EQ(heard(), 1) << "an ancestor turned";
  // Makes mid right while the leaf stays marked, so the next write gets past mid, finds the leaf
  // marked and has nothing to tell.
  mid.transform().LocalToWorld();  // only the level between is read
  root.transform().SetLocalX(5);
  EXPECT_EQ(heard(), 0) << "the leaf was not read since: still marked";
  read();
  other.transform().SetLocalX(7);
  leaf.transform().SetLocalX(leaf.transform().localPosition().x);
  EXPECT_EQ(heard(), 0) << "a move elsewhere, an equal write";
  leaf.SetParent(&other);
  EXPECT_EQ(heard(), 1) << "reparented";
  // Needed for the next check to mean something: without this read the leaf would be silent
  // anyway, whether or not it was still tied to mid.
  read();
  mid.transform().SetLocalScale({2, 2, 1});
  EXPECT_EQ(heard(), 0) << "no longer below mid";
  leaf.transform().RemoveWatcher(a);
  other.transform().SetLocalY(1);
  EXPECT_EQ(a.told, 0);
  EXPECT_EQ(b.told, 1) << "the other stays";
  // The watchers are locals and go before the fixture's scene, so neither may be left on the
  // transform when the test ends.
  leaf.transform().RemoveWatcher(b);
}

namespace {

// Deactivates, destroys or enables other components from inside its own Update.
struct Meddler : Component {
  // Does nothing while empty, so a test can let a first frame pass and give it work afterwards.
  std::function<void()> onUpdate;
  void Update(float) override {
    if (onUpdate) onUpdate();
  }
};

struct Quiet : Component {};  // no Update: no place in the update list

}  // namespace

TEST(SceneLists, WhatADisableOrDestroyRemovesDuringUpdateIsSkippedAndWhatItEnablesWaits) {
  Scene scene;
  std::vector<std::string> log;
  // Made first, so its Update runs before the others' and can still take them out ahead of their
  // turn.
  GameObject& meddler = scene.CreateObject("m");
  auto& m = meddler.AddComponent<Meddler>();
  GameObject& hidden = scene.CreateObject("hidden");
  hidden.AddComponent<Recorder>(&log, "hidden");
  GameObject& doomed = scene.CreateObject("doomed");
  doomed.AddComponent<Recorder>(&log, "doomed");
  GameObject& asleep = scene.CreateObject("asleep");
  auto& sleeper = asleep.AddComponent<Recorder>(&log, "asleep");
  // Disabled after waking but before any frame, so its Start is still owed when the meddler
  // enables it.
  sleeper.SetEnabled(false);
  scene.Step(0.1f);
  log.clear();

  m.onUpdate = [&] {
    hidden.SetActive(false);
    scene.Destroy(doomed);
    sleeper.SetEnabled(true);
    m.onUpdate = nullptr;
  };
  scene.Step(0.1f);
  // The first two entries come at once, from inside the meddler's Update; those of doomed come
  // when the frame ends. No Update entry appears, as two were taken out before their turn and the
  // third has yet to start.
  EXPECT_EQ(log, (std::vector<std::string>{"hidden.OnDisable", "asleep.OnEnable", "doomed.OnDisable",
                                           "doomed.OnDestroy"}));
  log.clear();
  scene.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"asleep.Start", "asleep.Update"}));
  log.clear();
  hidden.SetActive(true);
  scene.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"hidden.OnEnable", "hidden.Update", "asleep.Update"}))
      << "a component back from a disable updates in its creation-order place";
}

TEST(SceneLists, AComponentDisabledBeforeItsStartStartsWhenEnabledAgain) {
  Scene scene;
  std::vector<std::string> log;
  GameObject& obj = scene.CreateObject("o");
  obj.AddComponent<Recorder>(&log, "r");
  // Turned off before any frame ran. The two steps below must neither run the Start nor lose it,
  // and it comes after the second OnEnable.
  obj.SetActive(false);
  scene.Step(0.1f);
  scene.Step(0.1f);
  obj.SetActive(true);
  scene.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start",
                                           "r.Update"}));
}

namespace {
// One notification each, to tell what the scene does for a class overriding only that one.
struct OnlyStart : Component {
  std::vector<std::string>* log;
  explicit OnlyStart(std::vector<std::string>* l) : log(l) {}
  void Start() override { log->push_back("start.Start"); }
};
// Overrides nothing itself, so a test for a Start of the class's own would wrongly leave it out.
struct StartFromBase : OnlyStart {
  using OnlyStart::OnlyStart;
};
struct OnlyUpdate : Component {
  std::vector<std::string>* log;
  explicit OnlyUpdate(std::vector<std::string>* l) : log(l) {}
  void Update(float) override { log->push_back("update.Update"); }
};
struct OnlyEnable : Component {
  std::vector<std::string>* log;
  explicit OnlyEnable(std::vector<std::string>* l) : log(l) {}
  void OnEnable() override { log->push_back("enable.OnEnable"); }
};
}  // namespace

// A class with neither Start nor Update waits in no start queue; the others keep their rules,
// an override inherited from a base included, whenever they are enabled.
TEST(SceneLists, OnlyWhatOverridesStartOrUpdateWaitsForAStart) {
  Scene scene;
  std::vector<std::string> log;
  GameObject& parent = scene.CreateObject("parent");
  // Inactive before the child gets its components, so none of them is enabled until the opener's
  // Start.
  parent.SetActive(false);
  GameObject& child = scene.CreateObject("child", &parent);
  child.AddComponent<OnlyEnable>(&log);
  child.AddComponent<OnlyStart>(&log);
  child.AddComponent<StartFromBase>(&log);
  child.AddComponent<OnlyUpdate>(&log);
  struct OpensInStart : Component {
    GameObject* target = nullptr;
    void Start() override { target->SetActive(true); }
  };
  // The target is set after the component was added, which is early enough because Start waits for
  // the step.
  scene.CreateObject("opener").AddComponent<OpensInStart>().target = &parent;
  scene.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"enable.OnEnable"})) << "what a Start enables waits for the next frame";
  log.clear();
  scene.Step(0.1f);
  // The first two entries look alike because StartFromBase runs the Start of OnlyStart; together
  // they show that neither was left out.
  EXPECT_EQ(log, (std::vector<std::string>{"start.Start", "start.Start", "update.Update"}));
  log.clear();
  parent.SetActive(false);
  parent.SetActive(true);
  scene.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"enable.OnEnable", "update.Update"})) << "started once";
}

// However the objects waiting for their Start were activated (one subtree after another, or
// one by one backwards), their Starts run in the order they were made.
TEST(SceneLists, StartsRunInCreationOrderWhateverTheOrderOfActivation) {
  // In order, the two halves swapped, groups of three mixed, and fully backwards.
  const std::vector<std::vector<int>> orders{
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5},
      {9, 10, 11, 3, 4, 5, 0, 1, 2, 6, 7, 8}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}};
  for (const auto& order : orders) {
    Scene scene;
    std::vector<std::string> log;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 12; ++i) {
      GameObject& o = scene.CreateObject("o" + std::to_string(i));
      o.SetActive(false);
      o.AddComponent<Recorder>(&log, std::to_string(i));
      objects.push_back(&o);
    }
    for (int i : order) objects[static_cast<size_t>(i)]->SetActive(true);
    // Drops the Awake and OnEnable entries, which came in the order of activation and say nothing
    // about the Starts.
    log.clear();
    scene.Step(0.1f);
    std::vector<std::string> starts;
    // The same frame logs the Updates too, so the Starts are picked out before the compare.
    for (const auto& line : log)
      if (line.ends_with(".Start")) starts.push_back(line);
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) expected.push_back(std::to_string(i) + ".Start");
    EXPECT_EQ(starts, expected);
  }
}

TEST(SceneLists, ActiveInHierarchyFollowsActivationAndReparenting) {
  Scene scene;
  std::vector<std::string> log;
  GameObject& shown = scene.CreateObject("shown");
  GameObject& closed = scene.CreateObject("closed");
  closed.SetActive(false);
  GameObject& row = scene.CreateObject("row", &shown);
  GameObject& label = scene.CreateObject("label", &row);
  label.AddComponent<Recorder>(&log, "label");
  scene.Step(0.1f);
  log.clear();

  // Moved under an inactive parent, the subtree stops as if deactivated, and starts again when moved out.
  row.SetParent(&closed);
  EXPECT_FALSE(row.activeInHierarchy());
  EXPECT_FALSE(label.activeInHierarchy());
  EXPECT_EQ(log, (std::vector<std::string>{"label.OnDisable"}));
  log.clear();
  // A frame under the inactive parent must log nothing; the compare at the end of the test would
  // show an entry from here.
  scene.Step(0.1f);
  closed.SetActive(true);
  EXPECT_TRUE(label.activeInHierarchy());
  label.SetActive(false);
  closed.SetActive(false);
  closed.SetActive(true);
  EXPECT_FALSE(label.activeInHierarchy()) << "its own flag still holds it";
  label.SetActive(true);
  row.SetParent(&shown);
  EXPECT_TRUE(label.activeInHierarchy());
  scene.Step(0.1f);
  // The three notices come from closed opening, label turned off and label turned on. Moving row
  // from one active parent to another adds none, and the second flip of closed adds none while
  // label is off.
  EXPECT_EQ(log, (std::vector<std::string>{"label.OnEnable", "label.OnDisable", "label.OnEnable", "label.Update"}));
}

TEST(SceneLists, AHandlerThatTurnsAnObjectBackDuringItsPropagationLeavesItConsistent) {
  Scene scene;
  std::vector<std::string> log;
  GameObject& root = scene.CreateObject("root");
  auto& m = root.AddComponent<Meddler>();
  GameObject& child = scene.CreateObject("child", &root);
  child.AddComponent<Recorder>(&log, "child");
  struct Reviver : Component {
    // Runs while the deactivation is still on its way down, so root is active again before the
    // walk gets to the child.
    void OnDisable() override { gameObject().SetActive(true); }
  };
  root.AddComponent<Reviver>();
  scene.Step(0.1f);
  log.clear();
  root.SetActive(false);
  EXPECT_TRUE(root.activeInHierarchy());
  EXPECT_TRUE(child.activeInHierarchy());
  // The Meddler was attached before the Reviver, so the walk had already passed it when root was
  // turned back on. It must not be left disabled.
  EXPECT_TRUE(m.isActiveAndEnabled());
  scene.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"child.Update"})) << "the child never saw a disable it did not get";
}

TEST(SceneLists, ADeactivationInsideAnotherOneNotifiesBothSubtreesWhole) {
  Scene scene;
  std::vector<std::string> log;
  GameObject& root = scene.CreateObject("root");
  GameObject& a = scene.CreateObject("a", &root);
  GameObject& b = scene.CreateObject("b", &root);
  GameObject& other = scene.CreateObject("other");
  GameObject& x = scene.CreateObject("x", &other);
  GameObject& y = scene.CreateObject("y", &other);
  struct Closer : Recorder {
    GameObject* target;
    Closer(std::vector<std::string>* l, GameObject* t) : Recorder(l, "a"), target(t) {}
    void OnDisable() override {
      // Logs first, so that its own entry stands before those of the walk it sets off.
      Recorder::OnDisable();
      target->SetActive(false);  // a second walk while the first is halfway
    }
  };
  root.AddComponent<Recorder>(&log, "root");
  a.AddComponent<Closer>(&log, &other);
  b.AddComponent<Recorder>(&log, "b");
  other.AddComponent<Recorder>(&log, "other");
  x.AddComponent<Recorder>(&log, "x");
  y.AddComponent<Recorder>(&log, "y");
  scene.Step(0.1f);
  log.clear();
  root.SetActive(false);
  // The inner walk goes through other, x and y to its end before the outer one goes on to b.
  // Whatever the scene keeps for a walk must therefore survive a second one in the middle.
  EXPECT_EQ(log, (std::vector<std::string>{"root.OnDisable", "a.OnDisable", "other.OnDisable", "x.OnDisable",
                                           "y.OnDisable", "b.OnDisable"}));
  log.clear();
  other.SetActive(true);
  root.SetActive(true);
  // Each call wakes its own subtree, the parent first and then the children in the order they were
  // made.
  EXPECT_EQ(log, (std::vector<std::string>{"other.OnEnable", "x.OnEnable", "y.OnEnable", "root.OnEnable",
                                           "a.OnEnable", "b.OnEnable"}));
}

TEST(SceneLists, ComponentsWithoutUpdateAndDestroyedOnesLeaveNoTrace) {
  Scene scene;
  std::vector<std::string> log;
  // These are older than a and b but have no Update, so they must not disturb the order or the
  // places of those that do.
  for (int i = 0; i < 50; ++i) scene.CreateObject("q").AddComponent<Quiet>();
  GameObject& a = scene.CreateObject("a");
  a.AddComponent<Recorder>(&log, "a");
  GameObject& b = scene.CreateObject("b");
  b.AddComponent<Recorder>(&log, "b");
  scene.Step(0.1f);
  // Destroyed and made again in one frame: the freed slot is reused at once.
  scene.Destroy(a);
  scene.Step(0.1f);
  scene.CreateObject("c").AddComponent<Recorder>(&log, "c");
  log.clear();
  scene.Step(0.1f);
  // Starts come before any Update of the frame, so c starts ahead of b. The Updates then go by
  // age, b before c, even if c sits in the slot that a left.
  EXPECT_EQ(log, (std::vector<std::string>{"c.Start", "b.Update", "c.Update"}));
}

TEST(SceneLists, FindWithTagFollowsRetaggingActivationAndCreationOrder) {
  Scene scene;
  // The names speak of the tagging: this object is made first and tagged last.
  GameObject& late = scene.CreateObject("late");
  GameObject& early = scene.CreateObject("early");
  early.tag = "Enemy";
  late.tag = "Enemy";
  EXPECT_EQ(scene.FindWithTag("Enemy"), &late) << "creation order, not tagging order";
  late.SetActive(false);
  EXPECT_EQ(scene.FindWithTag("Enemy"), &early);
  early.tag = "Boss";
  EXPECT_EQ(scene.FindWithTag("Enemy"), nullptr);
  EXPECT_EQ(scene.FindWithTag("Boss"), &early);
  late.SetActive(true);
  // Copied from the other object's tag, which must list late under the new tag just as a literal
  // would.
  late.tag = early.tag;
  EXPECT_EQ(scene.FindGameObjectsWithTag("Boss"), (std::vector<GameObject*>{&late, &early}));
  scene.Destroy(early);
  scene.Step(0.1f);
  // May take the slot that early left, and must then start without its tag: it is found as
  // Untagged and not as Boss.
  GameObject& reused = scene.CreateObject("reused");
  EXPECT_EQ(scene.FindGameObjectsWithTag("Boss"), (std::vector<GameObject*>{&late}));
  EXPECT_EQ(scene.FindWithTag("Untagged"), &reused);
}

TEST(SceneLists, FindObjectOfTypeSeesEveryChangeOfTheWorld) {
  Scene scene;
  // The same question is put again after each change, also after an answer of null, so an answer
  // kept from before would be noticed.
  EXPECT_EQ(scene.FindObjectOfType<Quiet>(), nullptr);
  GameObject& parent = scene.CreateObject("parent");
  GameObject& later = scene.CreateObject("later", &parent);
  EXPECT_EQ(scene.FindObjectOfType<Quiet>(), nullptr);
  auto& second = later.AddComponent<Quiet>();
  EXPECT_EQ(scene.FindObjectOfType<Quiet>(), &second);
  auto& first = parent.AddComponent<Quiet>();
  EXPECT_EQ(scene.FindObjectOfType<Quiet>(), &first) << "the older object comes first";
  // Hides both components, as later hangs below parent; the reparenting that follows brings the
  // second one back alone.
  parent.SetActive(false);
  EXPECT_EQ(scene.FindObjectOfType<Quiet>(), nullptr);
  later.SetParent(nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Quiet>(), &second);
  scene.Destroy(later);
  EXPECT_EQ(scene.FindObjectOfType<Quiet>(), nullptr);
  parent.SetActive(true);
  EXPECT_EQ(scene.FindObjectOfType<Quiet>(), &first);
}

TEST(SceneLists, TheActivityEpochMovesForEveryChangeOfAWatchedObjectOnly) {
  Scene scene;
  GameObject& watched = scene.CreateObject("watched");
  GameObject& child = scene.CreateObject("child", &watched);
  GameObject& other = scene.CreateObject("other");
  // Set before the epoch is first read, so turning the watch on cannot count as one of the
  // changes.
  watched.watchActivity = child.watchActivity = true;
  uint64_t last = scene.activityEpoch();
  // Also makes the present value the new base, so each check covers just what happened since the
  // one before.
  auto moved = [&] {
    const bool m = scene.activityEpoch() != last;
    last = scene.activityEpoch();
    return m;
  };
  other.SetActive(false);
  scene.Destroy(other);
  EXPECT_FALSE(moved()) << "nobody watches that one";
  watched.SetActive(true);
  EXPECT_FALSE(moved()) << "already active";
  watched.SetActive(false);
  EXPECT_TRUE(moved());
  child.SetActive(false);
  EXPECT_TRUE(moved()) << "under an inactive parent too: activeSelf flipped";
  watched.SetActive(true);
  EXPECT_TRUE(moved());
  scene.Destroy(watched);
  EXPECT_TRUE(moved()) << "a destroyed object reads as gone at once";
  scene.FlushDestroys();
  // The destroy was already counted when it was asked for, so the freeing that follows must not
  // count again.
  EXPECT_FALSE(moved());
}

TEST(SceneLists, FindObjectsOfTypeListsEveryLiveOneInCreationOrderWhateverItsClass) {
  struct Base : Component {};
  struct Derived : Base {};
  struct Other : Component {};
  Scene scene;
  GameObject& older = scene.CreateObject("older");
  older.AddComponent<Other>();
  EXPECT_EQ(scene.FindObjectOfType<Base>(), nullptr) << "asked before any class that is one exists";
  GameObject& newer = scene.CreateObject("newer");
  auto& derived = newer.AddComponent<Derived>();
  EXPECT_EQ(scene.FindObjectOfType<Base>(), &derived) << "a class that came after the first question";
  auto& late = older.AddComponent<Base>();  // attached last, but its object is the older one
  auto& second = older.AddComponent<Derived>();
  EXPECT_EQ(scene.FindObjectOfType<Base>(), &late);
  // Sorted by the age of the object first and by the order of attaching within one object: late
  // and second are on older, derived is on newer.
  EXPECT_EQ(scene.FindObjectsOfType<Base>(), (std::vector<Base*>{&late, &second, &derived}));
  EXPECT_EQ(scene.FindObjectsOfType<Derived>(), (std::vector<Derived*>{&second, &derived}));

  older.SetActive(false);
  EXPECT_EQ(scene.FindObjectsOfType<Base>(), (std::vector<Base*>{&derived}));
  EXPECT_EQ(scene.FindObjectsOfType<Base>(true).size(), 3u) << "inactive ones when asked";
  older.SetActive(true);
  scene.Destroy(newer);
  EXPECT_EQ(scene.FindObjectsOfType<Derived>(true), (std::vector<Derived*>{&second})) << "pending destroy";
  scene.FlushDestroys();
  GameObject& reused = scene.CreateObject("reused");  // may take the freed slot
  auto& fresh = reused.AddComponent<Derived>();
  EXPECT_EQ(scene.FindObjectsOfType<Derived>(), (std::vector<Derived*>{&second, &fresh}));
  scene.Destroy(older);
  scene.FlushDestroys();
  // Destroying older took both of its components along, so the one made last is now the first.
  EXPECT_EQ(scene.FindObjectOfType<Base>(), &fresh);
  // Other stood on older alone, so its list is empty now, even with inactive ones asked for.
  EXPECT_EQ(scene.FindObjectsOfType<Other>(true), std::vector<Other*>{});
}

// A component leaves its class's list by the last one taking its place, which must then be
// found at its new place when it goes in turn: whatever order they go in, the rest are found.
TEST(SceneLists, FindObjectsOfTypeKeepsEveryOneLeftWhateverOrderTheOthersGoIn) {
  Scene scene;
  std::vector<GameObject*> objects;
  // What the scene should list at any time, in creation order. It is kept by erasing, which shifts
  // the rest down and leaves their order as it was.
  std::vector<Quiet*> left;
  for (int i = 0; i < 12; ++i) {
    GameObject& o = scene.CreateObject("quiet" + std::to_string(i));
    left.push_back(&o.AddComponent<Quiet>());
    objects.push_back(&o);
  }
  // A fixed seed, so the objects go in the same mixed order on every run.
  std::mt19937 rng(3);
  while (!objects.empty()) {
    const size_t i = rng() % objects.size();
    scene.Destroy(*objects[i]);
    // Frees the object now, without a frame, so the component has really left its class's list
    // before the checks.
    scene.FlushDestroys();
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    ASSERT_EQ(scene.FindObjectsOfType<Quiet>(), left);
    ASSERT_EQ(scene.FindObjectOfType<Quiet>(), left.empty() ? nullptr : left.front());
  }
}

TEST(SceneLists, GetComponentFindsTheFirstOfAClassOrItsSubclassesOnEveryObject) {
  struct Base : Component {};
  struct Derived : Base {};
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  auto& derived = a.AddComponent<Derived>();
  // Attached after the Derived one, which is a Base as well and therefore stays the first answer.
  a.AddComponent<Base>();
  GameObject& b = scene.CreateObject("b");
  auto& base = b.AddComponent<Base>();
  for (int i = 0; i < 2; ++i) {  // the second round answers from what the first one learned
    EXPECT_EQ(a.GetComponent<Base>(), &derived);
    EXPECT_EQ(a.GetComponent<Derived>(), &derived);
    EXPECT_EQ(b.GetComponent<Base>(), &base);
    EXPECT_EQ(b.GetComponent<Derived>(), nullptr);
    // The object's own components are included: a has no children and still gives two.
    EXPECT_EQ(a.GetComponentsInChildren<Base>().size(), 2u);
  }
}

// A watcher looks only at what was made since its last look: every new live object once, in
// creation order, inactive ones too; freed and dying ones never; what it makes itself waits.
TEST(SceneLists, ObjectsMadeSinceAStampAreEachSeenOnceInCreationOrder) {
  Scene scene;
  auto namesSince = [&scene](uint64_t stamp) {
    std::vector<std::string> names;
    scene.ForEachObjectMadeSince(stamp, [&names](GameObject& o) { names.push_back(o.name); });
    return names;
  };
  GameObject& old = scene.CreateObject("old");
  GameObject& gone = scene.CreateObject("gone");
  // Read after old and gone were made, so those two lie behind the stamp and must not be listed
  // from it.
  const uint64_t first = scene.objectStamp();
  EXPECT_TRUE(namesSince(first).empty());
  GameObject& a = scene.CreateObject("a");
  scene.CreateObject("b").SetActive(false);
  scene.Destroy(gone);
  scene.Step(0.1f);                        // freed: its slot is reused below
  GameObject& c = scene.CreateObject("c", &a);
  scene.Destroy(c);                        // dying: already nothing
  scene.CreateObject("d");
  EXPECT_EQ(namesSince(first), (std::vector<std::string>{"a", "b", "d"}));
  // From stamp 0 the older objects are listed as well. Still missing are gone, which was freed,
  // and c, which waits for its destroy.
  EXPECT_EQ(namesSince(0), (std::vector<std::string>{"old", "a", "b", "d"}));
  // Read before the walk below, so what the walk's own callback makes lies past it.
  const uint64_t second = scene.objectStamp();
  scene.Destroy(old);
  scene.Step(0.1f);                        // the older ones all freed: the walk still stops right
  std::vector<std::string> seen;
  scene.ForEachObjectMadeSince(first, [&](GameObject& o) {
    seen.push_back(o.name);
    // The walk must not run into the object it makes here; the last check finds it in the next
    // look instead.
    if (o.name == "a") scene.CreateObject("made while looking");
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(namesSince(second), (std::vector<std::string>{"made while looking"}));
}
