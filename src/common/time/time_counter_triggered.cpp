/*
 * Adds up frame time and compares it with the next due second; reaching that raises the flag and
 * schedules another.
 */
#include "common/time/time_counter_triggered.h"

#include <algorithm>

namespace strandix {

namespace {

// Durations come from level files, so they are kept within what an integer holds.
std::int64_t WholeSeconds(float seconds) {
    constexpr float kLongest = 1e18f;
    // Zero, negative and NaN input give 0, so an overrun countdown reads "00:00".
    return seconds > 0 ? static_cast<std::int64_t>(std::min(seconds, kLongest)) : 0;
}

}  // namespace

void TimeCounterTriggered::UpdateTime(float deltaTime) {
    if (m_IsPaused) return;
    m_DeltaTimeCounter += deltaTime;
    if (m_DeltaTimeCounter >= static_cast<float>(m_IntervalTimeCounter)) {
        m_FlagTrigger = true;
        // Scheduled from the whole second, so triggers do not drift with frame length: with
        // interval 1, reaching 2.4 sets the next at 2 + 1 = 3.
        m_IntervalTimeCounter = WholeSeconds(m_DeltaTimeCounter) + m_IntervalTimeTrigger;
    }
}

void TimeCounterTriggered::Set(float duration, int intervalTrigger) {
    m_TimeDuration = duration;
    m_IntervalTimeTrigger = intervalTrigger;
}

void TimeCounterTriggered::Add(float duration) {
    m_TimeDuration += duration;
    // Clears the latch that makes FlagTimeOver report only once.
    m_FlagTimeOver = false;
}

std::string TimeCounterTriggered::TimeStringRemainInMunite() const {
    return MinutesAndSeconds(WholeSeconds(m_TimeDuration - m_DeltaTimeCounter));
}

void TimeCounterTriggered::InternalReset() {
    TriggeredTimer::InternalReset();
    m_IsPaused = false;
    m_DeltaTimeCounter = 0;
}

}  // namespace strandix
