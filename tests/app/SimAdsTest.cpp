#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RunBinary.h"
#include "platform/store/TempDir.h"

namespace {

using testing_app::RunTenfold;

// A greedy player with gold to spend, one boss before stage 10: the milestone window, the ads
// of the cadence stages and the angels all come, and the bot takes what a player would.
TEST(SimAds, TheBotSitsThroughAdsCatchesAngelsAndWatchesTheirVideos) {
  TempDir dir;
  const std::string store = " --store " + (dir / "save.sqlite3").string();
  ASSERT_EQ(RunTenfold("sim --seconds 1 --json" + store).exitCode, 0);
  ASSERT_EQ(RunTenfold("save" + store + " set Stage 9").exitCode, 0);
  ASSERT_EQ(RunTenfold("save" + store + " set Gold 1e12").exitCode, 0);
  const auto r = RunTenfold("sim --seconds 150 --seed 3 --json" + store);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_GE(j["stage"].get<int>(), 12) << j;
  EXPECT_GE(j["milestones_taken"].get<int>(), 1) << j;
  EXPECT_GE(j["interstitials_shown"].get<int>(), 1) << j;
  EXPECT_GE(j["angels_caught"].get<int>(), 1) << j;
  EXPECT_EQ(j["videos_watched"], j["angels_caught"]) << "every angel's bonus is watched for";
  const double paid = j["bonus_diamond"].get<double>() + j["bonus_gold"].get<double>() +
                      j["bonus_crystal"].get<double>() + j["bonus_souls"].get<double>();
  EXPECT_GT(paid, 0) << j;
  EXPECT_EQ(r.err.find("Ads:"), std::string::npos) << "the report counts the ads; no traces";
  // The asked time is the session; the game stood still behind the ads, and the speed-up counts
  // only the game time played.
  const double session = j["session_seconds"].get<double>(), ads = j["ad_seconds"].get<double>();
  const double game = j["game_seconds"].get<double>();
  EXPECT_NEAR(session, 150, 0.02);
  EXPECT_GT(ads, 4.9) << "an ad shows for seconds";
  EXPECT_NEAR(game + ads, session, 0.02);
  EXPECT_NEAR(j["speedup"].get<double>(), game / j["wall_seconds"].get<double>(), 1e-6 * j["speedup"].get<double>());
}

}  // namespace
