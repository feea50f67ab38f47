// The habits every command shares: numbers checked the same way, the game's own options never
// dropped silently, output that could not be written is a failure.
#include <gtest/gtest.h>

#include "RunBinary.h"

namespace {

using testing_app::CountLines;
using testing_app::RunTenfold;

// Crosses nine options with seven values, 63 runs of the program, and expects exit code 1, no
// output and a single line of error from each, so an option that parses its number differently
// shows up by name in the trace.
TEST(CommandLine, EveryNumberIsCheckedWithOneLine) {
  const char* const options[] = {"sim --seconds", "sim --taps-per-second", "sim --seed", "--frames",
                                 "--taps-per-second", "--seed", "balance stages --from", "balance stages --to",
                                 "balance heroes --hero"};
  // These trip lax parsers in different ways: 1e400 is past the range of a double,
  // 18446744073709551616 is 2^64, one more than 64 unsigned bits hold, and 12abc starts out as a
  // good number.
  const char* const values[] = {"nan", "inf", "1e400", "-1", "18446744073709551616", "12abc", "0x10"};
  for (const char* option : options) {
    for (const char* value : values) {
      const std::string args = std::string(option) + " " + value;
      SCOPED_TRACE(args);
      const auto run = RunTenfold(args);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(CountLines(run.err), 1) << run.err;
    }
  }
}

TEST(CommandLine, TheGamesOwnOptionsBeforeACommandAreRefused) {
  for (const char* args : {"--store /tmp/tenfold-never.sqlite3 sim --seconds 1", "--seed 3 balance stages --to 2",
                           "--frames 10 save dump"}) {
    SCOPED_TRACE(args);
    const auto r = RunTenfold(args);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(CountLines(r.err), 1) << r.err;
  }
}

TEST(CommandLine, OutputThatCannotBeWrittenIsAFailure) {
  for (const char* args : {"balance stages --to 3", "balance heroes --hero 1 --format json", "sim --seconds 5 --json",
                           "sim --seconds 70 --no-progress --csv /dev/full"}) {
    SCOPED_TRACE(args);
    // Writes to /dev/full fail for want of space, and buffered output may learn of it only when it
    // is flushed.
    const auto r = RunTenfold(args, "/dev/full");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(CountLines(r.err), 1) << r.err;
  }
}

}  // namespace
