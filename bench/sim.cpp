// The headless game played by the bot: a minute of game time against a minute of the clock,
// so the figure says how much faster than real time the simulator runs.
#include "RatioReporter.h"

#include "app/SimCommand.h"

namespace {

void BM_SimMinute_VsRealMinute(benchmark::State& state) {
  app::SimOptions options;
  options.seconds = 60;
  options.progress = false;
  for (auto _ : state) {
    const app::SimReport report = app::PlaySim(options);
    benchmark::DoNotOptimize(report.stage);
  }
}
BENCHMARK(BM_SimMinute_VsRealMinute)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

TENFOLD_BENCH_MAIN()
