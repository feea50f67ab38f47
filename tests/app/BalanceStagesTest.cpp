#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "RunBinary.h"
#include "app/BalanceCommand.h"
#include "game/battle/StageBalance.h"

namespace app {
namespace {

using testing_app::CountLines;
using testing_app::RunTenfold;

TEST(BalanceStages, CsvHasOneRowPerStage) {
  const auto r = RunTenfold("balance stages --from 1 --to 3 --format csv");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::istringstream lines(r.out);
  std::string header, row;
  std::getline(lines, header);
  EXPECT_EQ(header, "stage,health,health_shown,gold,gold_shown,boss_health,boss_health_shown");
  int rows = 0;
  while (std::getline(lines, row)) ++rows;
  EXPECT_EQ(rows, 3);
  EXPECT_NE(r.out.find("\n2,45.600650000000002,46,0.95305358500000015,1,"), std::string::npos) << r.out;
}

TEST(BalanceStages, JsonKeepsFullPrecisionAndTheShownText) {
  std::ostringstream out, err;
  ASSERT_EQ(RunBalanceStages({4199, 4300, "json"}, out, err), 0);
  const auto rows = nlohmann::json::parse(out.str());
  ASSERT_EQ(rows.size(), 102u);
  EXPECT_EQ(rows[0]["stage"], 4199);
  for (const auto& row : rows) {
    // Far out every amount is still a number, shown without "inf".
    ASSERT_TRUE(row["health"].is_number_float()) << row;
    ASSERT_TRUE(row["boss_health"].is_number_float()) << row;
    EXPECT_EQ(row["health_shown"].get<std::string>().find("inf"), std::string::npos);
  }
  std::ostringstream early;
  ASSERT_EQ(RunBalanceStages({10, 10, "json"}, early, err), 0);
  const auto ten = nlohmann::json::parse(early.str())[0];
  EXPECT_EQ(ten["health"].get<double>(), game::StageBalance::StageHealth(10));  // round-trips
  EXPECT_EQ(ten["health_shown"], "1.68K");
  EXPECT_EQ(ten["boss_health"].get<double>(), game::StageBalance::StageHealth(10) * 2);
}

// Output that stops taking bytes after a while, as a full disk or a closed pipe does.
class FillsUp : public std::streambuf {
 public:
  explicit FillsUp(std::size_t room) : room_(room) {}

 protected:
  int_type overflow(int_type c) override { return room_-- > 0 ? c : traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    const auto taken = std::min<std::streamsize>(n, static_cast<std::streamsize>(room_));
    room_ -= static_cast<std::size_t>(taken);
    return taken;
  }

 private:
  std::size_t room_;
};

// Every stage there is, in both formats: each row goes out as it is made, so the work stops
// where the output does (a table built whole first would take gigabytes before a byte is out).
TEST(BalanceStages, RowsGoOutAsTheyAreMadeAndAFullOutputStopsTheWork) {
  for (const char* format : {"csv", "json"}) {
    SCOPED_TRACE(format);
    FillsUp room(1 << 20);
    std::ostream out(&room);
    std::ostringstream err;
    EXPECT_EQ(RunBalanceStages({1, 2147483647, format}, out, err), 1);
    EXPECT_EQ(CountLines(err.str()), 1) << err.str();
  }
}

TEST(BalanceStages, BadArgumentsGiveOneLineAndFail) {
  for (const char* args : {"balance stages --from 5 --to 2", "balance stages --from -3",
                           "balance stages --to x", "balance stages --format xml",
                           "balance stages --from 99999999999", "balance"}) {
    SCOPED_TRACE(args);
    const auto r = RunTenfold(args);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(CountLines(r.err), 1) << r.err;
  }
}

}  // namespace
}  // namespace app
