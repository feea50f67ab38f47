#pragma once

#include <optional>

#include "platform/services/DateTime.h"

namespace engine {

// The local wall clock and its time zone.
class Clock {
public:
    virtual ~Clock() = default;

    // The current local date and time, carrying the zone's current UTC offset.
    virtual DateTime Now() const = 0;
    // The local zone's UTC offset at a UTC instant (ticks since 0001-01-01 UTC).
    virtual TimeSpan UtcOffsetAt(int64_t utcTicks) const = 0;

    // The binary form of a local time read back into this clock's zone; nullopt when invalid.
    std::optional<DateTime> FromBinary(int64_t data) const {
        return DateTime::FromBinary(data, [this](int64_t utc) { return UtcOffsetAt(utc); });
    }
};

}  // namespace engine
