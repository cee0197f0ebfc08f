// A countdown that counts frame time against a duration. Its first update always triggers.
#pragma once

#include <string>

#include "common/time/triggered_timer.h"

namespace strandix {

class TimeCounterTriggered : public TriggeredTimer {
public:
    TimeCounterTriggered(float duration, int intervalTrigger) { Set(duration, intervalTrigger); }

    void UpdateTime(float deltaTime);
    // Leaves the elapsed time and the flags as they are.
    void Set(float duration, int intervalTrigger);
    // Extends the duration; the new end is reported again.
    void Add(float duration);
    // The whole seconds left, as "mm:ss".
    std::string TimeStringRemainInMunite() const;

    bool IsPaused() const { return m_IsPaused; }
    void SetPaused(bool paused) { m_IsPaused = paused; }

    void InternalReset() override;
    bool IsTimeOver() const override { return m_DeltaTimeCounter > m_TimeDuration; }
    // Starts again, unpaused, with the same duration and interval.
    void Reset() override { InternalReset(); }
    float GetDuration() const override { return m_TimeDuration; }
    float GetEscapeTime() const override { return m_DeltaTimeCounter; }

private:
    float m_DeltaTimeCounter = 0;
    float m_TimeDuration = 0;
    bool m_IsPaused = false;
};

}  // namespace strandix
