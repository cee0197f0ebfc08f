// The fixture of the whole-game tests: the real game on a data folder of its own, played by pointer.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace strandix {

// The moves that win a packaged map, each from one node to another.
std::vector<std::pair<int, int>> SolutionOf(int map);

class WholeGame : public testing::Test {
protected:
    // Starts the game, after quitting the one that is running.
    void Launch();
    // As a player who has got this far, with the board ready to be played.
    void LaunchAtLevel(int level);

    GameSnapshot State() const { return game->State(); }
    // Makes the moves that win the map on the board.
    void Solve();

    // The parameters of each such event in analytics.jsonl, oldest first.
    std::vector<Json> Records(std::string_view event) const;

    LogRecorder log;
    RecordingAudio audio;
    RecordingHaptics haptics;
    FakeSystem system;
    TempFolder data;
    // Files written here hide the packaged ones.
    TempFolder assets;
    Options options{.dataFolder = data.Path()};
    std::optional<Driver> game;
};

}  // namespace strandix
