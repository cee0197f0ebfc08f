// What the level flow knows of the attempt in progress, for its analytics records.
#pragma once

#include <cstdint>
#include <string>

namespace strandix {

enum class GameResult { Unknown = 0, Win = 1, Lose = 2 };

struct GameplayAnalyticData {
    void Reset() {
        gameResult = GameResult::Unknown;
        levelIndex = retryCount = continueCount = 0;
        sessionStartTime = levelStartTime = 0;
    }

    // The progression level that the last Init opened.
    int levelIndex = 0;
    // Replays since the last win.
    int retryCount = 0;
    int continueCount = 0;
    // In Unix seconds.
    std::int64_t sessionStartTime = 0;
    std::int64_t levelStartTime = 0;
    float duration = 0;
    // Seconds gone on the countdown at the last win or loss.
    float playedTime = 0;
    std::string gameMode = "main_normal";
    // The level's minutes once it is built; the countdown's total in seconds after a win or a loss.
    float gameTime = 0;
    GameResult gameResult = GameResult::Unknown;
};

}  // namespace strandix
