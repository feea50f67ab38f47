/*
 * Does calendar arithmetic on 100 ns tick counts and converts them to and from a 64-bit binary
 * form. Date parts become a day number and then ticks; the date getters divide the ticks back into
 * a day number and work the parts out again on each call. The two civil-date helpers count days
 * from 1970, so kDaysTo1970 shifts between them and the ticks. Constructing and adding clamp to
 * the valid range, while bad parts or binary data give nullopt.
 */
#include "platform/services/DateTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr int64_t kLocalMask = int64_t(uint64_t{1} << 63);
constexpr int64_t kUtcFlag = int64_t{1} << 62;
constexpr int64_t kTicksMask = kUtcFlag - 1;     // bits 0..61
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
constexpr int64_t kDaysTo1970 = 719'162;          // 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years start in March here, so a leap day ends its year and shifts no later month; January
    // and February count to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // 1 March gives 0 and 29 February gives 365: (153 * 11 + 2) / 5 is 337, plus 28.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before the division by 365. On an era's last day, 146096,
    // they leave 145999 and so year 399; without the final term it would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(era * 400 + yoe + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN would pass both limit tests below, and casting it to an integer is undefined.
    if (std::isnan(seconds)) return TimeSpan();
    double ticks = seconds * static_cast<double>(kTicksPerSecond);
    // 2^63 is exactly representable; anything at or past it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (ticks >= kLimit) return TimeSpan(std::numeric_limits<int64_t>::max());
    if (ticks <= -kLimit) return TimeSpan(std::numeric_limits<int64_t>::min());
    return TimeSpan(static_cast<int64_t>(ticks));
}

std::string_view DayOfWeekName(DayOfWeek day) {
    static constexpr std::string_view kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
    int i = static_cast<int>(day);
    return i >= 0 && i < 7 ? kNames[i] : std::string_view();
}

DateTime::DateTime(int64_t localTicks, TimeSpan utcOffset)
    : ticks_(std::clamp<int64_t>(localTicks, 0, kMaxTicks)), offset_(utcOffset) {}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            TimeSpan utcOffset) {
    // The month test must come before DaysInMonth, which indexes its table with the month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    return DateTime(days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond,
                    utcOffset);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks_ / kTicksPerDay - kDaysTo1970, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(ticks_ / kTicksPerDay - (DaysFromCivil(y, 1, 1) + kDaysTo1970)) + 1;
}

enum DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<enum DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

int64_t DateTime::ToBinary() const {
    // Midnight of 0001-01-01 at +2 h gives -72,000,000,000 UTC ticks, stored as that much below
    // 2^62.
    int64_t stored = ticks_ - offset_.Ticks();
    if (stored < 0) stored += kTicksCeiling;
    return (stored & kTicksMask) | kLocalMask;
}

std::optional<DateTime> DateTime::FromBinary(int64_t data, const OffsetAt& offsetAt) {
    int64_t ticks = data & kTicksMask;
    // With neither flag set the ticks are already local, so the offset is attached but not added.
    if ((data & kLocalMask) == 0 && (data & kUtcFlag) == 0) {
        if (ticks > kMaxTicks) return std::nullopt;
        return DateTime(ticks, offsetAt ? offsetAt(ticks) : TimeSpan());
    }
    // Negative UTC ticks (a local time near year 1 east of UTC) were stored in the top of the range.
    if ((data & kLocalMask) != 0 && ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // Allows a day either side, because the offset may still bring the local time into range:
    // -72,000,000,000 at +2 h gives 0.
    if (ticks < -kTicksPerDay || ticks > kMaxTicks + kTicksPerDay) return std::nullopt;
    TimeSpan offset = offsetAt ? offsetAt(std::clamp<int64_t>(ticks, 0, kMaxTicks)) : TimeSpan();
    // Offsets beyond a day are nonsense from a broken zone source.
    if (offset.Ticks() > kTicksPerDay || offset.Ticks() < -kTicksPerDay) return std::nullopt;
    int64_t local = ticks + offset.Ticks();
    // Tested here because the constructor would clamp the value instead of failing.
    if (local < 0 || local > kMaxTicks) return std::nullopt;
    return DateTime(local, offset);
}

std::optional<DateTime> DateTime::FromBinary(int64_t data, TimeSpan fixedOffset) {
    return FromBinary(data, [fixedOffset](int64_t) { return fixedOffset; });
}

// The upper test subtracts from the limit before adding, so a huge span cannot overflow: 5 ticks
// below kMaxTicks, adding 10 gives kMaxTicks.
DateTime DateTime::operator+(TimeSpan span) const {
    int64_t t = ticks_;
    int64_t s = span.Ticks();
    // t is never negative, so t + s cannot overflow when s is; no negation of s or t either.
    int64_t result = s > 0 ? (t > kMaxTicks - s ? kMaxTicks : t + s) : (t + s < 0 ? 0 : t + s);
    return DateTime(result, offset_);
}

}  // namespace engine
