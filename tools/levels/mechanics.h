// The six ideas that the course adds to the plain move, and the test of whether a map really needs one.
#pragma once

#include <array>
#include <string_view>

#include "levels/solver.h"
#include "puzzle/levels/level_data.h"

namespace strandix::authoring {

struct Mechanic {
    std::string_view name;
    // The map that teaches it.
    int lesson;
    // Takes it out of a map.
    void (*remove)(LevelData&);

    bool IsIn(const LevelData& level) const;
    // Whether the map, whose shortest win takes `moves`, has a shorter, a longer or no win without it.
    bool Matters(const LevelData& level, int moves, SearchLimits limits = {}) const;
};

extern const std::array<Mechanic, 6> kMechanics;

}  // namespace strandix::authoring
