// The scene's time service. It steps the registered time workers every frame, adds up the time spent in the
// app over all its runs, and reads the wall clock.
//
// Beware of the word "ticks": but for what the workers are given, these operations speak Unix seconds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/time/date_time.h"
#include "common/time/time_worker.h"
#include "engine/scene/component.h"

namespace strandix {

class TimeManager : public Component {
public:
    // True ticks, of 100 ns. The offset runs from 1 January of year 1 to 1 January 1970.
    static constexpr std::int64_t EpochOffset = 621'355'968'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr int SecondPerDay = 86'400;
    static constexpr int SecondPerHour = 3'600;
    static constexpr int SecondPerMinute = 60;

    static constexpr std::string_view KeyTimeSpentInApp = "_key_time_spent_inapp";

    static inline Ref<TimeManager> Instance;

    // A worker added while the workers are being stepped joins the next pass.
    void AddTimeWorker(Ref<ITimeWorker> worker);
    // Takes effect at the start of the next pass.
    void RemoveTimeWorker(Ref<ITimeWorker> worker);
    // The earliest registered with this id; empty when there is none.
    Ref<ITimeWorker> GetTimeWorker(std::string_view workerId) const;

    float TimeSpentInApp() const { return _timeSpentInApp; }
    float TotalPlayedTime() const { return _timeSpentInApp; }

    static std::int64_t NowUtcTicks();
    static std::int64_t NowLocalTimeTicks() { return NowUtcTicks(); }
    // Unix seconds from either Unix seconds or true ticks.
    static constexpr std::int64_t SafeEpochTimeTicks(std::int64_t ticks) {
        return ticks > EpochOffset ? (ticks - EpochOffset) / TicksPerSecond : ticks;
    }

    // Whether the span that began at `pastTime` still runs.
    static bool IsOverUseUtc(std::int64_t pastTime, std::int64_t duration);
    static bool IsOverUseLocal(std::int64_t pastTime, std::int64_t duration);

    // The two differ only in the kind of their result: neither converts between zones.
    static DateTime DateTimeFromUtcTicks(double unixTimeStamp);
    static DateTime DateTimeFromLocalTicks(double unixTimeStamp);
    static std::string TicksUtcToDateTimeString(std::int64_t ticks);
    static std::string TicksLocalToDateTimeString(std::int64_t ticks);

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override { LoadTimeSpent(); }
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

private:
    void LoadTimeSpent();
    void StepWorkers(float deltaTime);

    std::vector<Ref<ITimeWorker>> _runners;
    std::vector<Ref<ITimeWorker>> _runnersWillRemove;
    float _timeSpentInApp = 0;
    // The frame after an absence may include it, and so is not counted as time spent.
    bool _skipFrame = false;
};

}  // namespace strandix
