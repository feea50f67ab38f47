// Number formatting and event firing, the two core paths that run every frame.
#include <fmt/format.h>

#include <functional>
#include <vector>

#include "RatioReporter.h"
#include "game/core/UltilG.h"
#include "platform/scene/Signal.h"

namespace {

// A spread of magnitudes, from small change to past the suffix table.
std::vector<double> Amounts() {
  std::vector<double> v;
  // Each value is 37.7 times the one before: 7.5, 282.75, about 10660, and so on to roughly
  // 1.5e100 at the 64th, still well inside the range of a double.
  double x = 7.5;
  for (int i = 0; i < 64; ++i) {
    v.push_back(x);
    x *= 37.7;
  }
  return v;
}

void BM_DoubleConvert(benchmark::State& state) {
  const std::vector<double> amounts = Amounts();
  for (auto _ : state) {
    // One iteration formats all 64 amounts, so the reported time is per pass, not per number. The
    // reference has to walk the same list for the ratio to hold.
    for (double a : amounts) benchmark::DoNotOptimize(game::UltilG::DoubleConvert(a, 2));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}
BENCHMARK(BM_DoubleConvert);

void BM_DoubleConvert_Reference(benchmark::State& state) {
  const std::vector<double> amounts = Amounts();
  for (auto _ : state) {
    for (double a : amounts) benchmark::DoNotOptimize(fmt::format("{:.2f}", a));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}
BENCHMARK(BM_DoubleConvert_Reference);

struct Counter {
  int hits = 0;
  void OnEvent() { ++hits; }
};

void BM_FireEvent(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<Counter> counters(n);
  engine::Signal<void()> signal;
  // The signal gets the address of each counter, so the vector is sized up front and must not grow
  // afterwards.
  for (Counter& c : counters) signal.Subscribe(&c, &Counter::OnEvent);
  for (auto _ : state) {
    signal.Fire();
    // Keeps the compiler from dropping the increments or merging them across iterations.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FireEvent)->Arg(1)->Arg(10)->Arg(100);

void BM_FireEvent_Reference(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::vector<Counter> counters(n);
  std::vector<std::function<void()>> handlers;
  for (Counter& c : counters) handlers.emplace_back([&c] { c.OnEvent(); });
  for (auto _ : state) {
    for (const auto& h : handlers) h();
    benchmark::ClobberMemory();
  }
}
// Same arguments as BM_FireEvent, because the reporter pairs BM_FireEvent/10 with
// BM_FireEvent_Reference/10 by name.
BENCHMARK(BM_FireEvent_Reference)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

TENFOLD_BENCH_MAIN()
