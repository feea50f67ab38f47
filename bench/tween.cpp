// Tween updates: one frame over many float tweens, against the bare easing arithmetic and
// against the 10 ns an update may cost.
#include <chrono>
#include <vector>

#include "RatioReporter.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr int kTweens = 32000;

// Value tweens on one object, each writing its own float, looping for ever.
struct FloatTweens {
  engine::Scene scene;
  std::vector<float> values = std::vector<float>(kTweens);

  FloatTweens() {
    engine::GameObject& owner = scene.CreateObject("owner");
    for (int i = 0; i < kTweens; ++i)
      engine::Tweens::Value(owner, 0, 1, 1.0e6f, [this, i](float v) { values[i] = v; })
          .SetEase(engine::Ease::OutQuad)
          .SetLoops(-1, engine::LoopType::Yoyo);
    scene.Step(0.016f);  // the first pass starts them all
  }

  std::chrono::nanoseconds Frame() {
    const auto t0 = std::chrono::steady_clock::now();
    scene.Step(0.016f);
    const auto spent = std::chrono::steady_clock::now() - t0;
    benchmark::DoNotOptimize(values.data());
    return spent;
  }
};

void ReportPerTween(benchmark::State& state, std::chrono::nanoseconds spent) {
  state.counters["ns_per_tween"] = static_cast<double>(spent.count()) / (static_cast<double>(state.iterations()) * kTweens);
}

void BM_Update32kFloatTweens(benchmark::State& state) {
  FloatTweens tweens;
  std::chrono::nanoseconds spent{0};
  for (auto _ : state) spent += tweens.Frame();
  state.SetItemsProcessed(state.iterations() * kTweens);
  ReportPerTween(state, spent);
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
  ReportPerTween(state, spent);
}
BENCHMARK(BM_Update32kFloatTweens_Reference);

// One update's share of the frame, as manual time, so the reporter sets it against 10 ns. The
// iterations are fixed: left to itself the library would run until 10 ns items add up to its
// minimum time.
void BM_Update32kFloatTweens_Vs10ns(benchmark::State& state) {
  FloatTweens tweens;
  std::chrono::nanoseconds spent{0};
  for (auto _ : state) {
    const std::chrono::nanoseconds frame = tweens.Frame();
    spent += frame;
    state.SetIterationTime(static_cast<double>(frame.count()) * 1e-9 / kTweens);
  }
  ReportPerTween(state, spent);
}
BENCHMARK(BM_Update32kFloatTweens_Vs10ns)->UseManualTime()->Iterations(1500);

}  // namespace

TENFOLD_BENCH_MAIN()
