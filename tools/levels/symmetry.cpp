/*
 * Finds the mirror image of each node and scores arrangements against it. The constructor tries
 * two flips about the mean of the node positions and keeps the first under which nodes and lines
 * map onto each other. The two counts then read any level through those twins, so its nodes must
 * be in the drawing's order and its lines must join the same nodes.
 */
#include "levels/symmetry.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/math.h"
#include "puzzle/levels/strandix_constants.h"

namespace strandix::authoring {
namespace {

constexpr Vector2 kLeftToRight{-1, 1};
constexpr Vector2 kThroughTheMiddle{-1, -1};

int PlaceOf(const LevelData& level, int nodeIndex) {
    // The node must belong to this very `level`, as its place is the distance from the start of
    // the list.
    return static_cast<int>(level.FindNode(nodeIndex) - level.nodes.data());
}

// The line between the twins of this line's ends, or null.
const LineData* TwinLine(const LevelData& level, const std::vector<int>& twins, const LineData& line) {
    const auto twinOf = [&](int index) { return level.nodes[twins[PlaceOf(level, index)]].nodeIndex; };
    // Sorting the ends makes a line from 7 to 4 equal to one from 4 to 7.
    const auto ends = std::minmax({twinOf(line.nodeIndex1), twinOf(line.nodeIndex2)});
    const auto found = std::ranges::find_if(level.lines, [&](const LineData& other) {
        return std::minmax({other.nodeIndex1, other.nodeIndex2}) == ends;
    });
    return found == level.lines.end() ? nullptr : &*found;
}

// Nothing unless the flip lays every node on a node and every line on a line.
std::optional<std::vector<int>> TwinsUnder(const LevelData& level, Vector2 flip) {
    Vector2 middle(0);
    for (const NodeData& node : level.nodes) middle += Vector2(node.position) / float(level.nodes.size());

    std::vector<int> twins;
    for (const NodeData& node : level.nodes) {
        // With the middle at x = 5, a node at x = 2 has its image at 5 + (2 - 5) * -1 = 8.
        const Vector2 image = middle + (Vector2(node.position) - middle) * flip;
        const auto twin = std::ranges::find_if(level.nodes, [image](const NodeData& other) {
            return Distance2D(other.position, image) < StrandixConstants::DistanceEpsilon;
        });
        if (twin == level.nodes.end()) return std::nullopt;
        twins.push_back(PlaceOf(level, twin->nodeIndex));
    }
    for (const LineData& line : level.lines) {
        if (!TwinLine(level, twins, line)) return std::nullopt;
    }
    return twins;
}

}  // namespace

Symmetry::Symmetry(const LevelData& drawing) {
    for (const Vector2 flip : {kLeftToRight, kThroughTheMiddle}) {
        if (const auto twins = TwinsUnder(drawing, flip)) {
            m_Twins = *twins;
            return;
        }
    }
    // Without a symmetry each node faces itself, so both counts come to 0.
    for (const NodeData& node : drawing.nodes) m_Twins.push_back(PlaceOf(drawing, node.nodeIndex));
}

int Symmetry::LopsidedGaps(const LevelData& level) const {
    int count = 0;
    for (std::size_t node = 0; node < m_Twins.size(); ++node) {
        // Counted from the empty side only, so that a pair adds 1 and not 2.
        count += level.nodes[node].colors.empty() && !level.nodes[m_Twins[node]].colors.empty();
    }
    return count;
}

int Symmetry::LopsidedColors(const LevelData& level) const {
    using Colors = std::vector<DotColor>;
    // For each colouring, how often it faces each other one. Lines share the table with dots, so a
    // line's colour is held to the same partner as a dot of that colour.
    std::map<Colors, std::map<Colors, int>> facing;
    for (std::size_t node = 0; node < m_Twins.size(); ++node) {
        const Colors& own = level.nodes[node].colors;
        if (!own.empty()) ++facing[own][level.nodes[m_Twins[node]].colors];
    }
    for (const LineData& line : level.lines) {
        // The twin exists because the constructor accepts a flip only if every line has one.
        if (line.color != DotColor::None) ++facing[{line.color}][{TwinLine(level, m_Twins, line)->color}];
    }

    int count = 0;
    for (const auto& [colors, opposites] : facing) {
        int commonest = 0;
        for (const auto& [opposite, times] : opposites) {
            count += times;
            commonest = std::max(commonest, times);
        }
        // The commonest partner sets the pattern and the rest break it: a colour that faces 5 four
        // times and 3 once adds 1.
        count -= commonest;
    }
    return count;
}

}  // namespace strandix::authoring
