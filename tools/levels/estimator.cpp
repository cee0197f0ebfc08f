/*
 * Works out a lower bound on the moves a position still needs. MovesNeeded lists the remaining
 * dots in a Census, finds the cheapest match of three open to each, and adds up the largest such
 * cost of each colour or family. MatchCost supplies the costs from a Terrain that is surveyed once
 * per colour and fills its table on demand, so later positions mostly look costs up.
 * Simplifications must only ever lower the result: a bound that is too high could make the solver
 * miss the shortest win.
 */
#include "levels/estimator.h"

#include <algorithm>
#include <numeric>

namespace strandix::authoring {
namespace {

// Must stay above kHopeless, the largest cost stored, and still fit in the table's bytes.
constexpr std::uint8_t kUnknown = 255;

// The dots still to be collected, stacked ones included, sorted by colour.
struct Census {
    struct Entry {
        int dot;
        int place;
    };

    std::array<std::array<Entry, 2 * kMaxDots>, kColorCount> entries;
    std::array<int, kColorCount> counts{};
    std::array<Piece, kMaxDots> dots;
    int dotCount = 0;
    // Stacked dots that a win need not bring out.
    Bits mayStayHidden = 0;

    Census(const Graph& graph, const Position& position) {
        for (const Piece dot : position.Dots()) Add(dot, graph.NodeCount());
        for (std::size_t i = 0; i < graph.Stacks().size(); ++i) {
            const Graph::Stack& stack = graph.Stacks()[i];
            // A stack runs on only while a dot stands on it, and a portal takes that dot without a refill.
            bool mustRun = position.OccupiedNodes() & Bit(stack.node) &&
                           std::ranges::count(graph.Portals(), stack.node, &Graph::Portal::node) == 0;
            for (const DotColor color : std::span(stack.colors).subspan(position.drawn[i])) {
                // An empty entry ends the certainty. In a stack of red, none, blue, the red must
                // come out but the blue may stay hidden.
                mustRun = mustRun && color != DotColor::None;
                if (color == DotColor::None) continue;
                if (!mustRun) mayStayHidden |= Bit(dotCount);
                // Hidden dots are added as well, since they may complete another dot's match; only
                // the final sum leaves them out.
                Add(Piece::Of(static_cast<int>(color), stack.node), 0);
            }
        }
    }

