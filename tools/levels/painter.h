// Turns a drawing into a puzzle. The author draws the nodes and lines, says which are frozen, stacked,
// coloured, rotating or portals, and supplies the dots in any order. The painter shuffles the dots and the
// colours of the coloured lines in search of an arrangement that looks composed and takes thought.
#pragma once

#include <functional>
#include <optional>

#include "puzzle/levels/level_data.h"

namespace strandix::authoring {

struct Brief {
    // How long the shortest win should be.
    int moves = 8;
    // The same seed paints the same map.
    unsigned seed = 1;
    int tries = 2000;
    // Nodes that are empty in the drawing stay empty.
    bool keepGaps = false;
};

struct Painting {
    LevelData level;
    int moves = 0;
    // Moves beyond the bare walking distance: stepping aside, going round, waiting for a line.
    int detours = 0;
    float score = 0;
};

// The best arrangement tried, with its time set; nothing if none could be won. `onProgress` hears of each
// improvement and the try that found it.
std::optional<Painting> Paint(const LevelData& drawing, const Brief& brief,
                              const std::function<void(int, const Painting&)>& onProgress);

}  // namespace strandix::authoring
