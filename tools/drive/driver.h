// The real game, with the real local services and store, without a window and on a virtual clock; and a
// player's hands to work it with. Everything here goes through the pointer.
#pragma once

#include <functional>
#include <string_view>

#include "app/options.h"
#include "drive/game_snapshot.h"
#include "game/scene/game_scene.h"
#include "platform/host/headless_host.h"

namespace strandix {

// What cannot be done, or does not come about in time, throws std::runtime_error.
class Driver {
public:
    // `standIns` gives the start time and any devices to replace. Its asset folders hide the game's.
    explicit Driver(const Options& options, HeadlessSettings standIns = {});

    HeadlessHost& Host() { return m_Host; }
    const GameScene& Game() const { return m_Game; }
    GameSnapshot State() const { return GameSnapshot::Of(m_Game); }

    // Runs frames until the condition holds.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float limit = 30);
    // Until that screen is up and no cover hides it.
    void WaitForScreen(std::string_view screen, float limit = 30);
    // Until a level is on the board and nothing moves on it, or the level has ended.
    void WaitForBoard();

    // Waits for a control to come within reach, and clicks it.
    void Tap(std::string_view button);
    // Drags from one node most of the way to another and lets go.
    void Drag(int fromNode, int toNode);
    // A drag, and the wait for the board after it.
    void Move(int fromNode, int toNode);

private:
    HeadlessHost m_Host;
    GameScene m_Game;
};

}  // namespace strandix
