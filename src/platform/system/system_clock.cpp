/*
 * Reads UTC from the system clock and asks the C library for the local offset at a given time.
 */
#include "platform/system/system_clock.h"

#include <ctime>

namespace strandix {

UtcTime SystemClock::Now() const {
    return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::LocalOffset(UtcTime time) const {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm local{};
    // Seconds east of UTC, so 3600 for UTC+1.
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

}  // namespace strandix
