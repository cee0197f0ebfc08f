// A countdown to a moment of the wall clock. It takes Unix seconds and true ticks alike.
#pragma once

#include <cstdint>
#include <string>

#include "common/time/triggered_timer.h"

namespace strandix {

class TimeRunner : public TriggeredTimer {
public:
    // The second argument is the end when it has 64 bits, and the length when it is an int.
    TimeRunner(std::int64_t ticksStart, std::int64_t ticksEnd, int mIntervalTrigger);
    TimeRunner(std::int64_t ticksStart, int timeSpanInSecond, int mIntervalTrigger);
    void ResetTickStart(std::int64_t ticksStart, std::int64_t ticksEnd);
    void ResetTickStart(std::int64_t ticksStart, int timeSpanInSecond);

    void UpdateTicks(std::int64_t ticks);
    bool IsTimeOver() const override { return m_Temp > ticksEnd; }

    // The time left. All three read "02:05" below an hour; above it "62:05", "1h 02" and "01:02:05", and
    // the last two "1d 03h" above a day.
    std::string TimeStringRemainInMunite() const;
    std::string TimeStringType1() const;
    std::string TimeStringType2() const;

    // In Unix seconds.
    std::int64_t ticksStart = 0;
    std::int64_t ticksEnd = 0;

private:
    std::int64_t SecondsLeft() const { return IsTimeOver() ? 0 : ticksEnd - m_Temp; }

    // The latest time it was given.
    std::int64_t m_Temp = 0;
};

}  // namespace strandix
