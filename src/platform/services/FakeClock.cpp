/*
 * Steers a settable clock's local time, keeping the zone offset stored beside it.
 */
#include "platform/services/FakeClock.h"

namespace engine {

FakeClock::FakeClock() : FakeClock(*DateTime::FromParts(2024, 1, 1)) {}

FakeClock::FakeClock(DateTime localNow, TimeSpan utcOffset)
    : now_(localNow.Ticks(), utcOffset), offset_(utcOffset) {}

bool FakeClock::Set(int year, int month, int day, int hour, int minute, int second) {
    auto t = DateTime::FromParts(year, month, day, hour, minute, second, offset_);
    if (!t) return false;
    now_ = *t;
    return true;
}

void FakeClock::SetUtcOffset(TimeSpan offset) {
    // Local ticks less the old offset give UTC, and the new offset is added to that: 12:00 at +1
    // becomes 14:00 at +3.
    now_ = DateTime(now_.Ticks() - offset_.Ticks() + offset.Ticks(), offset);
    offset_ = offset;
}

}  // namespace engine
