/*
 * Checks calendar arithmetic, time spans and the 64-bit stored form of a date, then the two clocks
 * built on them. A DateTime pairs local ticks of 100 ns, counted from the start of year 1, with a
 * UTC offset. ToBinary stores the instant, and FromBinary turns it back into local time for the
 * reader's offset, which is what lets a stamp survive a change of zone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/services/FakeClock.h"
#include "platform/services/SystemClock.h"

using namespace engine;

namespace {

constexpr int64_t kTicks2024 = 638'396'640'000'000'000;  // 2024-01-01 00:00:00

// The parts must form a valid date, because the result is dereferenced unchecked.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, TimeSpan offset = TimeSpan()) {
    return *DateTime::FromParts(y, mo, d, h, mi, s, offset);
}

TEST(DateTime, CalendarParts) {
    EXPECT_EQ(At(2024, 1, 1).Ticks(), kTicks2024);
    EXPECT_EQ(At(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(At(1, 1, 1).Ticks(), 0);

    struct Case {
        DateTime t;
        int dayOfYear, day;
        const char* weekday;
    };
    // Days of the year around leap days: 29 February 2000 is 31 + 29 = 60, 1 March 2024 is 61, and
    // 31 December is 365 or 366.
    const Case cases[] = {
        {At(1, 1, 1), 1, 1, "Monday"},
        {At(2000, 2, 29), 60, 29, "Tuesday"},
        {At(2023, 12, 31), 365, 31, "Sunday"},
        {At(2024, 3, 1), 61, 1, "Friday"},
        {At(2024, 12, 31, 23, 59, 59), 366, 31, "Tuesday"},
        {At(9999, 12, 31), 365, 31, "Friday"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t.DayOfYear(), c.dayOfYear) << c.t.Ticks();
        EXPECT_EQ(c.t.Day(), c.day) << c.t.Ticks();
        EXPECT_EQ(c.t.DayOfWeekName(), c.weekday) << c.t.Ticks();
    }
    DateTime t = At(2024, 7, 15, 13, 45, 30);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 7);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);

    // Parts out of range give an empty result instead of rolling over into the next day, month or
    // year.
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
    EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24));
}

TEST(TimeSpan, ComponentsCarryTheSignAndAreNotTotals) {
    struct Case {
        TimeSpan span;
        int64_t days;
        int hours, minutes, seconds;
    };
    // Hours, minutes and seconds are what remains below the next larger unit, cut toward zero:
    // -4021 s gives -1, -7 and -1, and 2 days plus 61 min gives 2, 1, 1, 0.
    const Case cases[] = {
        {At(2024, 1, 1, 2, 5) - At(2024, 1, 1), 0, 2, 5, 0},
        {TimeSpan::FromHours(3), 0, 3, 0, 0},
        {TimeSpan::FromSeconds(59 * 60 + 59), 0, 0, 59, 59},
        {-TimeSpan::FromSeconds(3600 + 7 * 60 + 1), 0, -1, -7, -1},
        {TimeSpan::FromDays(2) + TimeSpan::FromMinutes(61), 2, 1, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.Days(), c.days) << c.span.Ticks();
        EXPECT_EQ(c.span.Hours(), c.hours) << c.span.Ticks();
        EXPECT_EQ(c.span.Minutes(), c.minutes) << c.span.Ticks();
        EXPECT_EQ(c.span.Seconds(), c.seconds) << c.span.Ticks();
    }
    TimeSpan away = At(2024, 1, 1, 1, 7) - At(2024, 1, 1);
    EXPECT_DOUBLE_EQ(away.TotalMinutes(), 67.0);
    EXPECT_DOUBLE_EQ(away.TotalSeconds(), 4020.0);
    EXPECT_NEAR(away.TotalHours(), 67.0 / 60.0, 1e-12);

    // A second is 10,000,000 ticks. NaN becomes zero and huge values saturate at the int64_t
    // limits, while adding a span to a DateTime clamps the result to 0 or kMaxTicks.
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), INT64_MAX);
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300).Ticks(), INT64_MIN);
    EXPECT_EQ((At(1, 1, 1) + TimeSpan(INT64_MIN)).Ticks(), 0);
    EXPECT_EQ((At(9999, 12, 31) + TimeSpan(INT64_MAX)).Ticks(), DateTime::kMaxTicks);
}

TEST(DateTime, BinaryFormHoldsUtcTicksMarkedLocal) {
    // Midnight in UTC+2 is 22:00 UTC the day before.
    const int64_t utc = kTicks2024 - 2 * kTicksPerHour;
    int64_t binary = At(2024, 1, 1, 0, 0, 0, TimeSpan::FromHours(2)).ToBinary();
    EXPECT_LT(binary, 0);
    // Bit 63 marks the value as local and makes it negative; the low 62 bits hold the UTC ticks.
    EXPECT_EQ(static_cast<uint64_t>(binary), static_cast<uint64_t>(utc) | (uint64_t{1} << 63));
    EXPECT_EQ(At(2024, 1, 1).ToBinary(), -8'584'975'396'854'775'808);

    // Read back in the writer's zone and in another one: the instant is kept.
    auto same = DateTime::FromBinary(binary, TimeSpan::FromHours(2));
    ASSERT_TRUE(same);
    EXPECT_EQ(same->Ticks(), kTicks2024);
    auto west = DateTime::FromBinary(binary, TimeSpan::FromHours(-5));
    ASSERT_TRUE(west);
    // Equality compares local ticks and ignores the offset: west is at -5 hours and the expected
    // value at zero, yet both read 17:00.
    EXPECT_EQ(*west, At(2023, 12, 31, 17));
    EXPECT_EQ(west->UtcTicks(), utc);

    // Year 1 east of UTC: the UTC ticks are negative and stored 2^62 higher.
    DateTime early = At(1, 1, 1, 0, 30, 0, TimeSpan::FromHours(1));
    int64_t earlyBinary = early.ToBinary();
    // 00:30 at UTC+1 is 30 minutes before tick 0, so the low 62 bits hold 2^62 minus those 30
    // minutes.
    EXPECT_EQ(earlyBinary & ((int64_t{1} << 62) - 1), (int64_t{1} << 62) - kTicksPerMinute * 30);
    EXPECT_EQ(DateTime::FromBinary(earlyBinary, TimeSpan::FromHours(1))->Ticks(), early.Ticks());
}

TEST(DateTime, BinaryFormsThatAreNoDateAreRefused) {
    const int64_t local = INT64_MIN;
    const TimeSpan zero;
    EXPECT_FALSE(DateTime::FromBinary(local | (DateTime::kMaxTicks + 2 * kTicksPerDay), zero));
    EXPECT_FALSE(DateTime::FromBinary(local | DateTime::kMaxTicks, TimeSpan::FromHours(1)));  // past year 9999
    EXPECT_FALSE(DateTime::FromBinary(local, TimeSpan::FromHours(-1)));                        // before year 1
    // Here bit 62 marks UTC, and the bits below it, 2^62 - 1, lie far beyond kMaxTicks.
    EXPECT_FALSE(DateTime::FromBinary(INT64_MAX, zero));
    // Unspecified (no flag) is taken as local ticks; a UTC one is moved into the reader's zone.
    EXPECT_EQ(DateTime::FromBinary(kTicks2024, TimeSpan::FromHours(3))->Ticks(), kTicks2024);
    EXPECT_EQ(DateTime::FromBinary((int64_t{1} << 62) | kTicks2024, TimeSpan::FromHours(3))->Ticks(),
              kTicks2024 + 3 * kTicksPerHour);
}

TEST(FakeClock, StandsStillUntilMovedAndKeepsTheInstantAcrossZones) {
    FakeClock clock(At(2024, 5, 1, 10), TimeSpan::FromHours(2));
    EXPECT_EQ(clock.Now(), At(2024, 5, 1, 10));
    EXPECT_EQ(clock.Now().UtcOffset(), TimeSpan::FromHours(2));
    int64_t stamp = clock.Now().ToBinary();

    clock.Advance(TimeSpan::FromMinutes(67));
    EXPECT_EQ((clock.Now() - *clock.FromBinary(stamp)).Minutes(), 7);

    // The instant is now 09:07 UTC, so it reads 08:07 at UTC-1; the stamp taken at 08:00 UTC reads
    // 07:00.
    clock.SetUtcOffset(TimeSpan::FromHours(-1));
    EXPECT_EQ(clock.Now(), At(2024, 5, 1, 8, 7));
    EXPECT_EQ(*clock.FromBinary(stamp), At(2024, 5, 1, 7));

    EXPECT_TRUE(clock.Set(2024, 12, 31, 23, 59, 59));
    clock.AdvanceSeconds(1);
    EXPECT_EQ(clock.Now().DayOfYear(), 1);
    // A refused Set leaves the clock where it was, at midnight on 1 January 2025.
    EXPECT_FALSE(clock.Set(2024, 2, 30));
    EXPECT_EQ(clock.Now(), At(2025, 1, 1));
}

TEST(SystemClock, UsesTheMachinesZone) {
    // The value is copied because setenv may invalidate the pointer from getenv; the flag below
    // tells an unset variable from an empty one.
    std::string old = getenv("TZ") ? getenv("TZ") : "";
    bool had = getenv("TZ") != nullptr;
    setenv("TZ", "XYZ-3", 1);  // three hours east of UTC, no daylight saving
    // Makes the C library reread TZ before the clock is used.
    tzset();

    SystemClock clock;
    DateTime now = clock.Now();
    EXPECT_EQ(now.UtcOffset(), TimeSpan::FromHours(3));
    EXPECT_EQ(clock.UtcOffsetAt(now.UtcTicks()), TimeSpan::FromHours(3));
    EXPECT_GE(now.Year(), 2024);
    auto back = clock.FromBinary(now.ToBinary());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), now.Ticks());
    EXPECT_LE(now, clock.Now());

    if (had) setenv("TZ", old.c_str(), 1); else unsetenv("TZ");
    tzset();
}

}  // namespace
