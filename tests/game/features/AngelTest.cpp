/*
 * Follows an angel from the timer that spawns it, through its flight, to the gift box that opens
 * the bonus window when it is caught. SetUp wraps the game's spawn hook, so each call is timed in
 * scene seconds and still passed on to the real spawner. Two cases let the timer run and study the
 * recorded times; the other two call SpawnAngel themselves and follow the one angel.
 */
#include "game/battle/Angel.h"
#include "game/features/AdsFixture.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game::testing {
namespace {

using GV = GameVariables;

class AngelTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    BuildWithAds();
    // Each angel's spawn time, as the timer calls for it.
    auto spawn = gc->seams.spawnAngel;
    // The lambda keeps its own copy of the previous hook and calls it, so angels still appear. The
    // made counter grows only if a live angel is found straight after the call.
    gc->seams.spawnAngel = [this, spawn] {
      spawns.push_back(scene().time());
      spawn();
      made += angel() != nullptr;
    };
  }
  Angel* angel() {
    for (auto* o : scene().AllObjects())
      if (auto* a = o->GetComponent<Angel>(); a && !o->pendingDestroy()) return a;
    return nullptr;
  }
  engine::GameObject* Box() {
    for (auto* o : scene().AllObjects())
      if (o->name == "GiftBox" && !o->pendingDestroy()) return o;
    return nullptr;
  }
  std::vector<double> spawns;
  int made = 0;  // angels the spawns really made
};

TEST_F(AngelTest, TheTimerRunsFromTheStartButAngelsComeOnlyFromStageTen) {
  GV::Stage = 9;
  // Even the longest wait of 89 s fits twice into 200 s. The hook is still not called, so the
  // stage is tested before it, while the timer itself stays scheduled.
  Play(200);
  EXPECT_TRUE(spawns.empty());
  EXPECT_EQ(angel(), nullptr);
  EXPECT_TRUE(gc->IsInvoking("SpawnAngel"));
  GV::Stage = 10;
  Play(90);
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_EQ(made, 1);
}

TEST_F(AngelTest, AngelsComeEvery60To89SecondsAndSoonerWithVip) {
  struct Case {
    int vip;
    float factor;
    double least, most;
  };
  // Without VIP the factor of 0.5 must have no effect and the range stays 60 to 89 s. With VIP it
  // scales both ends: 60 x 0.95 = 57 and 89 x 0.95 = 84.55.
  for (const Case& c : {Case{0, 0.5f, 60, 89}, Case{1, 0.95f, 57, 84.55}}) {
    SCOPED_TRACE(c.vip);
    GV::Vip = c.vip;
    GV::VipProperty[3] = c.factor;
    GV::Stage = 10;
    spawns.clear();
    Play(700);
    // 700 s divided by the longest wait of 89 s is 7.87, so at least seven spawns must fall
    // inside.
    ASSERT_GE(spawns.size(), 7u);
    // Only gaps between two recorded spawns count, since the wait before the first one began
    // before this pass set its values. The 0.02 s allows for spawns falling on frame steps.
    for (size_t i = 1; i < spawns.size(); ++i) {
      EXPECT_GE(spawns[i] - spawns[i - 1], c.least - 0.02);
      EXPECT_LE(spawns[i] - spawns[i - 1], c.most + 0.02);
    }
  }
}

TEST_F(AngelTest, ACaughtAngelCountsOnceDropsTheBoxThatOpensTheBonusAndEscapes) {
  GV::Stage = 10;
  gc->SpawnAngel();
  Play(3);
  Angel* a = angel();
  ASSERT_NE(a, nullptr);
  Tap(a->gameObject());
  EXPECT_EQ(GV::TapAngel, 1);
  EXPECT_EQ(GV::TapCount, 0) << "catching the angel is no strike";
  EXPECT_EQ(a->anim->currentAnimation(), "mat");
  ASSERT_NE(Box(), nullptr);
  Play(1);
  if (Angel* again = angel()) Tap(again->gameObject());
  EXPECT_EQ(GV::TapAngel, 1) << "touched again on its way out";
  EXPECT_FALSE(bonusWindow().gameObject().activeSelf());
  Play(1.1);
  EXPECT_TRUE(bonusWindow().gameObject().activeSelf()) << "the box opens the bonus window";
  EXPECT_EQ(Box()->GetComponent<engine::SkeletonAnimation>()->currentAnimation(), "mo hop");
  Play(1);
  EXPECT_EQ(Box(), nullptr);
  ASSERT_NE(angel(), nullptr);
  Play(1);
  EXPECT_EQ(angel(), nullptr) << "4 s after the catch it has left";
}

TEST_F(AngelTest, AnUntouchedAngelFliesItsCourseWithTwoRestsAndGivesNothing) {
  GV::Stage = 10;
  gc->SpawnAngel();
  Frames(1);
  const double start = scene().time();
  Angel* a = angel();
  ASSERT_NE(a, nullptr);
  // The course is copied because the angel is destroyed before the loop ends.
  const std::vector<glm::vec3> course = a->path;
  bool restedAtTwo = false;
  double end = 0;
  glm::vec3 last = a->transform().position();
  double still = 0;
  while (angel() && scene().time() - start < 30) {
    Play(0.1);
    if (Angel* now = angel()) {
      const glm::vec3 p = now->transform().position();
      // Stillness adds up in 0.1 s samples and falls back to 0 on any movement. The threshold is
      // 0.8 s rather than the full second, because the samples need not line up with the start and
      // end of the rest.
      still = glm::distance(p, last) < 1e-4f ? still + 0.1 : 0;
      if (still >= 0.8 && glm::distance(p, course[2]) < 0.05f) restedAtTwo = true;
      last = p;
    } else {
      end = scene().time();
    }
  }
  EXPECT_TRUE(restedAtTwo);
  // The flight takes 9 s and the two rests 1 s each, 11 s in all. By now the pointer is only
  // tested for null and not followed.
  EXPECT_NEAR(end - start, a ? 9.0 + 2 * Angel::kRestSeconds : 0, 0.25) << "its course and two rests of 1 s";
  EXPECT_EQ(GV::TapAngel, 0);
  EXPECT_EQ(Box(), nullptr);
  EXPECT_FALSE(bonusWindow().gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
