/*
 * Brings its bounds and each given time to Unix seconds, so the rest is plain subtraction.
 * UpdateTicks stores the latest time and the strings measure what is left from it, so it has to
 * run before they are read. Past the end they show zero.
 */
#include "common/time/time_runner.h"

#include <fmt/format.h>

#include "common/time/time_manager.h"

namespace strandix {

namespace {

// Each unit is taken from the remainder of the next larger one: 100000 seconds give 1 day, 3
// hours, 46 minutes and 40 seconds.
struct Span {
    explicit Span(std::int64_t total)
        : days(total / TimeManager::SecondPerDay),
          hours(total % TimeManager::SecondPerDay / TimeManager::SecondPerHour),
          minutes(total % TimeManager::SecondPerHour / TimeManager::SecondPerMinute),
          seconds(total % TimeManager::SecondPerMinute) {}

    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

}  // namespace

TimeRunner::TimeRunner(std::int64_t ticksStart, std::int64_t ticksEnd, int mIntervalTrigger) {
    m_IntervalTimeTrigger = mIntervalTrigger;
    ResetTickStart(ticksStart, ticksEnd);
}

TimeRunner::TimeRunner(std::int64_t ticksStart, int timeSpanInSecond, int mIntervalTrigger) {
    m_IntervalTimeTrigger = mIntervalTrigger;
    ResetTickStart(ticksStart, timeSpanInSecond);
}

void TimeRunner::ResetTickStart(std::int64_t ticksStart, std::int64_t ticksEnd) {
    this->ticksStart = TimeManager::SafeEpochTimeTicks(ticksStart);
    this->ticksEnd = TimeManager::SafeEpochTimeTicks(ticksEnd);
    InternalReset();
}

void TimeRunner::ResetTickStart(std::int64_t ticksStart, int timeSpanInSecond) {
    // The start is converted first because the length is in seconds. The sum has 64 bits and so
    // selects the other overload.
    ResetTickStart(ticksStart, TimeManager::SafeEpochTimeTicks(ticksStart) + timeSpanInSecond);
}

void TimeRunner::UpdateTicks(std::int64_t ticks) {
    m_Temp = TimeManager::SafeEpochTimeTicks(ticks);
    if (m_Temp >= m_IntervalTimeCounter) {
        m_FlagTrigger = true;
        // Counted from now, so a long gap gives one trigger and not a burst: at 1000 with interval
        // 5, the next is due at 1005.
        m_IntervalTimeCounter = m_Temp + m_IntervalTimeTrigger;
    }
}

std::string TimeRunner::TimeStringRemainInMunite() const {
    return MinutesAndSeconds(SecondsLeft());
}

std::string TimeRunner::TimeStringType1() const {
    const Span left(SecondsLeft());
    if (left.days > 0 && left.hours > 0) return fmt::format("{}d {:02}h", left.days, left.hours);
    // Minutes are dropped here: 88200 seconds, a day and a half-hour, read "1d".
    if (left.days > 0) return fmt::format("{}d", left.days);
    if (left.hours > 0) return fmt::format("{}h {:02}", left.hours, left.minutes);
    return TimeStringRemainInMunite();
}

std::string TimeRunner::TimeStringType2() const {
    const Span left(SecondsLeft());
    if (left.days > 0 || left.hours == 0) return TimeStringType1();
    return fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

}  // namespace strandix
