/*
 * Launches the bare window and then the game as child processes, and reads their times off the
 * lines they print. One launch plays to the win and supplies the peaks of memory, and nine shorter
 * ones supply the median times.
 */
#include "bench/launch.h"

#include <cstdlib>
#include <vector>

#include "bench/child_process.h"
#include "bench/gauges.h"
#include "bench/saved_game.h"

namespace strandix {
namespace {

constexpr int kLaunches = 9;
constexpr int kLevel = 60;

LaunchFigures LaunchBoth(bool playToTheWin) {
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    LaunchFigures figures;
    {
        // The block ends the bare program before the game starts, so that the two do not compete.
        // After its last line it waits for input, so its memory can still be read.
        ChildProcess bare({self.parent_path() / "strandix-bench-bare"});
        figures.bareFirstFrame = bare.AwaitLine("frame");
        bare.AwaitLine("done");
        figures.barePeakMegabytes = bare.PeakMegabytes();
    }

    // Each launch gets a fresh folder, which outlives the game because it is declared first.
    const SavedGame saved(kLevel);
    ChildProcess game({self, std::string(kWindowOption), saved.Folder()});
    figures.gameFirstFrame = game.AwaitLine("frame");
    figures.levelUp = game.AwaitLine("level");
    if (playToTheWin) game.AwaitLine("won");
    figures.gamePeakMegabytes = game.PeakMegabytes();
    return figures;
}

}  // namespace

LaunchFigures CompareLaunches() {
    // The child processes inherit these, and a value that the caller has set is kept.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);

    // This one also brings the libraries into the disk cache, so its times do not count.
    LaunchFigures figures = LaunchBoth(/*playToTheWin=*/true);
    std::vector<LaunchFigures> launches;
    for (int i = 0; i < kLaunches; ++i) launches.push_back(LaunchBoth(/*playToTheWin=*/false));

    // Only the times are replaced by medians, each the fifth of nine in rising order; the peaks
    // stay those of the first launch.
    for (const auto time :
         {&LaunchFigures::bareFirstFrame, &LaunchFigures::gameFirstFrame, &LaunchFigures::levelUp})
        figures.*time = Median(launches, time);
    return figures;
}

}  // namespace strandix
