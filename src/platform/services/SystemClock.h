#pragma once

#include "platform/services/Clock.h"

namespace engine {

// The machine's clock in the machine's local time zone.
class SystemClock : public Clock {
public:
    DateTime Now() const override;
    TimeSpan UtcOffsetAt(int64_t utcTicks) const override;
};

}  // namespace engine