    void Add(Piece dot, int frozenOffset) {
        // Half of a frozen two-colour dot walks away once the other half is taken.
        const int place = dot.node + (dot.frozen && !dot.HasTwoColors() ? frozenOffset : 0);
        for (const int color : dot.Colors()) {
            if (color != 0) entries[color][counts[color]++] = {dotCount, place};
        }
        dots[dotCount++] = dot;
    }
};

void ShortenThroughEveryNode(std::vector<std::vector<int>>& distance, int nodes) {
    // The intermediate node has to be the outermost loop, or some paths of several links would be
    // missed. Only rows of nodes are shortened, so a frozen dot's row still reaches nothing but
    // its own node.
    for (int via = 0; via < nodes; ++via) {
        for (int from = 0; from < nodes; ++from) {
            for (int to = 0; to < nodes; ++to) {
                distance[from][to] = std::min(distance[from][to], distance[from][via] + distance[via][to]);
            }
        }
    }
}

}  // namespace

Estimator::Estimator(const Graph& graph) : m_Graph(graph) {
    std::iota(m_Family.begin(), m_Family.end(), 0);
    for (const Piece dot : graph.Start().Dots()) {
        if (!dot.HasTwoColors()) continue;
        // Merges two families. Dots of colours 1 and 2, then 2 and 3, put all three under colour
        // 1. The int{} copies are needed because replace takes references, and an element of the
        // array could change under it halfway through.
        std::ranges::replace(m_Family, int{m_Family[dot.second]}, int{m_Family[dot.first]});
        m_SidesMayShare = !graph.Stacks().empty() || !graph.Portals().empty();
    }
    for (const Graph::Portal& portal : graph.Portals()) m_SidesMayShare |= portal.exits.size() > 1;
}

int Estimator::MovesNeeded(const Position& position) {
    const Census census(m_Graph, position);

    // Every dot must take part in some match, if only in the cheapest one open to it.
    std::array<int, kMaxDots> cheapest;
    // A colour with fewer than three dots left has no triple to try, so its dots keep this value
    // and push the sum to kHopeless, unless they may stay hidden.
    cheapest.fill(kHopeless);
    for (int color = 1; color < kColorCount; ++color) {
        const auto& entries = census.entries[color];
        // With a > b > c each set of three is tried once. A two-colour dot has entries under both
        // colours and keeps the cheaper result.
        for (int a = 2; a < census.counts[color]; ++a) {
            for (int b = 1; b < a; ++b) {
                for (int c = 0; c < b; ++c) {
                    const int cost = MatchCost(color, entries[a].place, entries[b].place, entries[c].place);
                    for (const int i : {entries[a].dot, entries[b].dot, entries[c].dot}) {
                        cheapest[i] = std::min(cheapest[i], cost);
                    }
                }
            }
        }
    }

    // A move serves one colour only, unless a two-colour dot makes it: then the family counts as one.
    Bits joined = 0;
    for (const Piece dot : position.Dots()) {
        if (dot.HasTwoColors()) joined |= Bit(m_Family[dot.first]);
    }
    std::array<int, kColorCount> needed{};
    for (int i = 0; i < census.dotCount; ++i) {
        if (census.mayStayHidden & Bit(i)) continue;
        const int color = census.dots[i].first;
        int& group = needed[joined & Bit(m_Family[color]) ? m_Family[color] : color];
        // The maximum, not the sum, because the same moves can serve several dots of a group. Red
        // dots costing 3 and 2 and a blue one costing 4 need 3 + 4 = 7, but only 4 while a red and
        // blue dot in play joins the colours.
        group = std::max(group, cheapest[i]);
    }
    return std::accumulate(needed.begin(), needed.end(), 0);
}

Estimator::Terrain Estimator::Survey(int color) const {
    const int nodes = m_Graph.NodeCount();
    const int places = 2 * nodes;
    Terrain terrain{std::vector<std::vector<int>>(nodes), std::vector(places, std::vector(nodes, kHopeless)),
                    std::vector(places * places * places, kUnknown)};

    for (int node = 0; node < nodes; ++node) {
        terrain.distance[node][node] = terrain.distance[nodes + node][node] = 0;
        for (int phase = 0; phase < m_Graph.Period(); ++phase) {
            for (const Graph::Link link : m_Graph.Links(phase, node)) {
                const bool open = link.color == 0 || m_Family[link.color] == m_Family[color];
                // A link may appear in several phases; the test for distance 1 lists the neighbour
                // just once.
                if (!open || terrain.distance[node][link.node] == 1) continue;
                terrain.distance[node][link.node] = 1;
                terrain.neighbours[node].push_back(link.node);
            }
        }
    }
    for (const Graph::Portal& portal : m_Graph.Portals()) {
        // Portals cost nothing to pass but do not make neighbours, so they shorten walks without
        // helping to form a match.
        for (const int exit : portal.exits) terrain.distance[portal.node][exit] = 0;
    }
    ShortenThroughEveryNode(terrain.distance, nodes);
    return terrain;
}

int Estimator::MatchCost(int color, int a, int b, int c) {
    Terrain& terrain = m_Terrains[color];
    // An empty table marks a colour not surveyed yet.
    if (terrain.matchCosts.empty()) terrain = Survey(color);

    const int places = 2 * m_Graph.NodeCount();
    // The three places act as digits in base places. With 10 nodes, places 3, 15 and 7 give (3 *
    // 20 + 15) * 20 + 7 = 1507, where 15 is a dot frozen on node 5.
    std::uint8_t& cost = terrain.matchCosts[(a * places + b) * places + c];
    if (cost == kUnknown) {
        // Any of the three dots may be the middle one. Swapping the sides needs no further calls,
        // as CostAround tries both ways round.
        cost = std::min(
            {CostAround(terrain, a, b, c), CostAround(terrain, b, a, c), CostAround(terrain, c, a, b)});
    }
    return cost;
}

int Estimator::CostAround(const Terrain& terrain, int centre, int left, int right) const {
    int best = kHopeless;
    for (int node = 0; node < m_Graph.NodeCount(); ++node) {
        const int walk = terrain.distance[centre][node];
        // Skips nodes that cannot improve the result. A frozen centre thus counts only on its own
        // node, since the walk elsewhere is kHopeless.
        if (walk >= best || terrain.neighbours[node].size() < 2) continue;
        for (const int one : terrain.neighbours[node]) {
            for (const int other : terrain.neighbours[node]) {
                if (one == other && !m_SidesMayShare) continue;
                // Adds the walks of all three dots: a centre already in place, a left dot two
                // steps from one neighbour and a right dot on another cost 0 + 2 + 0 = 2.
                best = std::min(best, walk + terrain.distance[left][one] + terrain.distance[right][other]);
            }
        }
    }
    return best;
}

}  // namespace strandix::authoring
