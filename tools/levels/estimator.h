// How many moves a position needs at the very least: the walking that would be left if dots could pass
// through each other, stacks lay open and rotating lines pointed everywhere at once. It never says too
// many, which lets the solver skip most positions and still find the shortest win.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "levels/graph.h"
#include "levels/position.h"

namespace strandix::authoring {

class Estimator {
public:
    // This many, or more, means that the position cannot be won.
    static constexpr int kHopeless = 250;

    // Keeps a reference to the graph.
    explicit Estimator(const Graph& graph);

    int MovesNeeded(const Position& position);

private:
    // The board as one colour sees it. A place is a node, or NodeCount() more for a dot frozen there.
    struct Terrain {
        std::vector<std::vector<int>> neighbours;
        // From a place to a node.
        std::vector<std::vector<int>> distance;
        // The cost of a match by the places of its three dots, worked out when first asked for.
        std::vector<std::uint8_t> matchCosts;
    };

    Terrain Survey(int color) const;
    int MatchCost(int color, int a, int b, int c);
    int CostAround(const Terrain& terrain, int centre, int left, int right) const;

    const Graph& m_Graph;
    // Colours that share a dot travel together; each such family goes by one of its colours.
    std::array<int, kColorCount> m_Family;
    // Whether both side dots of a match could ever stand on one node.
    bool m_SidesMayShare = false;
    std::array<Terrain, kColorCount> m_Terrains;
};

}  // namespace strandix::authoring
