// The game killed at random moments while it plays on a real save, fifty times, each run going
// on from what the last one left: the file stays whole and at most the last 30 s of play are lost.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/SimBot.h"
#include "app/SimSpender.h"
#include "game/core/GameVariables.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/persistence/SavePrefs.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/KilledChild.h"
#include "platform/store/TempDir.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

namespace {

using game::GameVariables;

// What the playing child reports once a second of game time.
struct Progress {
  double gameSeconds;  // since this run started
  int stage;
  int kills;
};

// Plays on the save until killed, with a greedy player, reporting its progress through `out`.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& save, int out) {
  try {
    game::LifeCycleGame::log = [](const std::string&) {};
    app::SessionConfig config;
    config.storePath = save;
    app::GameSession session(config);
    app::SimBot bot(session.scene(), 8);
    app::SimSpender spender(session.scene(), 8);
    for (long long frame = 0;; ++frame) {
      bot.BeforeFrame(app::GameSession::kFrame);
      spender.BeforeFrame(app::GameSession::kFrame);
      session.Step();
      if (frame % 60 == 0) {
        const Progress p{frame * static_cast<double>(app::GameSession::kFrame), GameVariables::Stage,
                         GameVariables::MonsterKilled};
        if (write(out, &p, sizeof p) != sizeof p) _exit(3);
      }
    }
  } catch (...) {
    _exit(2);
  }
}

struct Saved {
  int stage = 0;
  int kills = 0;
};

Saved Load(const std::filesystem::path& save) {
  engine::SqliteStore store(save);  // throws if the file is no longer whole
  // Killed before the very first start had written its save, the file holds nothing yet (a later
  // round finding it empty fails below: it would have lost what the round before saved).
  if (store.Keys().empty()) return {};
  EXPECT_EQ(store.GetInt("FirstSave"), 1);
  game::SavePrefs prefs(store, [](const std::string& line) { ADD_FAILURE() << line; });
  return {prefs.GetInt("Stage").value_or(0), prefs.GetInt("MonsterKilled").value_or(0)};
}

TEST(KillTest, FiftyKillsDuringPlayLoseAtMostTheLastThirtySeconds) {
  TempDir dir;
  const auto save = dir / "save.sqlite3";
  std::mt19937 random(11);
  Saved before;
  double longest = 0;
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    KilledChild child([&](int out) { PlayUntilKilled(save, out); });
    // Most runs end within a few hundred frames; every tenth plays past the 30 s of an
    // autosave, however slow the machine, and ends at a moment of its own.
    const bool longRun = round % 10 == 9;
    const int ms = std::uniform_int_distribution<int>(30, 600)(random);
    const double pastSeconds = longRun ? 35 + std::uniform_real_distribution<double>(0, 5)(random) : 0;
    std::vector<Progress> seen;
    const auto start = std::chrono::steady_clock::now();
    const auto waited = [&] { return std::chrono::steady_clock::now() - start; };
    while (waited() < std::chrono::seconds(120)) {
      if (!longRun && waited() >= std::chrono::milliseconds(ms)) break;
      if (longRun && !seen.empty() && seen.back().gameSeconds >= pastSeconds) break;
      pollfd p{child.fd(), POLLIN, 0};
      if (poll(&p, 1, 5) > 0) {
        Progress progress{};
        if (read(child.fd(), &progress, sizeof progress) != sizeof progress) break;
        seen.push_back(progress);
      }
    }
    const int status = child.Kill();
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself, status " << status;

    const Saved after = Load(save);
    EXPECT_GE(after.stage, before.stage) << "a run never loses what the last one saved";
    EXPECT_GE(after.kills, before.kills);
    if (!seen.empty()) {
      longest = std::max(longest, seen.back().gameSeconds);
      // What was reached 30 s of play before the last report is in the save.
      for (const Progress& p : seen) {
        if (p.gameSeconds > seen.back().gameSeconds - game::LifeCycleGame::kAutoSaveSeconds - 1) break;
        EXPECT_GE(after.stage, p.stage) << "at " << p.gameSeconds << " s";
        EXPECT_GE(after.kills, p.kills) << "at " << p.gameSeconds << " s";
      }
    }
    before = after;
  }
  EXPECT_GT(longest, game::LifeCycleGame::kAutoSaveSeconds + 2) << "no run played long enough to test the bound";
  EXPECT_GT(before.kills, 0);
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_EQ(e.path().filename().string().find(".bad-"), std::string::npos) << "a save was set aside";
}

}  // namespace
