// A full field: all 30 heroes at level 999 attacking fast, their shots in flight and several
// ultimates going off, one frame at a time.
#include "RatioReporter.h"

#include <limits>

#include "game/battle/Enemy.h"
#include "game/battle/Hero.h"
#include "game/battle/HeroSpawner.h"
#include "game/content/HeroTemplates.h"
#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeClock.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"
#include "platform/services/SilentAudio.h"

namespace {

void BM_ThirtyHeroesFrame_VsFrame(benchmark::State& state) {
  using namespace game;
  // These records are static, and the benchmark library may call this function several times while
  // it settles on an iteration count, so each call resets them before changing them.
  HeroProperties::ResetToDefaults();
  PlayerProperties::ResetToDefaults();
  GameVariables::ResetToDefaults();
  GameVariables::TutorialIndex = 0;
  EventManager::ClearAll();
  for (int i = 0; i < HeroProperties::kHeroCount; ++i) {
    HeroProperties::HeroUnlock[static_cast<size_t>(i)] = 1;
    HeroProperties::HeroLevel[static_cast<size_t>(i)] = 999;
  }

  engine::FakeClock clock;
  engine::Random random(11);
  engine::SilentAudio audio;
  engine::Services services;
  services.clock = &clock;
  services.random = &random;
  services.audio = &audio;
  {
    // The inner block destroys the scene before the services it points to and before the final
    // ClearAll.
    engine::Scene scene(&services);
    engine::GameObject& anchor = scene.CreateObject("TransformEnemy");
    HeroSpawner spawner(scene);
    HeroTemplates::SetUp(scene, spawner, anchor);
    engine::GameObject& e = scene.CreateObject("Enemy", &anchor);
    e.tag = Enemy::kTag;
    engine::Collider2D::AddBox(e, {1.5f, 2.0f});
    e.AddComponent<Enemy>().Init(std::numeric_limits<double>::max());
    spawner.SpawnHero();
    // Level-999 skills already raise the speed; five times more keeps shots always in the air.
    HeroProperties::HeroAttackSpeed *= 5.0f;

    const float dt = 1.0f / 60.0f;
    // 600 steps of 1/60 s play ten seconds untimed, so the fight is well under way when measuring
    // starts.
    for (int i = 0; i < 600; ++i) scene.Step(dt);
    // Collected once and reused by every iteration, so the placed heroes must outlive the loop.
    const std::vector<Hero*> heroes = spawner.Placed();
    const int ultimates[] = {0, 1, 2, 8, 11, 20, 24, 25};
    for (auto _ : state) {
      // Timed together with the step. A hero of a listed type is set off again whenever its
      // _bUltimate flag is clear, which keeps ultimates running through the measured frames.
      for (Hero* h : heroes)
        for (int u : ultimates)
          if (h->TypeOfHero == u && !h->_bUltimate) h->HeroUltimate();
      scene.Step(dt);
    }
    // Read after the last frame, so it is a snapshot rather than a mean, and it needs the scene
    // still alive.
    state.counters["objects"] = static_cast<double>(scene.objectCount());
  }
  EventManager::ClearAll();
}
BENCHMARK(BM_ThirtyHeroesFrame_VsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

TENFOLD_BENCH_MAIN()
