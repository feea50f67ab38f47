// The headless game played by the bot. There is no reference to hold it against: the
// "speedup" counter says how many times faster than real time a minute of play runs.
#include "RatioReporter.h"

#include "app/SimCommand.h"

namespace {

void BM_SimMinute(benchmark::State& state) {
  app::SimOptions options;
  options.seconds = 60;
  options.progress = false;
  for (auto _ : state) {
    const app::SimReport report = app::PlaySim(options);
    benchmark::DoNotOptimize(report.stage);
  }
  // Game seconds per wall second.
  state.counters["speedup"] =
      benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimMinute)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

TENFOLD_BENCH_MAIN()
