/*
 * Runs the real executable's sim command and judges it by exit code, output streams and the JSON
 * report. The tests cover a short game that must make progress, two runs with one seed that must
 * agree, and bad arguments that must fail with a single line.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RunBinary.h"

namespace {

using testing_app::CountLines;
using testing_app::RunTenfold;

TEST(Sim, ShortRunProgressesAndReportsAsJson) {
  const auto r = RunTenfold("sim --seconds 120 --seed 1 --json");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(CountLines(r.out), 1) << r.out;
  const auto j = nlohmann::json::parse(r.out);
  for (const char* key : {"session_seconds", "ad_seconds", "game_seconds", "wall_seconds", "speedup", "stage", "wave", "kills", "bosses",
                          "gold", "diamond", "crystal", "taps", "critical_hits", "interstitials_shown",
                          "videos_watched", "angels_caught", "milestones_taken", "bonus_diamond", "bonus_gold",
                          "bonus_crystal", "bonus_souls"}) {
    // The key is looked for first because reading a missing key of a const JSON object is
    // undefined.
    EXPECT_TRUE(j.contains(key) && j[key].is_number()) << key;
  }
  EXPECT_NEAR(j["game_seconds"].get<double>(), 120, 0.1);
  // 8 a second; some land on a window the bot has open (new hero, hero skills, achievements).
  EXPECT_LE(j["taps"].get<double>(), 960);
  // 120 seconds at 8 taps give 960, so up to 60 may be lost to windows.
  EXPECT_GE(j["taps"].get<double>(), 900);
  EXPECT_TRUE(j["stage"].get<int>() > 1 || j["wave"].get<int>() > 1) << j;
  EXPECT_GT(j["kills"].get<int>(), 0);
  EXPECT_GT(j["gold"].get<double>(), 0);  // paid by coins that arrived
}

TEST(Sim, SameSeedPlaysTheSameGame) {
  const auto a = nlohmann::json::parse(RunTenfold("sim --seconds 30 --seed 7 --json").out);
  const auto b = nlohmann::json::parse(RunTenfold("sim --seconds 30 --seed 7 --json").out);
  // Wall time and speed-up are left out: they depend on the machine, not on the seed.
  for (const char* key : {"stage", "wave", "kills", "gold", "diamond", "crystal", "critical_hits"})
    EXPECT_EQ(a[key], b[key]) << key;
}

TEST(Sim, BadArgumentsGiveOneLineAndFail) {
  for (const char* args : {"sim --seconds 0", "sim --seconds -5", "sim --seconds abc", "sim --seconds 1e300",
                           "sim --taps-per-second -1", "sim --taps-per-second 1000",
                           "sim --strategy smart", "sim --seed x", "sim --store /dev/null/save.sqlite3"}) {
    SCOPED_TRACE(args);
    const auto r = RunTenfold(std::string(args) + " --json");
    EXPECT_NE(r.exitCode, 0);
    // Nothing goes to standard output on failure, so a reader of the JSON never gets half a
    // report. The last case fails because /dev/null is not a folder.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(CountLines(r.err), 1) << r.err;
  }
}

}  // namespace
