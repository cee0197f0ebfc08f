// The game's clock, advanced once a frame. Nothing ever scales it, so game time is also real time.
// It stands still while the app is in the background.
#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace strandix {

class Time : public Service<Time> {
public:
    static constexpr float kFixedStep = 0.02f;
    // Frame times are rounded floats. This much slack lets 18 frames of 1/60 s count as 0.3 s.
    static constexpr double kTolerance = 1e-5;

    // The length of this frame in seconds.
    static float DeltaTime() { return Self().m_DeltaTime; }
    // Seconds since the engine started.
    static double Now() { return Self().m_Now; }
    static bool HasReached(double time) { return Now() + kTolerance >= time; }
    // 0 while the scene is first built, 1 in the first frame.
    static std::int64_t FrameCount() { return Self().m_FrameCount; }

    // The engine's side. Returns how many fixed steps fall into the new frame.
    int BeginFrame(float deltaTime);

private:
    float m_DeltaTime = 0;
    double m_Now = 0;
    float m_SinceFixedStep = 0;
    std::int64_t m_FrameCount = 0;
};

}  // namespace strandix
