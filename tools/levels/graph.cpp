/*
 * Turns a level's node and line records into tables indexed by a node's place in the list, not by
 * the level's own numbering. The constructor first refuses maps over the fixed limits, then
 * records the node indices, then adds nodes, and lines last, because portals and lines both
 * translate indices through NodeOf(). Lines are unrolled over the whole rotation period, so a
 * look-up by phase and node needs no knowledge of which lines turn.
 */
#include "levels/graph.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace strandix::authoring {
namespace {

constexpr int kMaxPeriod = std::numeric_limits<decltype(Position::phase)>::max();

void RequireAtMost(std::size_t count, std::size_t limit, std::string_view what) {
    if (count > limit) throw std::runtime_error(fmt::format("the solver takes at most {} {}", limit, what));
}

void RequireFit(const LevelData& level) {
    std::size_t dots = 0;
    std::size_t stacks = 0;
    for (const NodeData& node : level.nodes) {
        RequireAtMost(node.colors.size(), 2, "colours a dot");
        // Counts colours, not dots: a node with two colours and three stacked ones adds 5.
        dots += node.colors.size() + node.stackColors.size();
        stacks += !node.stackColors.empty();
    }
    RequireAtMost(level.nodes.size(), kMaxNodes, "nodes");
    RequireAtMost(dots, kMaxDots, "dots");
    RequireAtMost(stacks, kMaxStacks, "stacks");
}

// A rotating line with targets {5, 7, 9} ends at 7 in phases 1 and 4, since 4 % 3 = 1. A fixed
// line ignores the phase.
int FreeEnd(const LineData& line, int phase) {
    return line.IsRotating() ? line.connections[phase % line.connections.size()] : line.nodeIndex2;
}

}  // namespace

Graph::Graph(const LevelData& level) {
    RequireFit(level);
    // The list must be complete before the first AddNode(), because a portal may lead to a node
    // that comes later.
    for (const NodeData& record : level.nodes) m_Indices.push_back(record.nodeIndex);
    for (const NodeData& record : level.nodes) AddNode(record);
    AddLines(level.lines);
}

int Graph::NodeOf(int nodeIndex) const {
    return static_cast<int>(std::ranges::find(m_Indices, nodeIndex) - m_Indices.begin());
}

void Graph::AddNode(const NodeData& record) {
    const int node = NodeOf(record.nodeIndex);
    if (!record.colors.empty()) {
        Piece dot = Piece::Of(static_cast<int>(record.colors[0]), node);
        if (record.colors.size() > 1) dot.second = static_cast<int>(record.colors[1]);
        dot.frozen = record.nodeType == NodeType::Freeze;
        m_Start.Add(dot);
    }
    if (!record.stackColors.empty()) m_Stacks.push_back({node, record.stackColors});
    if (record.nodeType == NodeType::Portal) {
        Portal& portal = m_Portals.emplace_back(Portal{node});
        for (const int exit : record.connections) portal.exits.push_back(NodeOf(exit));
    }
}

void Graph::AddLines(const std::vector<LineData>& records) {
    for (const LineData& line : records) {
        // Lines with 2 and 3 targets repeat together after 6 moves. Checking the limit after each
        // line means that the next lcm starts from a value within it.
        if (line.IsRotating()) m_Period = std::lcm(m_Period, static_cast<int>(line.connections.size()));
        RequireAtMost(m_Period, kMaxPeriod, "moves to a full turn of the rotating lines");
    }
    // Sized once the period is final, since Slot() lays the nodes out phase by phase: with 10
    // nodes, node 3 in phase 2 is slot 23.
    m_Links.resize(m_Period * NodeCount());
    m_Neighbours.resize(m_Links.size());

    // As on the board, a fixed record is passed over when a line already built joins its two ends.
    std::set<std::pair<int, int>> built;
    for (const LineData& line : records) {
        if (!line.IsRotating() && built.contains(std::minmax(line.nodeIndex1, line.nodeIndex2))) continue;
        built.insert(std::minmax({line.nodeIndex1, FreeEnd(line, 0)}));

        for (int phase = 0; phase < m_Period; ++phase) {
            const int a = NodeOf(line.nodeIndex1);
            const int b = NodeOf(FreeEnd(line, phase));
            // A rotating line may point at its own node in some phase, and then joins nothing.
            if (a == b) continue;
            Join(phase, a, b, static_cast<int>(line.color));
            Join(phase, b, a, static_cast<int>(line.color));
        }
    }
}

// Adds one direction only, so AddLines() calls it twice. A line of colour 0 sets the neighbour bit
// for every colour from 1 up, a line of colour 2 just for colour 2.
void Graph::Join(int phase, int from, int to, int color) {
    m_Links[Slot(phase, from)].push_back({to, color});
    for (int traveller = 1; traveller < kColorCount; ++traveller) {
        if (color == 0 || color == traveller) m_Neighbours[Slot(phase, from)][traveller] |= Bit(to);
    }
}

}  // namespace strandix::authoring
