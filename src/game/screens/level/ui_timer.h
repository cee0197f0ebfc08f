// The level's clock. It counts down as a worker of the time service, whether or not its screen is shown,
// turns red and pulses in the last ten seconds, and loses the level when the time is up.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/time/time_counter_triggered.h"
#include "common/time/time_worker.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"

namespace strandix {

class UITimer : public Component, public ITimeWorker, public IDetailedTimer {
public:
    static constexpr const char* kWorkerId = "game_play_timer";
    // The message of the loss that it raises.
    static constexpr const char* kTimeOut = "time_out";

    // Starts from m_TimeInterval, also out of a pause.
    void StartTimer();
    void SetTimeInterval(float timeInterval) { m_TimeInterval = timeInterval; }
    // Shows no time until the countdown next ticks.
    void ShowBlank();

    // Before the first start these do nothing, and the times are 0.
    void UpdateTime(float deltaTime) override;
    void UpdateTicks(std::int64_t ticks) override;
    bool IsTimeOver() const override { return false; }
    std::string_view GetWorkerId() const override { return kWorkerId; }
    bool IsPaused() const override { return m_TriggeredTimer && m_TriggeredTimer->IsPaused(); }
    void SetPaused(bool value) override;
    // These two in seconds.
    float GetEscapeTime() const override { return m_TriggeredTimer ? m_TriggeredTimer->GetEscapeTime() : 0; }
    float GetDuration() const override { return m_TriggeredTimer ? m_TriggeredTimer->GetDuration() : 0; }
    // In minutes.
    void AddDuration(float duration) override;

    Ref<Label> m_TimmerText;
    // The level's time in minutes.
    float m_TimeInterval = 3;

private:
    void ShowRemainingTime();

    std::optional<TimeCounterTriggered> m_TriggeredTimer;
    Vector3 m_PunchScale{1};
};

}  // namespace strandix
