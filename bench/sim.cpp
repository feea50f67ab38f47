// The headless game played by the greedy bot, against the clock: how much faster than real time
// it runs on a fresh game and on a full field with the hero list open, how much a frame grows
// from one to the other, the slowest frame of an hour (saves on a real file included), and
// whether memory stays flat.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>

#include "BenchScenes.h"
#include "RatioReporter.h"
#include "app/GameSession.h"
#include "app/SimBot.h"
#include "app/SimCommand.h"
#include "app/SimSpender.h"
#include "game/core/HeroProperties.h"
#include "game/screens/UIController.h"
#include "game/screens/UIHero.h"
#include "platform/input/Button.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace {

using bench::kFrame;
constexpr double kTapsPerSecond = 8;

// A greedy player's game: the bot taps and fights, the spender shops, then one frame.
struct GreedyGame {
  explicit GreedyGame(const app::SessionConfig& config)
      : session(config), bot(session.scene(), kTapsPerSecond), spender(session.scene(), kTapsPerSecond) {}
  void Frame() {
    bot.BeforeFrame(kFrame);
    spender.BeforeFrame(kFrame);
    session.Step(kFrame);
  }
  engine::Scene& scene() { return session.scene(); }

  app::GameSession session;
  app::SimBot bot;
  app::SimSpender spender;
};

// A game in memory, as the simulator plays it: the ads' traces would only cross the figures.
app::SessionConfig InMemory() {
  app::SessionConfig c;
  c.adTraces = false;
  return c;
}

app::SessionConfig OnFile(const std::filesystem::path& file) {
  app::SessionConfig c = InMemory();
  c.storePath = file;
  c.storeMustOpen = true;
  return c;
}

// A save with all 30 heroes hired at level 999.
void WriteThirtyHeroes(const std::filesystem::path& file) {
  app::GameSession session(OnFile(file));
  for (int h = 0; h < game::HeroProperties::kHeroCount; ++h) {
    game::HeroProperties::HeroUnlock[static_cast<size_t>(h)] = 1;
    game::HeroProperties::HeroLevel[static_cast<size_t>(h)] = 999;
    game::HeroProperties::RefreshDamageAndPrice(h);
  }
  session.Quit();
}

bool Press(engine::GameObject* obj) {
  auto* b = obj ? obj->GetComponent<engine::Button>() : nullptr;
  return b && b->Click();
}

// Opens the panel on the tab of the hero rows, as a player keeps it; again if the bot closed it.
// The tab tells it when it is hidden or goes, so a frame with the list open costs the keeper two
// flags: the player's own look must not weigh on the figure it measures.
class HeroListKeeper : public engine::ObjectWatcher {
 public:
  explicit HeroListKeeper(engine::Scene& scene) {
    engine::GameObject* root = scene.FindWithTag(game::UIController::kTag);
    hud_.Reset(root ? root->GetComponent<game::UIController>() : nullptr);
    game::UIController* hud = hud_.get();
    for (size_t i = 0; hud && i < hud->TabContents.size() && i < hud->SwitchButtons.size(); ++i)
      if (engine::GameObject* content = hud->TabContents[i].get())
        if (content->GetComponentInChildren<game::UIHero>(true)) tab_ = i;
    if (hud && tab_ < hud->TabContents.size()) content_ = hud->TabContents[tab_].get();
    if (content_) content_->AddWatcher(*this);
    ObjectStateChanged();
  }
  ~HeroListKeeper() {
    if (content_) content_->RemoveWatcher(*this);
  }
  HeroListKeeper(const HeroListKeeper&) = delete;
  HeroListKeeper& operator=(const HeroListKeeper&) = delete;

  void Keep() {
    if (game::UIController::_bSlider && shown_) return;
    game::UIController* hud = hud_.get();
    if (!hud || tab_ >= hud->TabContents.size()) return;
    if (!game::UIController::_bSlider)
      if (auto* handle = hud->BtnSlider.get()) Press(&handle->gameObject());
    engine::GameObject* content = hud->TabContents[tab_].get();
    if (content && !content->activeInHierarchy()) Press(hud->SwitchButtons[tab_].get());
  }

  void ObjectStateChanged() override {
    if (content_ && content_->pendingDestroy()) {
      content_->RemoveWatcher(*this);
      content_ = nullptr;
    }
    shown_ = content_ && content_->activeInHierarchy();
  }

 private:
  engine::ObjectRef<game::UIController> hud_;
  size_t tab_ = ~size_t{0};
  engine::GameObject* content_ = nullptr;  // watched while it stands
  bool shown_ = false;
};

