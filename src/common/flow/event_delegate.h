// The events through which the board, the screens and the level flow signal each other.
#pragma once

#include <string_view>

#include "common/flow/dot_action.h"
#include "common/flow/game_state.h"
#include "engine/core/event.h"

namespace strandix {

struct EventDelegate {
    // The message is empty but for Lose, where it gives the reason.
    static inline Event<GameState, std::string_view> GameStateChanged;
    static inline Event<DotAction> OnDotAction;
    // The player wants the end-of-level sequence cut short.
    static inline Event<> RequestEndGameSkipped;
};

}  // namespace strandix
