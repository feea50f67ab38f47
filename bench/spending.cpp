// One frame of the battle with the hero tab open: 30 rows rewrite their labels and looks.
#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "RatioReporter.h"
#include "game/content/GamePlayScene.h"
#include "game/content/SpendingTemplates.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"

namespace {

using bench::kFrame;

struct HeroTab : bench::HeadlessScene {

  HeroTab() {
    bench::FreshRecords();
    // Two thirds unlocked at spread-out levels, the rest counting souls.
    for (int h = 0; h < 20; ++h) {
      game::HeroProperties::HeroUnlock[h] = 1;
      game::HeroProperties::HeroLevel[h] = 1 + h * 37;
      game::HeroProperties::HeroSoul[h] = h;
      game::HeroProperties::RefreshDamageAndPrice(h);
    }
    game::GameVariables::Gold = 1e9;
    game::GameVariables::Diamond = 3;
    game::BuildGamePlayScene(scene);
    engine::GameObject& tab = scene.CreateObject("HeroTab");
    tab.layer = engine::Layers::UI;
    tab.transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    engine::GameObject& window = game::SpendingTemplates::BuildHeroSkillWindow(scene, nullptr, nullptr);
    game::SpendingTemplates::BuildHeroRows(scene, tab, &window);
    for (int i = 0; i < 10; ++i) scene.Step(kFrame);
  }
};

void BM_HeroTabFrame_VsFrame(benchmark::State& state) {
  HeroTab tab;
  long long i = 0;
  for (auto _ : state) {
    // Affordability flips now and then, as it does while coins land.
    game::GameVariables::Gold = (++i & 16) ? 1e9 : 10;
    tab.scene.Step(kFrame);
  }
}
BENCHMARK(BM_HeroTabFrame_VsFrame);

}  // namespace

TENFOLD_BENCH_MAIN();
