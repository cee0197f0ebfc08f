// A calendar date with a time of day, from year 1 to year 9999. Making one that does not exist throws
// std::out_of_range.
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

namespace strandix {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    // What a calendar and a clock on the wall would show, in whichever zone.
    using Reading = std::chrono::local_time<std::chrono::milliseconds>;

    explicit DateTime(Reading reading, DateTimeKind kind = DateTimeKind::Unspecified);
    explicit DateTime(std::chrono::year_month_day date, std::chrono::milliseconds timeOfDay = {},
                      DateTimeKind kind = DateTimeKind::Unspecified);
    // Midnight of 1 January 1970 plus the seconds.
    static DateTime AfterUnixEpoch(double seconds, DateTimeKind kind);

    Reading GetReading() const { return m_Reading; }
    DateTimeKind Kind() const { return m_Kind; }
    std::chrono::year_month_day Date() const { return std::chrono::year_month_day(Midnight()); }
    std::chrono::weekday DayOfWeek() const { return std::chrono::weekday(Midnight()); }
    std::chrono::milliseconds TimeOfDay() const { return m_Reading - Midnight(); }

    // Both keep the time of day and the kind.
    DateTime WithDate(std::chrono::year_month_day date) const { return DateTime(date, TimeOfDay(), m_Kind); }
    DateTime AddDays(std::chrono::days days) const { return DateTime(m_Reading + days, m_Kind); }

    // As the user's locale writes it.
    std::string ToString() const;

    bool operator==(const DateTime&) const = default;

private:
    std::chrono::local_days Midnight() const { return std::chrono::floor<std::chrono::days>(m_Reading); }

    Reading m_Reading;
    DateTimeKind m_Kind;
};

// A date and time, and how far its zone is ahead of UTC.
struct DateTimeOffset {
    DateTime dateTime;
    std::chrono::seconds offset{0};
};

}  // namespace strandix
