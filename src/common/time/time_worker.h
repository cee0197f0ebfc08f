// What the TimeManager steps every frame, and what such a worker may tell of its countdown.
#pragma once

#include <cstdint>
#include <string_view>

namespace strandix {

class ITimeWorker {
public:
    virtual ~ITimeWorker() = default;

    // One frame's length in seconds.
    virtual void UpdateTime(float deltaTime) = 0;
    // The UTC time in 100 ns units since 1 January of year 1.
    virtual void UpdateTicks(std::int64_t ticks) = 0;
    virtual bool IsTimeOver() const = 0;
    virtual std::string_view GetWorkerId() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void SetPaused(bool value) = 0;
};

// Everything in seconds.
class IDetailedTimer {
public:
    virtual ~IDetailedTimer() = default;

    // The time elapsed.
    virtual float GetEscapeTime() const = 0;
    virtual float GetDuration() const = 0;
    virtual void AddDuration(float duration) = 0;
};

}  // namespace strandix
