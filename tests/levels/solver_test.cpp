/*
 * Holds the solver against an exhaustive search on random maps, then pins down what it answers
 * when it can't be sure: a search cut short, a portal with several exits, and stacks that may fill
 * the board. Any win it claims on a random map is replayed under the rules.
 */
#include "levels/solver.h"

#include <random>
#include <unordered_set>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "sketch.h"

namespace strandix::authoring {
namespace {

bool Wins(const Graph& graph, const Solution& solution) {
    const std::optional<Outcome> outcome = Replay(graph, graph.Start(), solution.moves);
    return outcome && outcome->position.IsCleared();
}

// Tries everything, move by move; 0 for no win.
int ShortestByBruteForce(const Graph& graph) {
    // The frontier holds the positions first reached in moves - 1 moves, so the first cleared one
    // gives the shortest win. Skipping positions already seen stops dots from going back and forth
    // forever.
    std::unordered_set<Position, PositionHash> seen{graph.Start()};
    std::vector<Position> frontier{graph.Start()};
    for (int moves = 1; !frontier.empty(); ++moves) {
        // Takes the whole frontier and leaves an empty one to collect the next round.
        for (const Position& position : std::exchange(frontier, {})) {
            for (const Move move : LegalMoves(graph, position)) {
                const Position next = Play(graph, position, move)->position;
                if (next.IsCleared()) return moves;
                if (seen.insert(next).second) frontier.push_back(next);
            }
        }
    }
    return 0;
}

TEST(Solver, FindsWhatBruteForceFindsWhateverTheMechanics) {
    std::mt19937 random(1);
    int wins = 0;
    for (int i = 0; i < 400; ++i) {
        const LevelData level = RandomMap(random);
        const Graph graph(level);
        const Solution solution = Solve(graph);
        // Both sides use 0 for no win, so this compares the unwinnable maps as well.
        ASSERT_EQ(std::ssize(solution.moves), ShortestByBruteForce(graph)) << LevelText(level);
        ASSERT_EQ(solution.verdict, solution.moves.empty() ? Verdict::NoWin : Verdict::Win);
        if (solution.verdict == Verdict::NoWin) continue;

        ++wins;
        ASSERT_TRUE(solution.shortest);
        ASSERT_TRUE(Wins(graph, solution)) << LevelText(level);
    }
    // Guards against a generator that makes hardly any winnable maps, which would leave the checks
    // above with little to do.
    EXPECT_GT(wins, 100);
}

TEST(Solver, SaysWhenItsSearchWasNotExhaustive) {
    const Graph showpiece(PackagedMap(60));
    // Running out of positions must not be reported as NoWin.
    EXPECT_EQ(Solve(showpiece, {.positions = 20}).verdict, Verdict::GaveUp);

    // A larger limit finds a win, but not the proof that no shorter one exists.
    const Solution hasty = Solve(showpiece, {.positions = 5000});
    EXPECT_EQ(hasty.verdict, Verdict::Win);
    EXPECT_FALSE(hasty.shortest);
    EXPECT_TRUE(Wins(showpiece, hasty));
}

TEST(Solver, TrustsAPortalOnlyWhenEveryPickWins) {
    Sketch fork = Sketch{"R", "", "", "R", "R", ""}.Cut(1, 2).Portal(1, {2, 5}).Portal(2, {5}).Portal(5, {1});
    fork.Freeze(3).Freeze(4);
    EXPECT_EQ(ToJson(Solve(Graph(fork)).moves), "[[0,1]]");
    EXPECT_EQ(Solve(Graph(fork.Cut(4, 5))).verdict, Verdict::GaveUp);
}

TEST(Solver, KnowsWhetherStacksCanFillTheBoard) {
    // Red, green and blue can fill all three nodes without a match. Three reds on the same chain
    // always make one.
    EXPECT_TRUE(CanRunOutOfMoves(Graph(Sketch{"R", "", ""}.Stack(0, "GB"))));
    EXPECT_FALSE(CanRunOutOfMoves(Graph(Sketch{"R", "", ""}.Stack(0, "RR"))));
}

}  // namespace
}  // namespace strandix::authoring
