// A map as its author wrote it: numbered nodes, the lines between them and the dots that start on them.
// The board copies what it needs, so play never changes these records.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "puzzle/levels/piece_kinds.h"

namespace strandix {

struct NodeData {
    int nodeIndex = 0;
    // Relative to the board, before its scale.
    Vector3 position{0};
    // The colours of the dot that starts here; empty for no dot.
    std::vector<DotColor> colors;
    NodeType nodeType = NodeType::None;
    // For a portal: the portals that it may send a dot to.
    std::vector<int> connections;
    // Where the stack counter sits, relative to the node.
    Vector2 stackPosition{0};
    // The dots that come out one by one, first entry first, whenever the node is left empty.
    std::vector<DotColor> stackColors;

    bool operator==(const NodeData&) const = default;
};

// A record whose two ends are equal is a rotating line, and that node its pivot.
struct LineData {
    int nodeIndex1 = 0;
    int nodeIndex2 = 0;
    // None lets every dot pass; a colour only the dots that carry it.
    DotColor color = DotColor::None;
    // For a rotating line: the nodes that its free end visits in turn.
    std::vector<int> connections;

    bool IsRotating() const { return nodeIndex1 == nodeIndex2; }
    bool operator==(const LineData&) const = default;
};

struct LevelData {
    int level = 0;
    // The countdown, in minutes.
    float time = 0;
    float boardScale = 1;
    std::vector<NodeData> nodes;
    std::vector<LineData> lines;

    // The first record with that index, or null.
    const NodeData* FindNode(int index) const;
    // Always null: which nodes a line joins changes during play, so only the board can tell.
    const LineData* FindLine(int nodeIndex1, int nodeIndex2) const;

    bool operator==(const LevelData&) const = default;
};

// Where the packaged file of a map lies among the assets: "Levels/Level_7.json" for map 7.
std::string LevelFilePath(int map);

}  // namespace strandix
