// What the game asks of the loop that runs it.
#pragma once

#include <optional>

#include "engine/core/service.h"

namespace strandix {

class Application : public Service<Application> {
public:
    static int TargetFrameRate() { return Self().m_TargetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Self().m_TargetFrameRate = framesPerSecond; }

    // With multi-touch on, a further finger takes the pointer over; with it off, it is ignored.
    static bool IsMultiTouchEnabled() { return Self().m_MultiTouch; }
    static void SetMultiTouchEnabled(bool enabled) { Self().m_MultiTouch = enabled; }

    // Ends the app after this frame.
    static void Quit(int exitCode) { Self().m_ExitCode = exitCode; }
    static std::optional<int> RequestedExit() { return Self().m_ExitCode; }

private:
    int m_TargetFrameRate = 60;
    bool m_MultiTouch = true;
    std::optional<int> m_ExitCode;
};

}  // namespace strandix
