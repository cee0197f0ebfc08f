// Pairs each node of a drawing with its twin, left to right or else through the middle, and measures how
// well an arrangement of dots keeps to that symmetry.
#pragma once

#include <vector>

#include "puzzle/levels/level_data.h"

namespace strandix::authoring {

class Symmetry {
public:
    explicit Symmetry(const LevelData& drawing);

    // By place in the level's list. A node without a twin is its own.
    int Twin(int node) const { return m_Twins[node]; }

    // Pairs of twins of which only one holds a dot.
    int LopsidedGaps(const LevelData& level) const;
    // Dots and coloured lines that break the pattern in which each colour always faces the same other one.
    int LopsidedColors(const LevelData& level) const;

private:
    std::vector<int> m_Twins;
};

}  // namespace strandix::authoring
