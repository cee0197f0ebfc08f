/*
 * Keeps a calendar and clock reading without zone arithmetic, and sends each way of making one
 * through the same range check.
 */
#include "common/time/date_time.h"

#include <cmath>
#include <stdexcept>

#include "engine/devices/devices.h"
#include "engine/devices/system.h"

namespace strandix {

namespace {

using namespace std::chrono;

constexpr local_days kFirstDay{year(1) / January / 1};
// Exclusive bound: 31 December 9999 at 23:59:59.999 still passes.
constexpr local_days kDayAfterLast{year(10000) / January / 1};

void RequireExisting(bool exists) {
    if (!exists) throw std::out_of_range("there is no such date");
}

local_days DayOf(year_month_day date) {
    // Converting an impossible date such as 30 February would yield some other day, so it is
    // refused first.
    RequireExisting(date.ok());
    return local_days(date);
}

}  // namespace

DateTime::DateTime(Reading reading, DateTimeKind kind) : m_Reading(reading), m_Kind(kind) {
    RequireExisting(reading >= kFirstDay && reading < kDayAfterLast);
}

DateTime::DateTime(year_month_day date, milliseconds timeOfDay, DateTimeKind kind)
    : DateTime(DayOf(date) + timeOfDay, kind) {}

DateTime DateTime::AfterUnixEpoch(double seconds, DateTimeKind kind) {
    // Checked while it is still a double, which may not fit an integer.
    const duration<double> span(std::abs(seconds));
    // NaN fails this comparison and throws too. Dates before year 1 are left to the constructor's
    // check.
    RequireExisting(span < kDayAfterLast.time_since_epoch());
    return DateTime(Reading(round<milliseconds>(duration<double>(seconds))), kind);
}

std::string DateTime::ToString() const {
    return Devices::Current().system.FormatDateTime(floor<seconds>(m_Reading));
}

}  // namespace strandix
