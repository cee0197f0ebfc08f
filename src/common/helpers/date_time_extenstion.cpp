/*
 * Works out new dates by changing the date of a DateTime and handing it back to WithDate or
 * AddDays. The setters pass through one another to the SetDate that takes year, month and day,
 * where the result is checked; month and year steps settle on a real date in AddMonths and
 * AddYears. Unix time conversions ask the device clock for the local offset, and weeks ask the
 * system for their first day.
 */
#include "common/helpers/date_time_extenstion.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "common/time/time_manager.h"
#include "engine/devices/clock.h"
#include "engine/devices/devices.h"
#include "engine/devices/system.h"

namespace strandix::DateTimeExtenstion {

namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;

// The reading's count goes to the clock as if it were UTC, so a local reading gives only an
// approximate answer.
chrono::seconds LocalOffsetAt(DateTime::Reading utc) {
    return Devices::Current().clock.LocalOffset(UtcTime(utc.time_since_epoch()));
}

int YearOf(const DateTime& value) {
    return static_cast<int>(value.Date().year());
}

int MonthOf(const DateTime& value) {
    return static_cast<int>(static_cast<unsigned>(value.Date().month()));
}

int DayOf(const DateTime& value) {
    return static_cast<int>(static_cast<unsigned>(value.Date().day()));
}

DateTime AddMonths(const DateTime& value, int count) {
    // The day number stays as it was: 31 January plus a month is 31 February, which is not ok()
    // and gives way to the month's last day.
    const chrono::year_month_day date = value.Date() + chrono::months(count);
    return value.WithDate(date.ok() ? date : date.year() / date.month() / chrono::last);
}

DateTime AddYears(const DateTime& value, int count) {
    // Counting in days lets a day too many run on into the next month.
    const chrono::local_days day(value.Date() + chrono::years(count));
    return value.WithDate(chrono::year_month_day(day));
}

}  // namespace

std::int64_t ToUnixTimeSeconds(const DateTimeOffset& value) {
    // Taking off the offset gives UTC: 12:00 at +2 h is 10:00. Flooring sends half a second before
    // the epoch to -1, where truncation would give 0.
    return chrono::floor<chrono::seconds>(value.dateTime.GetReading() - value.offset)
        .time_since_epoch()
        .count();
}

std::int64_t ToUnixTimeSeconds(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return ToUnixTimeSeconds(DateTimeOffset{value, 0s});
    // The offset depends on the moment being sought, so a first guess finds the side of a clock change.
    const DateTime::Reading local = value.GetReading();
    // Suppose the offset goes from 1 h to 2 h at 01:00 UTC. Local 01:30, read as UTC, gives 2 h
    // and a guess of 23:30 the day before; the second lookup there finds 1 h, the right offset.
    return ToUnixTimeSeconds(DateTimeOffset{value, LocalOffsetAt(local - LocalOffsetAt(local))});
}

DateTime UnixTimeStampToDateTime(double unixTimeStamp) {
    const DateTime::Reading utc = DateTime::AfterUnixEpoch(unixTimeStamp, DateTimeKind::Utc).GetReading();
    return DateTime(utc + LocalOffsetAt(utc), DateTimeKind::Local);
}

DateTime FirstDayOfWeek(const DateTime& value) {
    // Weekday subtraction wraps to 0 to 6, so the step is never forward: with weeks from Monday, a
    // Sunday is 6 days in.
    const chrono::days intoWeek = value.DayOfWeek() - Devices::Current().system.Facts().firstDayOfWeek;
    return value.AddDays(-intoWeek);
}

DateTime LastDayOfWeek(const DateTime& value) {
    return FirstDayOfWeek(value).AddDays(chrono::days(6));
}

DateTime NextWeek(const DateTime& value) {
    return FirstDayOfWeek(value.AddDays(chrono::weeks(1)));
}

DateTime PreviousWeek(const DateTime& value) {
    return FirstDayOfWeek(value.AddDays(chrono::weeks(-1)));
}

DateTime StartOfDay(const DateTime& value) {
    return DateTime(value.Date());
}

