#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/core/WriteCountedTable.h"

namespace {

using game::WriteCountedTable;

// The count moves exactly when an entry's bits change, whichever way it was written.
TEST(WriteCountedTable, CountsAChangeOnlyWhenTheBitsDiffer) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    void (*write)(WriteCountedTable<float, 3>&);
    bool counted;
  };
  const Case cases[] = {
      {"the same value", [](auto& t) { t[0] = 1.0f; }, false},
      {"another value", [](auto& t) { t[0] = 2.0f; }, true},
      {"a -0 over a 0", [](auto& t) { t[1] = -0.0f; }, true},
      {"a NaN over the same NaN", [](auto& t) { t[2] = kNaN; }, false},
      {"nothing added", [](auto& t) { t[0] += 0.0f; }, false},
      {"one added", [](auto& t) { t[0] += 1; }, true},
      {"one from another entry", [](auto& t) { t[1] = t[0]; }, true},
      {"the whole table as it is", [](auto& t) { t = std::array<float, 3>{1.0f, 0.0f, kNaN}; }, false},
      {"the whole table changed", [](auto& t) { t = std::array<float, 3>{1.0f, 0.0f, 0.0f}; }, true},
      {"another table of the same values", [](auto& t) { t = WriteCountedTable<float, 3>(t.raw); }, false},
  };
  for (const Case& c : cases) {
    WriteCountedTable<float, 3> t(std::array<float, 3>{1.0f, 0.0f, kNaN});
    c.write(t);
    EXPECT_EQ(t.changes(), c.counted ? 1u : 0u) << c.what;
  }
}

// Arithmetic assignments round as the built-in ones do: a double added to a float entry is
// added in double and then narrowed, not narrowed first (here that would round the other way).
TEST(WriteCountedTable, ArithmeticKeepsTheBuiltInTypes) {
  const float start = std::nextafter(1.0f, 2.0f);
  const double add = std::ldexp(1.0, -24) - std::ldexp(1.0, -50);
  WriteCountedTable<float, 1> t(std::array<float, 1>{start});
  t[0] += add;
  float plain = start;
  plain += add;
  EXPECT_EQ(float{t[0]}, plain);
  EXPECT_NE(plain, start + static_cast<float>(add));
  WriteCountedTable<int, 2> n;
  ++n[0];
  n[1] -= 3;
  n[1] *= 2;
  EXPECT_EQ(n.raw, (std::array<int, 2>{1, -6}));
  EXPECT_EQ(n.changes(), 3u);
  // A raw write goes past the count until it is told.
  n.raw[0] = 7;
  EXPECT_EQ(n.changes(), 3u);
  n.Rewritten();
  EXPECT_EQ(n.changes(), 4u);
}

}  // namespace
