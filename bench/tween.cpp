// Tween updates: one frame over many float tweens against the bare easing arithmetic.
#include <chrono>
#include <vector>

#include "RatioReporter.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr int kTweens = 32000;

void BM_Update32kFloatTweens(benchmark::State& state) {
  engine::Scene scene;
  engine::GameObject& owner = scene.CreateObject("owner");
  std::vector<float> values(kTweens);
  for (int i = 0; i < kTweens; ++i)
    engine::Tweens::Value(owner, 0, 1, 1.0e6f, [&values, i](float v) { values[i] = v; })
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
  std::chrono::nanoseconds spent{0};
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    scene.Step(0.016f);
    spent += std::chrono::steady_clock::now() - t0;
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  state.counters["ns_per_tween"] = static_cast<double>(spent.count()) / (static_cast<double>(state.iterations()) * kTweens);
}
BENCHMARK(BM_Update32kFloatTweens);

void BM_Update32kFloatTweens_Reference(benchmark::State& state) {
  std::vector<float> values(kTweens);
  std::vector<float> elapsed(kTweens, 0.0f);
  std::chrono::nanoseconds spent{0};
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kTweens; ++i) {
      elapsed[i] += 0.016f;
      const float e = engine::EaseValue(engine::Ease::OutQuad, elapsed[i] / 1.0e6f);
      values[i] = 0.0f * (1.0f - e) + 1.0f * e;
    }
    spent += std::chrono::steady_clock::now() - t0;
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  state.counters["ns_per_tween"] = static_cast<double>(spent.count()) / (static_cast<double>(state.iterations()) * kTweens);
}
BENCHMARK(BM_Update32kFloatTweens_Reference);

}  // namespace

TENFOLD_BENCH_MAIN()
