// One frame of a busy battle: 200 pick-ups in the air and the skill-2 clone striking.
#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "RatioReporter.h"
#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"
#include "game/battle/Player.h"
#include "game/content/GamePlayScene.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"

namespace {

using bench::kFrame;

struct Battle : bench::HeadlessScene {
  game::GameController* gc = nullptr;
  game::Player* player = nullptr;

  Battle() {
    bench::FreshRecords();
    game::PlayerProperties::PlayerDamage = 1;
    game::BuildGamePlayScene(scene);
    gc = scene.FindObjectOfType<game::GameController>();
    player = scene.Find("Player")->GetComponent<game::Player>();
    scene.Step(kFrame);
    game::Player::EnemyScript->Init(1e300);
    player->PlaySkin2();
  }
  // Keeps 200 pick-ups in flight: each lives 2.3 to 3.8 s, so top up every frame.
  void TopUp() {
    while (CountCoins() < 200) {
      scene.Instantiate("Coin", gc->DropPoint());
    }
  }
  size_t CountCoins() const {
    size_t n = 0;
    for (auto* o : scene.AllObjects())
      if (o->name == "Coin" && !o->pendingDestroy()) ++n;
    return n;
  }
};

void BM_BattleFrame_VsFrame(benchmark::State& state) {
  Battle battle;
  for (int i = 0; i < 30; ++i) battle.scene.Step(kFrame);  // the clone is up and striking
  for (auto _ : state) {
    state.PauseTiming();
    battle.TopUp();
    if (!battle.player->SkillActive[1]) battle.player->PlaySkin2();
    state.ResumeTiming();
    battle.scene.Step(kFrame);
  }
}
BENCHMARK(BM_BattleFrame_VsFrame);

}  // namespace

TENFOLD_BENCH_MAIN();
