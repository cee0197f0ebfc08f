// The device that tells the date and the time of day.
#pragma once

#include <chrono>

namespace strandix {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

class IClock {
public:
    virtual ~IClock() = default;

    virtual UtcTime Now() const = 0;
    // How far local time is ahead of UTC at that moment.
    virtual std::chrono::seconds LocalOffset(UtcTime time) const = 0;
};

// A clock that moves only when it is told to.
class VirtualClock : public IClock {
public:
    explicit VirtualClock(UtcTime start) : m_Now(start) {}

    UtcTime Now() const override { return m_Now; }
    std::chrono::seconds LocalOffset(UtcTime) const override { return m_LocalOffset; }

    void Set(UtcTime time) { m_Now = time; }
    void Advance(std::chrono::microseconds duration) { m_Now += duration; }
    void SetLocalOffset(std::chrono::seconds offset) { m_LocalOffset = offset; }

private:
    UtcTime m_Now;
    std::chrono::seconds m_LocalOffset{0};
};

}  // namespace strandix
