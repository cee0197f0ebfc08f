// Countdowns that raise a trigger at a fixed interval, to refresh a display by, and report once that their
// time is over.
#pragma once

#include <cstdint>
#include <string>

namespace strandix {

class TriggeredTimer {
public:
    virtual ~TriggeredTimer() = default;

    // Whether a trigger was waiting. Reading it clears it.
    virtual bool FlagTrigger();
    // True once when the time is over.
    virtual bool FlagTimeOver();
    virtual void InternalReset();
    virtual bool IsTimeOver() const { return false; }
    virtual void Reset() {}
    virtual float GetDuration() const { return 0; }
    // The seconds elapsed.
    virtual float GetEscapeTime() const { return 0; }

protected:
    // Such as "03:07".
    static std::string MinutesAndSeconds(std::int64_t seconds);

    bool m_FlagTimeOver = false;
    bool m_FlagTrigger = false;
    // The second at which the next trigger is due.
    std::int64_t m_IntervalTimeCounter = 0;
    int m_IntervalTimeTrigger = 0;
};

}  // namespace strandix
