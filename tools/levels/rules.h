// The board's rules without its scene and its timing: what a move leads to once everything has settled.
// They must agree with the real board to the letter, down to the order of its list of dots.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "levels/graph.h"
#include "levels/position.h"

namespace strandix::authoring {

// From one node to another, by the level's node indices.
struct Move {
    int from = 0;
    int to = 0;

    bool operator==(const Move&) const = default;
};

// A settled position, and how many steps of each kind led to it.
struct Outcome {
    Position position;
    int merges = 0;
    int splits = 0;
    int mergeThenSplits = 0;
};

// Dots that share a node are left where they are: a player cannot choose between them.
std::vector<Move> LegalMoves(const Graph& graph, const Position& position);

// Makes a legal move. Nothing when the outcome depends on what a portal picks.
std::optional<Outcome> Play(const Graph& graph, const Position& position, Move move);

// Makes the moves in turn. Nothing when one of them is illegal or depends on what a portal picks.
std::optional<Outcome> Replay(const Graph& graph, const Position& position, std::span<const Move> moves);

bool HasMatch(const Graph& graph, const Position& position);

// No node is free: the level is lost.
bool IsFull(const Graph& graph, const Position& position);

}  // namespace strandix::authoring
