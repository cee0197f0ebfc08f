// Starts the real game and a bare window in turn, each as a process of its own, and compares them.
// The windows are off screen unless SDL_VIDEODRIVER says otherwise.
#pragma once

#include <filesystem>
#include <string_view>

namespace strandix {

// Times are in milliseconds from the start of the process.
struct LaunchFigures {
    double bareFirstFrame = 0;
    double gameFirstFrame = 0;
    double levelUp = 0;
    double barePeakMegabytes = 0;
    // After a level and a win sequence that completes a sign.
    double gamePeakMegabytes = 0;
};

LaunchFigures CompareLaunches();

// The benchmark starts itself with this option and a data folder in order to be the game.
constexpr std::string_view kWindowOption = "--as-the-game";
// The game as `strandix` runs it. It writes a line at its first frame, one when the level is up, and after
// winning that one at the win screen.
int RunReportingGame(const std::filesystem::path& dataFolder);

}  // namespace strandix
