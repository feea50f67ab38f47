/*
 * Runs the balance heroes command and checks its exit code, output and error text. Level figures
 * are compared with HeroProperties, so they follow the game's formulas, while the shown strings
 * are fixed literals.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "RunBinary.h"
#include "game/core/HeroProperties.h"

namespace app {
namespace {

using game::HeroProperties;
using testing_app::RunTenfold;

// The first skill entry is reached at level 10 and raises hero 3's own damage by 100 %.
TEST(BalanceHeroes, RowsGiveLevelDamagePriceAndTheDealtHit) {
  const auto r = RunTenfold("balance heroes --hero 3 --levels 9..10 --format json");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto rows = nlohmann::json::parse(r.out);
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    const int level = row["level"];
    const double d = HeroProperties::DamageAtLevel(3, level);
    EXPECT_EQ(row["hero"], 3);
    EXPECT_EQ(row["damage"].get<double>(), d);
    EXPECT_EQ(row["price"].get<double>(), HeroProperties::PriceAtLevel(3, level));
    // Exact equality needs the JSON to carry doubles without rounding. A raise of 100 % doubles
    // the hit at level 10; level 9 deals plain damage.
    EXPECT_EQ(row["hit"].get<double>(), level == 10 ? 2 * d : d);
  }
  EXPECT_EQ(rows[1]["damage_shown"], "2.37K");
  // Twice the rounded 2.37 would be 4.74, so 4.73K shows that the hit is doubled before it is
  // shortened.
  EXPECT_EQ(rows[1]["hit_shown"], "4.73K");
}

TEST(BalanceHeroes, CsvCoversEveryHeroByDefault) {
  const auto r = RunTenfold("balance heroes --levels 999");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::istringstream lines(r.out);
  std::string header, row;
  std::getline(lines, header);
  EXPECT_EQ(header, "hero,name,level,damage,damage_shown,price,price_shown,hit,hit_shown");
  int rows = 0;
  while (std::getline(lines, row)) ++rows;
  // The header is already consumed, so one level gives one row per hero.
  EXPECT_EQ(rows, 30);
  EXPECT_NE(r.out.find("\n0,Zeus,999,"), std::string::npos);
}

TEST(BalanceHeroes, BadArgumentsGetOneLineAndNoTable) {
  // Hero ids start at 0, which makes 30 the first one past the end.
  for (const char* args : {"--hero 30", "--hero -1", "--levels 5..2", "--levels 0..1000", "--levels x",
                           "--levels 3..", "--format xml", "--hero one"}) {
    SCOPED_TRACE(args);
    const auto r = RunTenfold(std::string("balance heroes ") + args);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace app
