// Measures the game's speed and memory, and prints each figure beside its target. It fails only when it
// cannot measure.
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "bench/course.h"
#include "bench/frames.h"
#include "bench/gauges.h"
#include "bench/launch.h"

namespace strandix {
namespace {

// The median of three is the middle one, so a single disturbed run does not decide a figure.
constexpr int kFrameRuns = 3;

// A target is the most that a figure may be.
void PrintRow(std::string_view measure, double figure, double target, std::string_view unit,
              std::string_view detail = "") {
    // Rounds to hundredths and then shows at most four significant digits: 12.3456 gives 12.35,
    // and 123.456 gives 123.5.
    const auto withUnit = [unit](double value) {
        return fmt::format("{:.4g}{}", std::round(value * 100) / 100, unit);
    };
    // The verdict goes by the unrounded figure, so 0.502 against a target of 0.5 prints as 0.5 and
    // is still missed.
    fmt::print("{:<46}{:>10}{:>10}  {:<8}{}\n", measure, withUnit(figure), withUnit(target),
               figure <= target ? "met" : "MISSED", detail);
}

// Each row takes its own median over the runs, so the rows need not all describe the same run.
void PrintFrames(const CourseFigures& course) {
    std::vector<FrameFigures> runs;
    for (int i = 0; i < kFrameRuns; ++i) runs.push_back(TimeFrames(course.busiestLevel));

    PrintRow("update and draw list, 99th percentile", Median(runs, &FrameFigures::percentile99), 0.5, " ms",
             fmt::format("map {} and its win; median {:.2f} ms", course.busiestMap,
                         Median(runs, &FrameFigures::median)));
    PrintRow("worst frame in a level, its build included", Median(runs, &FrameFigures::worst), 8, " ms");
    PrintRow("pictures and glyphs rasterised in mid-play", Median(runs, &FrameFigures::rasterisedLate), 0,
             "");
    // With a target of zero, this is met when at least two of the three runs made no allocation at
    // rest.
    PrintRow("heap allocations in frames at rest", Median(runs, &FrameFigures::allocationsAtRest), 0, "");
    PrintRow("draw calls on the busiest map", Median(runs, &FrameFigures::drawCalls), 30, "");
}

void PrintLaunch(const LaunchFigures& launch) {
    PrintRow("launch to first frame, against a bare window", launch.gameFirstFrame / launch.bareFirstFrame,
             1.5, " x",
             fmt::format("{:.0f} ms against {:.0f} ms", launch.gameFirstFrame, launch.bareFirstFrame));
    // The difference of two medians, brought from milliseconds to seconds: 400 and 1300 give 0.9.
    PrintRow("first frame to level", (launch.levelUp - launch.gameFirstFrame) / 1000, 1, " s");
    // Both peaks come from the launch that played to the win, and neither is a median.
    PrintRow("peak memory, over a bare window", launch.gamePeakMegabytes - launch.barePeakMegabytes, 50,
             " MB",
             fmt::format("{:.0f} MB against {:.0f} MB", launch.gamePeakMegabytes, launch.barePeakMegabytes));
}

void PrintGrowth(const CourseFigures& course) {
    // Flat, but for the database's cache and the allocator's own doings.
    constexpr double kFlatMegabytes = 0.5;
    const auto& warm = course.warm;
    const auto& last = course.last;
    const auto levels = fmt::format("levels {} to {}", CourseFigures::kWarmLevel, CourseFigures::kLastLevel);
    // A count that has shrunk gives a negative growth, which also meets the target.
    PrintRow("growth of scene objects, " + levels, last.objects - warm.objects, 0, "",
             fmt::format("{} to {}", warm.objects, last.objects));
    PrintRow("growth of the heap, " + levels, last.heapMegabytes - warm.heapMegabytes, kFlatMegabytes, " MB",
             fmt::format("{:.2f} MB to {:.2f} MB", warm.heapMegabytes, last.heapMegabytes));
}

}  // namespace
}  // namespace strandix

int main(int argc, char** argv) {
    using namespace strandix;
    try {
        // Comes before anything is printed, because the parent process takes the first line on
        // standard output for the game's first report. The comparison is with a string_view, so it
        // compares the text and not the pointers.
        if (argc == 3 && argv[1] == kWindowOption) return RunReportingGame(argv[2]);

        fmt::print("{:<46}{:>10}{:>10}\n", "measure, at 540x960", "figure", "at most");
        // The course has to come first, since it finds the level that the frames are timed on. Its
        // growth is printed last.
        const CourseFigures course = PlayCourse();
        PrintFrames(course);
        PrintLaunch(CompareLaunches());
        PrintGrowth(course);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "cannot measure: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
