// Saving and loading the whole game on a real file, against the frame budget and against
// writing the same bytes to a flat file with one fsync.
#include "BenchScenes.h"
#include "RatioReporter.h"

#include "game/core/GameVariables.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/persistence/SaveBackups.h"
#include "game/persistence/SaveLayout.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeClock.h"
#include "platform/services/Services.h"
#include "platform/store/SqliteStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// One started game on a real save file.
struct Game {
  bench::SaveFolder folder;
  engine::SqliteStore store{folder.path / "save.sqlite3"};
  engine::FakeClock clock;
  engine::Services services;
  std::unique_ptr<engine::Scene> scene;
  game::LifeCycleGame* life = nullptr;

  Game() {
    services.store = &store;
    services.clock = &clock;
    scene = std::make_unique<engine::Scene>(&services);
    life = &scene->CreateObject().AddComponent<game::LifeCycleGame>();
  }
};

void BM_SaveGame(benchmark::State& state) {
  Game g;
  for (auto _ : state) {
    game::GameVariables::Gold += 1;
    g.life->SaveGame();
  }
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_SaveGame_VsFrame(benchmark::State& state) {
  Game g;
  for (auto _ : state) {
    game::GameVariables::Gold += 1;
    g.life->SaveGame();
  }
}
BENCHMARK(BM_SaveGame_VsFrame)->Unit(benchmark::kMillisecond);

// The worst of the saves of a long play (every 30 s for a day and a half, or after each of
// some thousands of purchases): SQLite folds its log into the file every thousand pages.
void BM_SlowestOfThreeThousandSaves_VsFrame(benchmark::State& state) {
  for (auto _ : state) {
    Game g;
    double slowest = 0;
    for (int i = 0; i < 3000; ++i) {
      game::GameVariables::Gold += 1;
      const auto t0 = std::chrono::steady_clock::now();
      g.life->SaveGame();
      slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.SetIterationTime(slowest);
  }
}
BENCHMARK(BM_SlowestOfThreeThousandSaves_VsFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_LoadGame_VsFrame(benchmark::State& state) {
  Game g;
  for (auto _ : state) g.life->LoadGame();
}
BENCHMARK(BM_LoadGame_VsFrame)->Unit(benchmark::kMillisecond);

// The same stored texts, written to a flat file and synced once.
void BM_SaveGame_Reference(benchmark::State& state) {
  Game g;
  std::string bytes;
  for (const auto& e : game::SaveLayout::Entries()) {
    bytes += e.key;
    bytes += '=';
    bytes += g.store.KindOf(e.key) == engine::ValueKind::Int ? std::to_string(g.store.GetInt(e.key))
                                                             : g.store.GetString(e.key);
    bytes += '\n';
  }
  const auto flat = (g.folder.path / "flat.txt").string();
  for (auto _ : state) {
    int fd = ::open(flat.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
      state.SkipWithError("flat file write failed");
    if (fd >= 0) ::close(fd);
  }
}
BENCHMARK(BM_SaveGame_Reference)->Unit(benchmark::kMillisecond);

// The daily backup lands in a save of the game: its whole cost, against the frame it delays
// and against copying the file as it lies (which would not be a consistent copy).
void BackUp(benchmark::State& state, Game& g) {
  const engine::DateTime day = g.clock.Now();
  for (auto _ : state) {
    const auto file = game::SaveBackups::Take(g.store, day);
    state.PauseTiming();
    std::error_code ec;
    std::filesystem::remove(file, ec);
    state.ResumeTiming();
  }
}

void BM_Backup_VsFrame(benchmark::State& state) {
  Game g;
  BackUp(state, g);
}
BENCHMARK(BM_Backup_VsFrame)->Unit(benchmark::kMillisecond);

void BM_Backup(benchmark::State& state) {
  Game g;
  BackUp(state, g);
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond);

void BM_Backup_Reference(benchmark::State& state) {
  Game g;
  g.store.Flush();
  const auto copy = g.folder.path / "copy.sqlite3";
  for (auto _ : state) {
    std::error_code ec;
    std::filesystem::copy_file(g.folder.path / "save.sqlite3", copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) state.SkipWithError("copy failed");
  }
}
BENCHMARK(BM_Backup_Reference)->Unit(benchmark::kMillisecond);

}  // namespace

TENFOLD_BENCH_MAIN()
