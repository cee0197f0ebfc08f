/*
 * Tests the authoring tool's rules of play in two ways. A table replays short move lists on
 * hand-made maps and compares the dots that remain, and random games are played side by side in
 * the model and on the real Board. Both sides are turned into text by the Describe overloads,
 * which must keep to the same format. Nothing is sorted, so dots in a different order fail the
 * comparison too.
 */
#include "levels/rules.h"

#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "common/audio/audio_builder.h"
#include "common/pools/pool_manager.h"
#include "engine/graphics/camera.h"
#include "puzzle/board/board.h"
#include "puzzle/board/board_builder.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/templates/piece_templates.h"
#include "sketch.h"
#include "support/stage.h"

namespace strandix::authoring {
namespace {

using enum DotColor;

// The dots in board order, as "R0 BP3".
std::string Describe(const Position& position) {
    std::vector<std::string> dots;
    for (const Piece dot : position.Dots()) {
        // The bool serves as the length, 1 or 0, so a dot of one colour adds no second letter.
        const std::string_view second = kColorLetters.substr(dot.second, dot.HasTwoColors());
        dots.push_back(fmt::format("{}{}{}", kColorLetters[dot.first], second, int{dot.node}));
    }
    return fmt::format("{}", fmt::join(dots, " "));
}

std::string Describe(const Board& board) {
    std::vector<std::string> dots;
    for (const Ref<Dot>& dot : board.m_DotHandlers) {
        std::string letters;
        for (const DotColor color : dot->dotColors) letters += kColorLetters[static_cast<int>(color)];
        dots.push_back(fmt::format("{}{}", letters, dot->nodeIndex));
    }
    return fmt::format("{}", fmt::join(dots, " "));
}

// A move that the rules don't allow leaves no outcome and gives "refused", while a cleared board
// gives an empty string.
std::string After(const LevelData& level, const std::vector<Move>& moves) {
    const Graph graph(level);
    const std::optional<Outcome> outcome = Replay(graph, graph.Start(), moves);
    return outcome ? Describe(outcome->position) : "refused";
}

TEST(Rules, SettleEachKindOfMove) {
    // Each row is a map, its moves and what is left. With two centres, moving 4 to 2 puts reds on
    // 0, 1, 2 and 3; centre 1 comes before centre 2, so 0, 1 and 2 go and R3 stays. In the last
    // row the dot moved to 2 comes out at 4, too far for a match; the move of the green dot makes
    // it jump back to 2, where it completes 0-1-2, and only G6 remains.
    const struct {
        const char* what;
        LevelData level;
        std::vector<Move> moves;
        // A moved dot keeps its place in the order and a refill goes behind it, hence "R1 G0". Two
        // entries with one number, as in "P0 G0", are dots that share a node.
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

// The board wants a host for its effects and screens; empty answers will do, as only the dots are
// compared. It is a Component so that the stage can add it to the scene.
class IdleHost : public Component, public IBoardHost {
public:
    void ShakeCamera(int, float) override {}
    void ShowTutorialScreen() override {}
    void HideTutorialScreen() override {}
    void ShowGameplayScreen() override {}
};

// The model jumps straight to the settled position, while the board gets there over many frames.
// So each move is followed by a wait before the two are compared.
TEST(Rules, AgreeWithTheRealBoardThroughRandomPlay) {
    Stage stage;
    stage.Add<Camera>();
    Scene::Build("Audio", BuildAudioManager);
    Scene::Build("Pools", [](SceneObject& object) {
        object.Add<PoolManager>().m_PoolInfoDict = BuildPieceTemplates(object);
    });
    Ref<Board> board;
    Scene::Build("Board", [&](SceneObject& object) { board = BuildBoard(object, stage.Add<IdleHost>()); });
    const auto settle = [&] { return stage.WaitUntil([&] { return board->IsSettled(); }); };
    stage.Step();

    // A fixed seed makes a failing game come back the same on the next run.
    std::mt19937 random(2);
    for (int game = 0; game < 60; ++game) {
        const LevelData level = RandomMap(random);
        // Every game overwrites the same level file, since the board loads by number, and one
        // board is released and loaded again for all sixty.
        stage.assets.Write("Levels/Level_2.json", LevelText(level));
        board->Release();
        board->LoadLevel(2, {});
        ASSERT_TRUE(settle());

        const Graph graph(level);
        Position position = graph.Start();
        for (int turn = 0; turn < 6; ++turn) {
            const std::vector<Move> moves = LegalMoves(graph, position);
            // Also keeps the remainder below from dividing by zero.
            if (moves.empty()) break;
            const Move move = moves[random() % moves.size()];
            // The move is made as a player would make it, by dragging from node to node.
            stage.Press(level.nodes[move.from].position);
            stage.Hold(level.nodes[move.to].position);
            stage.Release(level.nodes[move.to].position);
            ASSERT_TRUE(settle());

            // Written down before the position is replaced, for the failure message.
            const std::string before = Describe(position);
            // The outcome is used unchecked because the move was taken from LegalMoves for this
            // very position.
            position = Play(graph, position, move)->position;
            ASSERT_EQ(Describe(position), Describe(*board))
                << "from " << before << " by " << move.from << " to " << move.to << " on "
                << LevelText(level);
        }
    }
}

}  // namespace
}  // namespace strandix::authoring
