// Turns SDL's mouse, touch and keyboard events into the one pointer and the typing that the engine knows.
#pragma once

#include <optional>
#include <string>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/system/pointer.h"

namespace strandix {

class SdlInput {
public:
    // Mouse events come in the window's points; on a dense display there are more pixels than that.
    void SetWindowSize(Vector2 points, Vector2 pixels);
    void Handle(const SDL_Event& event);
    void CancelPress();

    // The pointer and the typing of the next frame.
    FrameInput NextFrame();

private:
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    Vector2 MousePixel(int x, int y) const { return Vector2(x, y) * m_Pixels / m_Points; }

    Vector2 m_Points{1};
    Vector2 m_Pixels{1};
    PointerQueue m_Pointer;
    std::optional<SDL_FingerID> m_Finger;
    std::string m_Typed;
};

}  // namespace strandix
