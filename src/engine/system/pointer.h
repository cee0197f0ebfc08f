// The primary pointer (the mouse, or the first finger) as the game world sees it. A press that the UI takes
// never shows here.
#pragma once

#include <deque>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace strandix {

// The pointer during one frame.
struct PointerState {
    // In pixels from the top left.
    Vector2 position{0};
    bool down = false;
    // The press was ended by the system rather than the player, so it clicks nothing.
    bool cancelled = false;
};

class Pointer : public Service<Pointer> {
public:
    static Vector2 Position() { return Self().m_Position; }
    static bool WentDown() { return Self().m_Down && !Self().m_WasDown; }
    static bool IsHeld() { return Self().m_Down; }
    static bool WentUp() { return !Self().m_Down && Self().m_WasDown; }

    // The engine's side.
    void BeginFrame(Vector2 position, bool down);

private:
    Vector2 m_Position{0};
    bool m_Down = false;
    bool m_WasDown = false;
};

// Spreads a device's events over frames, so that a click or a flick shorter than a frame still arrives as a
// press, a move and a release.
class PointerQueue {
public:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Cancel();

    PointerState NextFrame();

private:
    enum class Change { Press, Move, Release };
    struct Entry {
        Change change;
        PointerState state;
    };

    void Push(Change change, PointerState state);

    std::deque<Entry> m_Pending;
    PointerState m_Latest;
};

}  // namespace strandix
