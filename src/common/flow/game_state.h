// The states that a level passes through. They travel through EventDelegate::GameStateChanged.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace strandix {

enum class GameState {
    Init = 0,
    InitPlay = 1,
    Play = 2,
    Pause = 3,
    Resume = 4,
    Replay = 5,
    Continue = 6,
    Win = 7,
    Lose = 8,
};

// The enumerator's name; empty for a number that is no state.
constexpr std::string_view NameOf(GameState state) {
    constexpr std::array<std::string_view, 9> kNames{"Init",   "InitPlay", "Play", "Pause", "Resume",
                                                     "Replay", "Continue", "Win",  "Lose"};
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace strandix
