/*
 * Works out where a move leads. Play shifts the dot, draws from the stacks it uncovers and turns
 * the phase, then hands over to Teleport, which tries portal exits and passes each resulting board
 * to Settle. Settle repeats one kind of step at a time, looking for matches afresh after each,
 * until none is left. Dots are referred to by their place in the position's list, so a DotList
 * holds good only until dots are removed. The order in which dots are added back is part of the
 * result, since it decides later matches.
 */
#include "levels/rules.h"

#include <algorithm>
#include <bit>

namespace strandix::authoring {
namespace {

// Dots by their place in the position's list: each once, in the order they were added.
class DotList {
public:
    void Add(int dot) {
        // Dropping repeats also keeps m_Order within its kMaxDots entries.
        if (Contains(dot)) return;
        m_Members |= Bit(dot);
        m_Order[m_Size++] = dot;
    }
    bool Contains(int dot) const { return m_Members & Bit(dot); }
    Bits Members() const { return m_Members; }
    int Size() const { return m_Size; }
    const std::uint8_t* begin() const { return m_Order.data(); }
    const std::uint8_t* end() const { return begin() + m_Size; }

private:
    std::array<std::uint8_t, kMaxDots> m_Order{};
    int m_Size = 0;
    Bits m_Members = 0;
};

struct Matches {
    DotList mergeThenSplit;
    DotList split;
    DotList merge;
};

bool Several(Bits bits) {
    // Clearing the lowest set bit leaves something only if there were two: 0110 & 0101 gives 0100,
    // but 0100 & 0011 gives 0.
    return bits & (bits - 1);
}

// The dots that carry `color` next to `centre`, over the lines that `centre` may travel.
DotList SideDots(const Graph& graph, const Position& position, Piece centre, int color) {
    DotList sides;
    Bits neighbours = 0;
    for (const Graph::Link link : graph.Links(position.phase, centre.node)) {
        if (!link.Admits(centre)) continue;
        neighbours |= Bit(link.node);
        for (int i = 0; i < position.dotCount; ++i) {
            if (position.dots[i].node == link.node && position.dots[i].Carries(color)) sides.Add(i);
        }
    }
    // The two reachable nodes need not both hold a carrier: two carriers sharing one of them are
    // enough.
    return Several(neighbours) && sides.Size() >= 2 ? sides : DotList();
}

// Most moves match nothing, and this tells so at a glance.
bool MayMatch(const Graph& graph, const Position& position) {
    std::array<Bits, kColorCount> carriers{};
    for (const Piece dot : position.Dots()) {
        // A bit cannot count two dots of one colour on one node, so the answer is a cautious yes.
        // A yes may be wrong and FindMatches has the last word, but a no ends the settling.
        if (carriers[dot.first] & Bit(dot.node)) return true;
        carriers[dot.first] |= Bit(dot.node);
        if (!dot.HasTwoColors()) continue;
        if (carriers[dot.second] & Bit(dot.node)) return true;
        carriers[dot.second] |= Bit(dot.node);
    }
    for (const Piece dot : position.Dots()) {
        for (const int color : dot.Colors()) {
            if (Several(graph.Neighbours(position.phase, dot.node, color) & carriers[color])) return true;
        }
    }
    return false;
}

// Sorts every match by the step it calls for. A dot can land in more than one list, and Settle
// acts on the first list that isn't empty.
Matches FindMatches(const Graph& graph, const Position& position) {
    Matches matches;
    for (int i = 0; i < position.dotCount; ++i) {
        const Piece centre = position.dots[i];
        for (const int color : centre.Colors()) {
            if (color == 0) continue;
            // Each colour is tried as if the centre were a plain dot of that colour.
            const DotList sides = SideDots(graph, position, Piece::Of(color, centre.node), color);
            if (sides.Size() == 0) continue;

            (centre.HasTwoColors() ? matches.mergeThenSplit : matches.merge).Add(i);
            for (const int side : sides) {
                if (position.dots[side].HasTwoColors()) matches.split.Add(side);
            }
        }
    }
    return matches;
}

void Refill(const Graph& graph, Position& position, int node) {
    for (std::size_t i = 0; i < graph.Stacks().size(); ++i) {
        const Graph::Stack& stack = graph.Stacks()[i];
        // A used-up stack is passed over; otherwise the read below would run past its end.
        if (stack.node != node || position.drawn[i] == stack.colors.size()) continue;
        const DotColor color = stack.colors[position.drawn[i]++];
        // An entry of None is spent all the same: a stack of colour 3, None, colour 5 adds no dot
        // on its second draw.
        if (color != DotColor::None) position.Add(Piece::Of(static_cast<int>(color), node));
    }
}

// Looks at the board as it is now, so once a call has put a dot on the node, further calls for
// that node draw nothing.
void RefillIfFree(const Graph& graph, Position& position, int node) {
    if (!(position.OccupiedNodes() & Bit(node))) Refill(graph, position, node);
}

// A dot of its own for each colour of `dot`.
void AddColorsOf(Piece dot, Position& position) {
    for (const int color : dot.Colors()) {
        // Goes to the end of the list, and unfrozen even if `dot` was frozen.
        if (color != 0) position.Add(Piece::Of(color, dot.node));
    }
}

// Both lists hold places from before the removal closed the gaps, so look them up in `dots` here
// and not in the position.
struct Collected {
    DotList centres;
    DotList sides;
    // The dots as they were taken out; a centre keeps only the colours that it did not match.
    std::array<Piece, kMaxDots> dots;
};

// Takes the matches in list order, which matters where they overlap. With five dots of one colour
// in a row, A to E, and B listed first, B takes A and C, C is skipped as a side, and D takes C and
// E: all five go. With C listed first, it takes B and D, and A and E stay.
Collected Collect(const Graph& graph, Position& position, const DotList& candidates) {
    Collected collected;
    for (const int i : candidates) {
        if (collected.sides.Contains(i)) continue;

        const Piece centre = position.dots[i];
        std::array<int, 2> left = centre.Colors();
        // The colours match independently, so a centre may use up one or both.
        for (int& color : left) {
            if (color == 0) continue;
            const DotList sides = SideDots(graph, position, centre, color);
            if (sides.Size() == 0) continue;

            for (const int side : sides) collected.sides.Add(side);
            collected.centres.Add(i);
            color = 0;
        }
        // Written back before the next candidate is tried, so that a colour already matched here
        // no longer counts as a side for a later centre. A centre of colours 2 and 5 that matched
        // on 2 becomes 0 and 5.
        position.dots[i].first = left[0];
        position.dots[i].second = left[1];
    }
    collected.dots = position.dots;
    position.Remove(collected.centres.Members() | collected.sides.Members());
    return collected;
}

void Merge(const Graph& graph, Position& position, const DotList& centres) {
    const Collected taken = Collect(graph, position, centres);
    // Each side draws from its node's stacks unconditionally, whereas a centre's node draws only
    // if it is still empty.
    for (const int side : taken.sides) Refill(graph, position, taken.dots[side].node);
    for (const int centre : taken.centres) RefillIfFree(graph, position, taken.dots[centre].node);
}

void MergeThenSplit(const Graph& graph, Position& position, const DotList& centres) {
    const Collected taken = Collect(graph, position, centres);
    // The colours left over go back first, so that a centre which keeps one holds its node and no
    // stack there is drawn.
    for (const int centre : taken.centres) AddColorsOf(taken.dots[centre], position);
    for (const int side : taken.sides) RefillIfFree(graph, position, taken.dots[side].node);
    for (const int centre : taken.centres) RefillIfFree(graph, position, taken.dots[centre].node);
}

void Split(Position& position, const DotList& dots) {
    // Remove moves the remaining dots up, so the places in `dots` can be read only from this copy.
    const auto before = position.dots;
    position.Remove(dots.Members());
    for (const int dot : dots) AddColorsOf(before[dot], position);
}

Outcome Settle(const Graph& graph, const Position& position) {
    Outcome outcome{position};
    while (MayMatch(graph, outcome.position)) {
        const Matches matches = FindMatches(graph, outcome.position);
        if (matches.mergeThenSplit.Size() > 0) {
            MergeThenSplit(graph, outcome.position, matches.mergeThenSplit);
            ++outcome.mergeThenSplits;
        } else if (matches.split.Size() > 0) {
            Split(outcome.position, matches.split);
            ++outcome.splits;
        } else if (matches.merge.Size() > 0) {
            Merge(graph, outcome.position, matches.merge);
            ++outcome.merges;
        } else {
            // Reached when MayMatch said yes too readily, for instance over two equal dots on one
            // node; without it the loop would never end.
            break;
        }
    }
    return outcome;
}

// Lets each of `portals` send its dot, to every exit in turn, and settles the board.
std::optional<Outcome> Teleport(const Graph& graph, Position position, std::span<const Graph::Portal> portals,
                                Bits jumped) {
    for (; !portals.empty(); portals = portals.subspan(1)) {
        for (int i = 0; i < position.dotCount; ++i) {
            // Places stay valid through the recursion because nothing is removed before Settle.
            // The `jumped` bit stops a dot that lands on a later portal from being sent again.
            if (position.dots[i].node != portals.front().node || jumped & Bit(i)) continue;

            std::optional<Outcome> agreed;
            for (const int exit : portals.front().exits) {
                position.dots[i].node = exit;
                const auto outcome = Teleport(graph, position, portals.subspan(1), jumped | Bit(i));
                // Positions must agree byte for byte, order of dots included. Only they are
                // compared, so the step counts returned are those of the last exit.
                if (!outcome || (agreed && agreed->position != outcome->position)) return std::nullopt;
                agreed = outcome;
            }
            return agreed;
        }
    }
    return Settle(graph, position);
}

}  // namespace

std::vector<Move> LegalMoves(const Graph& graph, const Position& position) {
    Bits occupied = 0;
    Bits shared = 0;
    for (const Piece dot : position.Dots()) {
        shared |= occupied & Bit(dot.node);
        occupied |= Bit(dot.node);
    }

    std::vector<Move> moves;
    moves.reserve(kMaxDots);
    for (const Piece dot : position.Dots()) {
        if (dot.frozen || shared & Bit(dot.node)) continue;
        Bits targets = 0;
        for (const int color : dot.Colors()) targets |= graph.Neighbours(position.phase, dot.node, color);
        // Each round drops the lowest bit, so targets come out in ascending order of place.
        for (targets &= ~occupied; targets; targets &= targets - 1) {
            moves.push_back({graph.IndexOf(dot.node), graph.IndexOf(std::countr_zero(targets))});
        }
    }
    return moves;
}

// The move must come from LegalMoves: the dot found below is used without a check, and legality
// ensures that exactly one stands on `from`.
std::optional<Outcome> Play(const Graph& graph, const Position& position, Move move) {
    const int from = graph.NodeOf(move.from);
    Position next = position;
    std::ranges::find_if(next.dots, [from](Piece dot) { return dot.node == from; })->node =
        graph.NodeOf(move.to);
    Refill(graph, next, from);
    // Turned before portals and matches are looked at, so both use the lines as they lie after the
    // move. Wrapping lets boards that differ only by whole periods compare equal: with a period of
    // 3 it runs 0, 1, 2, 0.
    next.phase = (next.phase + 1) % graph.Period();
    return Teleport(graph, next, graph.Portals(), 0);
}

std::optional<Outcome> Replay(const Graph& graph, const Position& position, std::span<const Move> moves) {
    Outcome total{position};
    for (const Move move : moves) {
        // Checked against the board as it stands after the earlier moves, since Play takes
        // legality for granted.
        if (std::ranges::count(LegalMoves(graph, total.position), move) == 0) return std::nullopt;
        const std::optional<Outcome> step = Play(graph, total.position, move);
        if (!step) return std::nullopt;
        total = {step->position, total.merges + step->merges, total.splits + step->splits,
                 total.mergeThenSplits + step->mergeThenSplits};
    }
    return total;
}

bool HasMatch(const Graph& graph, const Position& position) {
    // MayMatch alone would not do, as its yes can be mistaken.
    return Settle(graph, position).position != position;
}

bool IsFull(const Graph& graph, const Position& position) {
    // Counts nodes and not dots, so dots that share a node count once.
    return std::popcount(position.OccupiedNodes()) == graph.NodeCount();
}

}  // namespace strandix::authoring
