#pragma once
// Shared main() of every benchmark program: prints each figure as a ratio to its reference,
// measured in the same run, because absolute times on shared machines mean little.
//
// Pairing rule: a benchmark "BM_Foo/8" is compared with "BM_Foo_Reference/8" when that exists.
// A benchmark whose name contains "_VsFrame" is compared with the 16.7 ms frame budget instead,
// and one whose name contains "_VsRealMinute" (a minute of game time) with a minute of the clock;
// one whose name contains "_Vs10ns" times one item (manual time) against 10 ns. A counter whose
// name starts with "ratio_" is printed as a figure of its own (a ratio the benchmark measured), in
// place of the benchmark's own line when it has no reference.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      results_[r.benchmark_name()] = r.GetAdjustedRealTime() * ToSeconds(r.time_unit);
      order_.push_back(r.benchmark_name());
      for (const auto& [key, counter] : r.counters)
        if (key.rfind("ratio_", 0) == 0) {
          measured_.push_back({r.benchmark_name() + " " + key.substr(6), counter.value});
          measuredBy_.insert(r.benchmark_name());
        }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-58s %14s  %s\n", "figure", "ratio", "reference");
    for (const auto& name : order_) {
      if (name.find("_Reference") != std::string::npos) continue;
      const double t = results_[name];
      if (name.find("_VsFrame") != std::string::npos) {
        std::printf("%-58s %14.4f  of the 16.7 ms frame budget\n", name.c_str(), t / 0.0167);
        continue;
      }
      if (name.find("_Vs10ns") != std::string::npos) {
        std::printf("%-58s %14.3f  of 10 ns (%.2f ns each)\n", name.c_str(), t / 1e-8, t * 1e9);
        continue;
      }
      if (name.find("_VsRealMinute") != std::string::npos) {
        std::printf("%-58s %14.6f  of a real minute (%.0fx faster than real time)\n", name.c_str(), t / 60.0,
                    t > 0 ? 60.0 / t : 0.0);
        continue;
      }
      std::string ref = name;
      auto slash = ref.find('/');
      ref.insert(slash == std::string::npos ? ref.size() : slash, "_Reference");
      auto it = results_.find(ref);
      if (it == results_.end() || it->second <= 0) {
        if (!measuredBy_.count(name)) std::printf("%-58s %14s  (no reference)\n", name.c_str(), "-");
        continue;
      }
      std::printf("%-58s %14.3f  x %s\n", name.c_str(), t / it->second, ref.c_str());
    }
    for (const auto& [name, value] : measured_) std::printf("%-58s %14.3f  (measured in the run)\n", name.c_str(), value);
  }

 private:
  static double ToSeconds(benchmark::TimeUnit u) {
    switch (u) {
      case benchmark::kNanosecond: return 1e-9;
      case benchmark::kMicrosecond: return 1e-6;
      case benchmark::kMillisecond: return 1e-3;
      default: return 1.0;
    }
  }
  std::map<std::string, double> results_;
  std::vector<std::string> order_;
  std::vector<std::pair<std::string, double>> measured_;
  std::set<std::string> measuredBy_;  // benchmarks that measured a ratio of their own
};

}  // namespace bench

#define TENFOLD_BENCH_MAIN()                                   \
  int main(int argc, char** argv) {                            \
    benchmark::Initialize(&argc, argv);                        \
    bench::RatioReporter reporter;                             \
    benchmark::RunSpecifiedBenchmarks(&reporter);              \
    benchmark::Shutdown();                                     \
    return 0;                                                  \
  }
