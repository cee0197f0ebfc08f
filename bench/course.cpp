/*
 * Plays the levels from 1 to the last in one game, each by its known solution, and samples the
 * load at the win screens. Two stretches of levels are weighed apart, so that a caller can compare
 * early play with late. On the way it finds the level whose board takes the most vertices.
 */
#include "bench/course.h"

#include <algorithm>

#include "bench/gauges.h"
#include "bench/headless_play.h"
#include "bench/saved_game.h"
#include "engine/scene/scene.h"

namespace strandix {
namespace {

// With a stretch of 50, the last level 110 takes in levels 61 to 110, and 560 takes in 511 to 560.
bool IsInStretch(int lastLevel, int level) {
    return level <= lastLevel && level > lastLevel - CourseFigures::kStretch;
}

// Each maximum is kept on its own, so the two may come from different levels.
void Weigh(CourseFigures::Load& most) {
    most = {std::max(most.objects, Scene::ObjectCount()), std::max(most.heapMegabytes, HeapMegabytes())};
}

}  // namespace

CourseFigures PlayCourse() {
    // Declared before the game, so that the folder is removed only after the game is gone.
    const SavedGame saved(1);
    CountingGraphics graphics;
    Driver game({.dataFolder = saved.Folder()}, {.graphics = &graphics});
    // Two frames a level are enough to bring all its art into the atlas.
    const auto draw = [&] { graphics.Draw(game.Host().GetEngine().BuildDrawList()); };

    CourseFigures figures;
    int mostVertices = 0;
    for (int level = 1; level <= CourseFigures::kLastLevel; ++level) {
        game.WaitForBoard();
        draw();
        // Strictly more, so that of several levels with equal counts the first is kept.
        if (graphics.vertices > mostVertices) {
            mostVertices = graphics.vertices;
            figures.busiestLevel = level;
            figures.busiestMap = game.State().map;
        }

        Solve(game);
        game.WaitForScreen("UIWinLevel");
        draw();
        if (IsInStretch(CourseFigures::kWarmLevel, level)) Weigh(figures.warm);
        if (IsInStretch(CourseFigures::kLastLevel, level)) Weigh(figures.last);
        game.Tap("OnButtonNextClicked");
    }
    return figures;
}

}  // namespace strandix
