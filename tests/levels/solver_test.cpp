#include "levels/solver.h"

#include <random>
#include <string>
#include <unordered_set>

#include <gmock/gmock.h>

#include "sketch.h"

namespace strandix::authoring {
namespace {

using enum DotColor;

// The dots in board order, as "R0 BP3"; "refused" when the moves cannot be made.
std::string After(const LevelData& level, const std::vector<Move>& moves) {
    const Graph graph(level);
    const std::optional<Outcome> outcome = Replay(graph, graph.Start(), moves);
    if (!outcome) return "refused";

    std::vector<std::string> dots;
    for (const Piece dot : outcome->position.Dots()) {
        const std::string_view second = kColorLetters.substr(dot.second, dot.HasTwoColors());
        dots.push_back(fmt::format("{}{}{}", kColorLetters[dot.first], second, int{dot.node}));
    }
    return fmt::format("{}", fmt::join(dots, " "));
}

TEST(Rules, MovesLeadWhereTheyDoOnTheBoard) {
    const struct {
        const char* what;
        LevelData level;
        std::vector<Move> moves;
        const char* dots;
    } cases[] = {
        {"three in a row go", Sketch{"R", "R", "", "R"}, {{3, 2}}, ""},
        {"only into a free node", Sketch{"R", "G"}, {{0, 1}}, "refused"},
        {"the earlier of two centres wins",
         Sketch{"R", "R", "", "R", "R"}.Cut(3, 4).Join(4, 2),
         {{4, 2}},
         "R3"},
        {"a line of another colour bars the way", Sketch{"R", ""}.Dye(0, 1, Blue), {{0, 1}}, "refused"},
        {"and breaks a match", Sketch{"R", "R", "", "R"}.Dye(0, 1, Blue), {{3, 2}}, "R0 R1 R2"},
        {"a frozen dot stays", Sketch{"R", ""}.Freeze(0), {{0, 1}}, "refused"},
        {"a stack refills a node that is left", Sketch{"R", ""}.Stack(0, "GB"), {{0, 1}}, "R1 G0"},
        {"a blank entry is used up", Sketch{"R", ""}.Stack(0, "-B"), {{0, 1}, {1, 0}, {0, 1}}, "R1 B0"},
        {"sides refill before centres",
         Sketch{"R", "R", "", "R"}.Stack(0, "G").Stack(1, "B"),
         {{3, 2}},
         "G0 B1"},
        {"a two-colour side splits", Sketch{"B", "B", "", "BP"}, {{3, 2}}, "P2"},
        {"its stack refills under the other half",
         Sketch{"BP", "B", "", "B"}.Stack(0, "G"),
         {{3, 2}},
         "P0 G0"},
        {"dots that share a node stay",
         Sketch{"BP", "B", "", "B"}.Stack(0, "G"),
         {{3, 2}, {0, 1}},
         "refused"},
        {"a split thaws", Sketch{"BP", "B", "", "B"}.Freeze(0), {{3, 2}, {0, 1}}, "P1"},
        {"a two-colour centre keeps its other colour",
         Sketch{"B", "BP", "", "B"}.Stack(1, "G"),
         {{3, 2}},
         "P1"},
        {"and takes a two-colour side whole", Sketch{"BP", "BP", "", "B"}, {{3, 2}}, "P1"},
        {"and reaches over lines of either colour",
         Sketch{"B", "BP", "", "B", "B"}.Cut(3, 4).Join(1, 4, Purple),
         {{3, 2}},
         "P1"},
        {"a line turns before the match is sought",
         Sketch{"R", "", "R", "R"}.Cut(2, 3).Rotate(2, {1, 3}),
         {{0, 1}},
         ""},
        {"a fixed line under a rotating one is not built",
         Sketch{"R", "", ""}.Cut(0, 1).Rotate(0, {1, 2}).Join(0, 1),
         {{0, 1}, {1, 0}},
         "refused"},
        {"a portal sends a dot on before any match",
         Sketch{"R", "R", "", "R", ""}.Portal(2, {4}).Portal(4, {2}),
         {{3, 2}},
         "R0 R1 R4"},
        {"a dot resting on a portal jumps again",
         Sketch{"R", "R", "", "R", "", "G", ""}.Portal(2, {4}).Portal(4, {2}),
         {{3, 2}, {5, 6}},
         "G6"},
    };
    for (const auto& [what, level, moves, dots] : cases) EXPECT_EQ(After(level, moves), dots) << what;
}

// Tries everything, move by move; 0 for no win.
int ShortestByBruteForce(const Graph& graph) {
    std::unordered_set<Position, PositionHash> seen{graph.Start()};
    std::vector<Position> frontier{graph.Start()};
    for (int moves = 1; !frontier.empty(); ++moves) {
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

LevelData RandomMap(std::mt19937& random) {
    const Sketch crowds[] = {{"B", "B", "B", "P", "P", "P", "", ""},
                             {"BP", "B", "B", "P", "P", "", ""},
                             {"BP", "BP", "B", "P", "", "", ""},
                             {"B", "B", "B", "B", "P", "", ""}};
    Sketch sketch = crowds[random() % std::size(crowds)];
    const int count = std::ssize(LevelData(sketch).nodes);
    const auto node = [&] { return static_cast<int>(random() % count); };
    const auto sometimes = [&] { return random() % 3 == 0; };

    for (const DotColor color : {None, None, Blue, Purple}) {
        const int from = node();
        sketch.Join(from, (from + 2 + random() % (count - 2)) % count, color);
    }
    if (sometimes()) sketch.Freeze(node());
    if (sometimes()) sketch.Stack(node(), sometimes() ? "P-B" : "PP");
    if (sometimes()) sketch.Rotate(0, {2, 4});
    if (sometimes()) sketch.Portal(1, {5}).Portal(5, {1});

    LevelData level = sketch;
    for (NodeData& record : level.nodes) std::swap(record.colors, level.nodes[node()].colors);
    return level;
}

TEST(Solver, FindsWhatBruteForceFindsWhateverTheMechanics) {
    std::mt19937 random(1);
    int wins = 0;
    for (int i = 0; i < 400; ++i) {
        const LevelData level = RandomMap(random);
        const Graph graph(level);
        const Solution solution = Solve(graph);
        ASSERT_EQ(std::ssize(solution.moves), ShortestByBruteForce(graph)) << LevelText(level);
        ASSERT_EQ(solution.verdict, solution.moves.empty() ? Verdict::NoWin : Verdict::Win);
        if (solution.verdict == Verdict::NoWin) continue;

        ++wins;
        ASSERT_TRUE(solution.shortest);
        ASSERT_EQ(After(level, solution.moves), "") << LevelText(level);
    }
    EXPECT_GT(wins, 100);
}

TEST(Solver, SaysWhenItsSearchWasNotExhaustive) {
    const Graph showpiece(PackagedMap(60));
    EXPECT_EQ(Solve(showpiece, {.positions = 20}).verdict, Verdict::GaveUp);

    const Solution hasty = Solve(showpiece, {.positions = 5000});
    EXPECT_EQ(hasty.verdict, Verdict::Win);
    EXPECT_FALSE(hasty.shortest);
    EXPECT_EQ(After(PackagedMap(60), hasty.moves), "");
}

TEST(Solver, TrustsAPortalOnlyWhenEveryPickWins) {
    Sketch fork = Sketch{"R", "", "", "R", "R", ""}.Cut(1, 2).Portal(1, {2, 5}).Portal(2, {5}).Portal(5, {1});
    fork.Freeze(3).Freeze(4);
    EXPECT_EQ(ToJson(Solve(Graph(fork)).moves), "[[0,1]]");
    EXPECT_EQ(Solve(Graph(fork.Cut(4, 5))).verdict, Verdict::GaveUp);
}

TEST(Solver, KnowsWhetherStacksCanFillTheBoard) {
    EXPECT_TRUE(CanRunOutOfMoves(Graph(Sketch{"R", "", ""}.Stack(0, "GB"))));
    EXPECT_FALSE(CanRunOutOfMoves(Graph(Sketch{"R", "", ""}.Stack(0, "RR"))));
}

}  // namespace
}  // namespace strandix::authoring
