// Times every frame from a fresh launch on: the build of a level, its solution and the
// win sequence; then in the next level the settings, the collection, a time-out and the advertisement that
// buys time.
#pragma once

namespace strandix {

// Times are in milliseconds.
struct FrameFigures {
    // These three over the solution and the win sequence.
    double median = 0;
    double percentile99 = 0;
    double drawCalls = 0;

    double worst = 0;
    double rasterisedLate = 0;
    // In some seconds of looking at the board, and some of looking at the win screen.
    double allocationsAtRest = 0;
};

FrameFigures TimeFrames(int level);

}  // namespace strandix
