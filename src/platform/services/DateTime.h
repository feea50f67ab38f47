#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// A signed length of time in ticks of 100 ns. Components truncate toward zero and carry the
// span's sign: -2 h 5 min has Hours() -2 and Minutes() -5.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    // Truncates to whole ticks; NaN gives zero, values out of range are clamped.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr int64_t Days() const { return ticks_ / kTicksPerDay; }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// "Monday", "Tuesday", ...
std::string_view DayOfWeekName(DayOfWeek day);

// A local date and time: ticks of 100 ns since 0001-01-01 00:00:00 local time, with the
// UTC offset that was in force when it was made (used by ToBinary). Comparison and
// subtraction look at the local ticks only.
class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Clamps ticks into [0, kMaxTicks].
    explicit DateTime(int64_t localTicks, TimeSpan utcOffset = TimeSpan());
    // Out-of-range fields give nullopt (month 13, 30 February, hour 24...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, TimeSpan utcOffset = TimeSpan());

    int64_t Ticks() const { return ticks_; }
    TimeSpan UtcOffset() const { return offset_; }
    int64_t UtcTicks() const { return ticks_ - offset_.Ticks(); }

    int Year() const;
    int Month() const;
    int Day() const;        // day of the month, 1..31
    int DayOfYear() const;  // 1..366
    enum DayOfWeek DayOfWeek() const;
    std::string_view DayOfWeekName() const { return engine::DayOfWeekName(DayOfWeek()); }
    int Hour() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    // The 64-bit binary form of a local time: bits 0..61 the UTC ticks (2^62 added when
    // negative), bit 63 set (local), bit 62 clear. Always negative.
    int64_t ToBinary() const;

    // Reads the binary form back into the reader's zone; offsetAt gives the reader's UTC
    // offset at a UTC instant. A UTC value (bit 62) is turned into local time too, an
    // unspecified one (bits 62 and 63 clear) is taken as local ticks. Gives nullopt when the
    // result lies outside years 1..9999.
    using OffsetAt = std::function<TimeSpan(int64_t utcTicks)>;
    static std::optional<DateTime> FromBinary(int64_t data, const OffsetAt& offsetAt);
    static std::optional<DateTime> FromBinary(int64_t data, TimeSpan fixedOffset);

    // Keeps the UTC offset of this value; clamps into the valid range.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    void Civil(int& year, int& month, int& day) const;

    int64_t ticks_ = 0;
    TimeSpan offset_;
};

}  // namespace engine
