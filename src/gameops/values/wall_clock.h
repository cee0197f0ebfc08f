// The date and the time of day, in the forms that the operations layer stores and compares.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/devices/clock.h"
#include "engine/devices/devices.h"

namespace strandix {

class WallClock {
public:
    static UtcTime Now() { return Devices::Current().clock.Now(); }

    static std::int64_t UnixSeconds() {
        return std::chrono::floor<std::chrono::seconds>(Now()).time_since_epoch().count();
    }

    static std::chrono::year_month_day LocalDate(UtcTime time = Now()) {
        return std::chrono::floor<std::chrono::days>(time + Devices::Current().clock.LocalOffset(time));
    }
};

}  // namespace strandix
