#include "engine/time/frame_time.h"

#include <algorithm>

namespace strandix {

int Time::BeginFrame(float deltaTime) {
    m_DeltaTime = deltaTime;
    m_Now += deltaTime;
    ++m_FrameCount;

    // After a long stall the fixed steps drop time rather than stall the next frame too.
    constexpr float kLongestCatchUp = 0.5f;
    m_SinceFixedStep += std::min(deltaTime, kLongestCatchUp);
    const int steps = static_cast<int>(m_SinceFixedStep / kFixedStep);
    m_SinceFixedStep -= static_cast<float>(steps) * kFixedStep;
    return steps;
}

}  // namespace strandix
