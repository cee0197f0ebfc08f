/*
 * Looks nodes up by a linear scan and builds level file paths.
 */
#include "puzzle/levels/level_data.h"

#include <algorithm>

#include <fmt/format.h>

namespace strandix {

const NodeData* LevelData::FindNode(int index) const {
    const auto found = std::ranges::find(nodes, index, &NodeData::nodeIndex);
    // Points into `nodes`, so it lasts only until that vector changes.
    return found == nodes.end() ? nullptr : &*found;
}

const LineData* LevelData::FindLine(int, int) const {
    return nullptr;
}

std::string LevelFilePath(int map) {
    return fmt::format("Levels/Level_{}.json", map);
}

}  // namespace strandix
