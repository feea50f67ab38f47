/*
 * Turns the system's UTC time into local ticks, looking up the zone offset for the very instant
 * asked about, so daylight saving is followed.
 */
#include "platform/services/SystemClock.h"

#include <ctime>

namespace engine {

namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01

TimeSpan OffsetOf(time_t seconds) {
    std::tm local{};
    // A failed conversion counts as UTC.
    if (!localtime_r(&seconds, &local)) return TimeSpan();
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond);
}

}  // namespace

DateTime SystemClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    TimeSpan offset = OffsetOf(now.tv_sec);
    int64_t utc = kUnixEpochTicks + static_cast<int64_t>(now.tv_sec) * kTicksPerSecond + now.tv_nsec / 100;
    return DateTime(utc + offset.Ticks(), offset);
}

TimeSpan SystemClock::UtcOffsetAt(int64_t utcTicks) const {
    int64_t ticks = utcTicks - kUnixEpochTicks;
    // Rounds down rather than toward zero, for times before 1970: tick -1 lies in second -1, not
    // 0.
    int64_t seconds = ticks / kTicksPerSecond - (ticks % kTicksPerSecond < 0 ? 1 : 0);
    return OffsetOf(static_cast<time_t>(seconds));
}

}  // namespace engine
