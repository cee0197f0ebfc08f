/*
 * Searches the tree of settled positions for a way to clear the board. Reach records the quickest
 * known way to a position and queues a lead; Run takes the most promising lead, and Expand plays
 * its legal moves back into Reach. Solve tries the exact search first and a greedy one if that
 * gives up. CanRunOutOfMoves is a separate, capped breadth-first walk that uses no estimate.
 */
#include "levels/solver.h"

#include <algorithm>
#include <deque>
#include <memory_resource>
#include <queue>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

namespace strandix::authoring {
namespace {

constexpr int kHastyGreed = 4;
constexpr std::size_t kCarelessPositions = 2000;

// A* over settled positions. A greed above 1 trusts the estimate more than it deserves: quicker, but the
// win that it finds may be a long one.
class Search {
public:
    Search(const Graph& graph, SearchLimits limits, int greed)
        : m_Graph(graph), m_Estimator(graph), m_Limits(limits), m_Greed(greed) {}

    Solution Run() {
        Reach(m_Graph.Start(), {});
        while (!m_Open.empty()) {
            const Lead lead = m_Open.top();
            m_Open.pop();
            // Reach has since found a quicker way here and queued a lead of its own.
            if (lead.moves != lead.entry->second.moves) continue;

            // The board looks for a win only after a move, so an empty map has none.
            if (lead.entry->first.IsCleared() && lead.moves > 0) {
                // With a greed of 1 the first win taken from the queue is the shortest, provided
                // the estimate never exceeds the moves really needed.
                return {Verdict::Win, MovesTo(*lead.entry), m_Greed == 1 && !m_SkippedGamble};
            }
            if (m_Visits.size() >= m_Limits.positions) return {Verdict::GaveUp};
            Expand(*lead.entry);
        }
        // A skipped gamble might have led to a win, so an empty queue then proves nothing.
        return {m_SkippedGamble ? Verdict::GaveUp : Verdict::NoWin};
    }

private:
    struct Visit;
    using Entry = std::pair<const Position, Visit>;

    // The quickest way to a position found so far.
    struct Visit {
        // Null for the start. Pointers to entries survive the map's growth, because unordered_map
        // never moves its elements.
        const Entry* previous = nullptr;
        Move move;
        int moves = 0;
    };

    struct Lead {
        int promise;
        int moves;
        std::size_t age;
        const Entry* entry;

        // The queue yields its greatest: the lowest promise, then the deepest, then the newest.
        bool operator<(const Lead& other) const {
            return std::tie(other.promise, moves, age) < std::tie(promise, other.moves, other.age);
        }
    };

    void Expand(const Entry& entry) {
        for (const Move move : LegalMoves(m_Graph, entry.first)) {
            if (const std::optional<Outcome> outcome = Play(m_Graph, entry.first, move)) {
                Reach(outcome->position, {&entry, move, entry.second.moves + 1});
            } else {
                m_SkippedGamble = true;
            }
        }
    }

    void Reach(const Position& position, const Visit& visit) {
        const auto [entry, isNew] = m_Visits.try_emplace(position, visit);
        // A quicker way to a known position goes on and queues it again.
        if (!isNew && entry->second.moves <= visit.moves) return;
        entry->second = visit;

        // A board that still holds dots needs at least one more move, even if the estimate says 0.
        const int needed = position.IsCleared() ? 0 : std::max(1, m_Estimator.MovesNeeded(position));
        // Under a limit of 10, a position 7 moves in that needs 4 more isn't queued. It stays in
        // m_Visits and counts towards the limit on positions.
        if (visit.moves + needed > m_Limits.moves) return;
        // 3 moves made and 5 needed promise 8 at a greed of 1, but 23 at a greed of 4, where the
        // estimate outweighs the moves made.
        m_Open.push({visit.moves + m_Greed * needed, visit.moves, m_Leads++, &*entry});
    }

    static std::vector<Move> MovesTo(const Entry& goal) {
        std::vector<Move> moves;
        for (const Entry* entry = &goal; entry->second.previous; entry = entry->second.previous) {
            moves.push_back(entry->second.move);
        }
        std::ranges::reverse(moves);
        return moves;
    }

    const Graph& m_Graph;
    Estimator m_Estimator;
    SearchLimits m_Limits;
    int m_Greed;
    // Declared before m_Visits so that it outlives it. It frees nothing until destroyed, which
    // suits a map that only grows.
    std::pmr::monotonic_buffer_resource m_Arena;
    std::pmr::unordered_map<Position, Visit, PositionHash> m_Visits{&m_Arena};
    std::priority_queue<Lead> m_Open;
    std::size_t m_Leads = 0;
    // A move was left untried because its outcome hangs on a portal's pick.
    bool m_SkippedGamble = false;
};

}  // namespace

Solution FindShortestWin(const Graph& graph, SearchLimits limits) {
    return Search(graph, limits, 1).Run();
}

Solution Solve(const Graph& graph, SearchLimits limits) {
    const Solution solution = FindShortestWin(graph, limits);
    // The first search has released its memory by now. A NoWin stands and isn't tried again.
    return solution.verdict == Verdict::GaveUp ? Search(graph, limits, kHastyGreed).Run() : solution;
}

bool CanRunOutOfMoves(const Graph& graph) {
    std::unordered_set<Position, PositionHash> seen{graph.Start()};
    std::deque<Position> pending{graph.Start()};
    for (; !pending.empty() && seen.size() < kCarelessPositions; pending.pop_front()) {
        for (const Move move : LegalMoves(graph, pending.front())) {
            const std::optional<Outcome> outcome = Play(graph, pending.front(), move);
            if (!outcome) continue;
            if (IsFull(graph, outcome->position)) return true;
            if (seen.insert(outcome->position).second) pending.push_back(outcome->position);
        }
    }
    // Means only that no full board turned up before the cap on positions.
    return false;
}

std::string ToJson(const std::vector<Move>& moves) {
    std::vector<std::string> pairs;
    for (const Move move : moves) pairs.push_back(fmt::format("[{},{}]", move.from, move.to));
    return fmt::format("[{}]", fmt::join(pairs, ","));
}

}  // namespace strandix::authoring
