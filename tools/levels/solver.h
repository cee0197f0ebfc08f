// Finds the shortest way to clear a map, for a player who lets the board settle after each move, never
// picks between dots that share a node, and leaves nothing to a portal's luck.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "levels/estimator.h"
#include "levels/graph.h"
#include "levels/rules.h"

namespace strandix::authoring {

enum class Verdict { Win, NoWin, GaveUp };

struct Solution {
    Verdict verdict = Verdict::NoWin;
    std::vector<Move> moves;
    // The search was exhaustive: no win is shorter.
    bool shortest = false;
};

struct SearchLimits {
    // The default takes a few seconds and about 200 MB.
    std::size_t positions = 1'000'000;
    // Longer wins count as none.
    int moves = Estimator::kHopeless - 1;
};

// Gives up when the limit on positions is reached before the shortest win is found.
Solution FindShortestWin(const Graph& graph, SearchLimits limits = {});

// The shortest win, or where that is out of reach, any win that a hastier search can find.
Solution Solve(const Graph& graph, SearchLimits limits = {});

// Whether a few careless moves can fill the board.
bool CanRunOutOfMoves(const Graph& graph);

// As [[4,7],[2,3]].
std::string ToJson(const std::vector<Move>& moves);

}  // namespace strandix::authoring
