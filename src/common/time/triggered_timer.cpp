/*
 * Holds two flags meant for polling: reading the trigger consumes it, while the end stays latched
 * once reported.
 */
#include "common/time/triggered_timer.h"

#include <utility>

#include <fmt/format.h>

#include "common/time/time_manager.h"

namespace strandix {

bool TriggeredTimer::FlagTrigger() {
    return std::exchange(m_FlagTrigger, false);
}

bool TriggeredTimer::FlagTimeOver() {
    if (m_FlagTimeOver || !IsTimeOver()) return false;
    m_FlagTimeOver = true;
    return true;
}

void TriggeredTimer::InternalReset() {
    // Zero makes the next trigger due at once; the interval itself is kept.
    m_IntervalTimeCounter = 0;
    m_FlagTimeOver = false;
    m_FlagTrigger = false;
}

std::string TriggeredTimer::MinutesAndSeconds(std::int64_t seconds) {
    // Minutes are not folded into hours: 3725 gives "62:05".
    return fmt::format("{:02}:{:02}", seconds / TimeManager::SecondPerMinute,
                       seconds % TimeManager::SecondPerMinute);
}

}  // namespace strandix