DateTime Normalize(const DateTime& value) {
    return StartOfDay(value);
}

DateTime Round(const DateTime& value) {
    return StartOfDay(value);
}

DateTime EndOfDay(const DateTime& value) {
    return DateTime(value.Date(), 24h - 1ms);
}

DateTime NextMonth(const DateTime& value) {
    return AddMonths(value, 1);
}

DateTime PreviousMonth(const DateTime& value) {
    return AddMonths(value, -1);
}

DateTime NextYear(const DateTime& value) {
    return AddYears(value, 1);
}

DateTime PreviousYear(const DateTime& value) {
    return AddYears(value, -1);
}

DateTime SetDate(const DateTime& value, int year) {
    return SetDate(value, year, MonthOf(value));
}

// The day carries over without being shortened: 31 May set to month 6 throws, where NextMonth
// would give 30 June.
DateTime SetDate(const DateTime& value, int year, int month) {
    return SetDate(value, year, month, DayOf(value));
}

DateTime SetDate(const DateTime& value, int year, int month, int day) {
    const DateTime result = value.WithDate(chrono::year(year) / month / day);
    // The calendar's types are narrow: a number far out of range wraps round, perhaps to a valid one.
    if (YearOf(result) != year || MonthOf(result) != month || DayOf(result) != day) {
        throw std::out_of_range("there is no such date");
    }
    return result;
}

DateTime SetYear(const DateTime& value, int year) {
    return SetDate(value, year);
}

DateTime SetMonth(const DateTime& value, int month) {
    return SetDate(value, YearOf(value), month);
}

DateTime SetDay(const DateTime& value, int day) {
    return SetDate(value, YearOf(value), MonthOf(value), day);
}

DateTime LastDayOfMonth(const DateTime& value) {
    return value.WithDate(value.Date().year() / value.Date().month() / chrono::last);
}

bool SameDay(const DateTime& a, const DateTime& b) {
    // Dates are compared as written, with no conversion between kinds.
    return a.Date() == b.Date();
}

bool SameMonth(const DateTime& a, const DateTime& b) {
    return SameYear(a, b) && MonthOf(a) == MonthOf(b);
}

bool SameYear(const DateTime& a, const DateTime& b) {
    return YearOf(a) == YearOf(b);
}

int CompareToDay(const DateTime& current, const DateTime& date) {
    if (SameDay(current, date)) return 0;
    return current.Date() > date.Date() ? 1 : -1;
}

int CompareToDay(const DateTime& current, std::int64_t unixSeconds) {
    // The timestamp becomes a device-local date first, so `current` should hold local time too.
    return CompareToDay(current, UnixTimeStampToDateTime(static_cast<double>(unixSeconds)));
}

int CompareToDay(const DateTimeOffset& current, const DateTimeOffset& date) {
    return CompareToDay(current.dateTime, date.dateTime);
}

int CompareToDay(const DateTimeOffset& current, std::int64_t ticks) {
    // The ticks become one long time of day on 1 January of year 1: 864,000,000,000 of them, or 24
    // hours, lead to 2 January.
    const auto sinceYearOne = chrono::floor<chrono::milliseconds>(Ticks(ticks));
    return CompareToDay(current.dateTime, DateTime(chrono::year(1) / 1 / 1, sinceYearOne));
}

std::string TimeSecondsConverter(std::int64_t seconds) {
    constexpr int kDay = TimeManager::SecondPerDay;
    constexpr int kHour = TimeManager::SecondPerHour;
    constexpr int kMinute = TimeManager::SecondPerMinute;

    // A negative duration shows as zero. Below, whatever is smaller than the second unit is
    // dropped, not rounded: 7199 seconds read "1h 59m".
    if (seconds < 0) return "0m 0s";
    if (seconds >= kDay) return fmt::format("{}d {}h", seconds / kDay, seconds % kDay / kHour);
    if (seconds >= kHour) return fmt::format("{}h {}m", seconds / kHour, seconds % kHour / kMinute);
    return fmt::format("{}m {}s", seconds / kMinute, seconds % kMinute);
}

}  // namespace strandix::DateTimeExtenstion
