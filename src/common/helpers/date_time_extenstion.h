// Small calendar operations. Unless it says otherwise, each keeps the time of day and the kind of its input,
// and throws std::out_of_range rather than make a date that does not exist.
#pragma once

#include <cstdint>
#include <string>

#include "common/time/date_time.h"

namespace strandix::DateTimeExtenstion {

std::int64_t ToUnixTimeSeconds(const DateTimeOffset& value);
// Whatever is not of kind Utc counts as the device's local time.
std::int64_t ToUnixTimeSeconds(const DateTime& value);
// In the device's local time.
DateTime UnixTimeStampToDateTime(double unixTimeStamp);

// Weeks begin where the user's locale begins them. The next and the previous are given by their first day.
DateTime FirstDayOfWeek(const DateTime& value);
DateTime LastDayOfWeek(const DateTime& value);
DateTime NextWeek(const DateTime& value);
DateTime PreviousWeek(const DateTime& value);

// The first millisecond of the day, under three names, and its last. All are of unspecified kind.
DateTime StartOfDay(const DateTime& value);
DateTime Normalize(const DateTime& value);
DateTime Round(const DateTime& value);
DateTime EndOfDay(const DateTime& value);

// A day that the other month lacks becomes its last.
DateTime NextMonth(const DateTime& value);
DateTime PreviousMonth(const DateTime& value);
// 29 February becomes 1 March.
DateTime NextYear(const DateTime& value);
DateTime PreviousYear(const DateTime& value);

DateTime SetDate(const DateTime& value, int year);
DateTime SetDate(const DateTime& value, int year, int month);
DateTime SetDate(const DateTime& value, int year, int month, int day);
DateTime SetYear(const DateTime& value, int year);
DateTime SetMonth(const DateTime& value, int month);
DateTime SetDay(const DateTime& value, int day);
DateTime LastDayOfMonth(const DateTime& value);

bool SameDay(const DateTime& a, const DateTime& b);
bool SameMonth(const DateTime& a, const DateTime& b);
bool SameYear(const DateTime& a, const DateTime& b);

// 1 when `current` falls on a later date, -1 on an earlier one, 0 on the same.
int CompareToDay(const DateTime& current, const DateTime& date);
int CompareToDay(const DateTime& current, std::int64_t unixSeconds);
int CompareToDay(const DateTimeOffset& current, const DateTimeOffset& date);
// The ticks count 100 ns from 1 January of year 1, in the zone of `current`.
int CompareToDay(const DateTimeOffset& current, std::int64_t ticks);

// The two largest units of a duration: "1d 1h", "1h 2m", "2m 5s".
std::string TimeSecondsConverter(std::int64_t seconds);

}  // namespace strandix::DateTimeExtenstion
