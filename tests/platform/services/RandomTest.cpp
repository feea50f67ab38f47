/*
 * Checks the seeded generator on two counts: equal seeds repeat the same sequence, and results
 * stay inside their limits. Whole-number ranges leave out the upper bound, while real ranges
 * include both ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/services/Random.h"

using engine::Random;

namespace {

// Whole and real draws are mixed, so both kinds must advance the generator equally for a and b to
// stay in step. Reseed must discard all that went before, so that a matches a fresh generator.
TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(1234), b(1234), c(1235);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs |= x != c.Range(0, 1000);
        EXPECT_EQ(a.Range(-5.0f, 5.0f), b.Range(-5.0f, 5.0f));
    }
    EXPECT_TRUE(differs);
    a.Reseed(1234);
    Random fresh(1234);
    EXPECT_EQ(a.NextU64(), fresh.NextU64());
}

// Fixed values: a change here changes every seeded game and bot run.
TEST(Random, SequenceIsStableAcrossBuilds) {
    Random r(42);
    std::vector<int> got;
    for (int i = 0; i < 8; ++i) got.push_back(r.Range(0, 100));
    EXPECT_EQ(got, (std::vector<int>{8, 37, 68, 92, 99, 76, 71, 85}));
}

TEST(Random, WholeNumbersStayInTheHalfOpenRange) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int x = r.Range(-3, 4);
        ASSERT_GE(x, -3);
        ASSERT_LT(x, 4);
        seen.insert(x);
    }
    // From -3 up to but not including 4 there are seven values, and each must turn up.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range gives back its first bound.
    EXPECT_EQ(r.Range(5, 3), 5);
    for (int i = 0; i < 100; ++i) {
        // The width here is 4294967295, which does not fit in an int.
        int x = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(x, INT_MAX);
    }
}

TEST(Random, RealsStayInTheClosedRangeAndPointsInTheDisc) {
    Random r(9);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float x = r.Range(0.5f, 1.5f);
        ASSERT_GE(x, 0.5f);
        ASSERT_LE(x, 1.5f);
        // Unlike whole numbers, reversed real bounds still span the range between them.
        float y = r.Range(2.0f, -2.0f);
        ASSERT_GE(y, -2.0f);
        ASSERT_LE(y, 2.0f);
        float v = r.Value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        glm::vec2 p = r.InsideUnitCircle();
        // The margin allows for rounding in the squares.
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f + 1e-6f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(r.Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