struct ThirtyHeroGame {
  bench::SaveFolder folder;
  std::unique_ptr<GreedyGame> game;
  std::unique_ptr<HeroListKeeper> list;
  ThirtyHeroGame() {
    const auto file = folder.path / "save.sqlite3";
    WriteThirtyHeroes(file);
    game = std::make_unique<GreedyGame>(OnFile(file));
    list = std::make_unique<HeroListKeeper>(game->scene());
  }
  void Frame() {
    list->Keep();
    game->Frame();
  }
};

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

void BM_SimMinuteThirtyHeroesListOpen_VsRealMinute(benchmark::State& state) {
  ThirtyHeroGame g;
  for (auto _ : state)
    for (int f = 0; f < 3600; ++f) g.Frame();
}
BENCHMARK(BM_SimMinuteThirtyHeroesListOpen_VsRealMinute)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame with 30 heroes and the list open, against one frame of a fresh battle: the same
// stretch of play on both sides (the minute after the first ten seconds of a new session), each
// saving to a file of its own. Left to run on, the benchmark library would take the cheap fresh
// frame hours further into the game than the other, and a fresh game's frame gets cheaper as it
// goes on. An iteration plays one such minute of each side, the order swapped every time, and its
// time is the 30-hero minute's mean frame. The figure is the quickest 30-hero minute over the
// quickest fresh one: every minute of a side plays the same frames, so what one takes beyond the
// quickest is the machine's (other work, a slower clock), not the frame's. On this shared machine
// the sums of the minutes gave ratios from 1.3x to 1.7x in runs a minute apart, the quickest ones
// agree within a few hundredths.
constexpr int kGrowthWarmUpFrames = 600;
constexpr int kGrowthFrames = 3600;

template <typename Game>
double GrowthMinute(Game& g) {
  for (int f = 0; f < kGrowthWarmUpFrames; ++f) g.Frame();
  const auto t0 = std::chrono::steady_clock::now();
  for (int f = 0; f < kGrowthFrames; ++f) g.Frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double ThirtyHeroMinute() {
  ThirtyHeroGame g;
  return GrowthMinute(g);
}

double FreshMinute() {
  bench::SaveFolder folder;
  GreedyGame g{OnFile(folder.path / "save.sqlite3")};
  return GrowthMinute(g);
}

void BM_GreedyFrameGrowth(benchmark::State& state) {
  double thirty = std::numeric_limits<double>::infinity(), fresh = thirty;
  bool thirtyFirst = true;
  for (auto _ : state) {
    double t30 = 0;
    if (thirtyFirst) {
      t30 = ThirtyHeroMinute();
      fresh = std::min(fresh, FreshMinute());
    } else {
      fresh = std::min(fresh, FreshMinute());
      t30 = ThirtyHeroMinute();
    }
    thirty = std::min(thirty, t30);
    thirtyFirst = !thirtyFirst;
    state.SetIterationTime(t30 / kGrowthFrames);
  }
  state.counters["ratio_vs_fresh_frame"] = fresh > 0 ? thirty / fresh : 0;
}
BENCHMARK(BM_GreedyFrameGrowth)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(16);

// The worst single frame of a greedy hour on a real save file (its saves and autosaves included).
void BM_SlowestFrameOfGreedyHour_VsFrame(benchmark::State& state) {
  for (auto _ : state) {
    bench::SaveFolder folder;
    GreedyGame g{OnFile(folder.path / "save.sqlite3")};
    double slowest = 0;
    for (int f = 0; f < 3600 * 60; ++f) {
      const auto t0 = std::chrono::steady_clock::now();
      g.Frame();
      slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.SetIterationTime(slowest);
  }
}
BENCHMARK(BM_SlowestFrameOfGreedyHour_VsFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Memory after the first minute against the most it reaches later. TENFOLD_BENCH_SIM_SECONDS
// sets the length (an hour by default; 1e7 is the long test, about an hour and a half of wall time).
void BM_SimMemory(benchmark::State& state) {
  double seconds = 3600;
  if (const char* s = std::getenv("TENFOLD_BENCH_SIM_SECONDS")) seconds = std::clamp(std::atof(s), 120.0, 1e7);
  for (auto _ : state) {
    GreedyGame g{InMemory()};
    const auto frames = static_cast<long long>(seconds * 60);
    double afterMinute = 0, most = 0;
    for (long long f = 0; f < frames; ++f) {
      g.Frame();
      if (f == 3600) afterMinute = ResidentBytes();
      if (f > 3600 && f % 3600 == 0) most = std::max(most, ResidentBytes());
    }
    state.counters["ratio_most_vs_first_minute"] = afterMinute > 0 ? most / afterMinute : 0;
    state.counters["MiB_after_first_minute"] = afterMinute / (1 << 20);
    state.counters["game_seconds"] = seconds;
  }
}
BENCHMARK(BM_SimMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

TENFOLD_BENCH_MAIN()
