#pragma once

#include "platform/services/Clock.h"

namespace engine {

// A clock for tests: it stands still until set or advanced, in a zone of fixed UTC offset.
class FakeClock : public Clock {
public:
    // Starts at 2024-01-01 00:00:00 local time, UTC+0.
    FakeClock();
    explicit FakeClock(DateTime localNow, TimeSpan utcOffset = TimeSpan());

    DateTime Now() const override { return DateTime(now_.Ticks(), offset_); }
    TimeSpan UtcOffsetAt(int64_t) const override { return offset_; }

    // Sets the local time; the offset stays.
    void Set(DateTime localNow) { now_ = DateTime(localNow.Ticks(), offset_); }
    // Sets the local time by its parts; invalid parts are ignored (returns false).
    bool Set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    void Advance(TimeSpan span) { now_ = now_ + span; }
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    // Moves the clock to another zone: the instant stays, the local time shifts with the offset.
    void SetUtcOffset(TimeSpan offset);
    TimeSpan UtcOffset() const { return offset_; }

private:
    DateTime now_;
    TimeSpan offset_;
};

}  // namespace engine
