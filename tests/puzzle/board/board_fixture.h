// The real board with the real pieces, on small maps written out in the tests and played with the pointer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "common/time/time_worker.h"
#include "puzzle/board/board.h"
#include "puzzle/pieces/dots/dot_theme3.h"
#include "puzzle/pieces/lines/glowing_line.h"
#include "puzzle/pieces/nodes/node_theme2.h"
#include "support/stage.h"

namespace strandix {

using enum DotColor;

inline constexpr float kFrame = HeadlessHost::kFrameTime;

// A map under construction. Its nodes lie on a grid that is four wide, two units apart:
//
//     0  1  2  3
//     4  5  6  7
//     8  9 10 11
//    12 13 14 15
//
// A node exists once anything has named it, and the file lists the nodes by number.
class TestMap {
public:
    // Lines from each node to the next.
    TestMap& Path(std::initializer_list<int> nodes, DotColor color = None);
    TestMap& Rotating(int pivot, std::vector<int> targets);
    // A dot of one colour on each of the nodes.
    TestMap& Put(DotColor color, std::initializer_list<int> nodes);
    TestMap& PutMixed(std::vector<DotColor> colors, int node);
    TestMap& Stack(int node, std::vector<DotColor> colors);
    TestMap& Freeze(int node);
    TestMap& Portal(int node, std::vector<int> exits);
    TestMap& Scale(float scale);
    // Moves a node away from its place on the grid.
    TestMap& Place(int node, Vector3 position);

    std::string ToJson() const;

private:
    NodeData& NodeAt(int index);

    LevelData m_Level;
};

// Moving the dot on 5 up to 1 makes it the centre between the red dots on 0 and 2.
TestMap MatchMap(std::vector<DotColor> centre = {Red});

// Stands where the game does: it takes the board's requests and is its countdown.
class FakeGame : public Component, public IBoardHost, public ITimeWorker {
public:
    void ShakeCamera(int intensity, float duration) override;
    void ShowTutorialScreen() override { screen = "tutorial"; }
    void HideTutorialScreen() override { screen = ""; }
    void ShowGameplayScreen() override { screen = "gameplay"; }

    void UpdateTime(float) override {}
    void UpdateTicks(std::int64_t) override {}
    bool IsTimeOver() const override { return false; }
    std::string_view GetWorkerId() const override { return "game_play_timer"; }
    bool IsPaused() const override { return countdownHeld; }
    void SetPaused(bool value) override { countdownHeld = value; }

    std::string screen = "gameplay";
    bool countdownHeld = false;
    int shakes = 0;
    // "win", or the reason for a loss.
    std::vector<std::string> outcomes;
};

class BoardTest : public testing::Test {
protected:
    BoardTest();

    // Releases the board and starts a build, as the level flow does.
    void StartBuild(const TestMap& map, int number = 2);
    // The same, and waits until the start animation is over.
    void Open(const TestMap& map, int number = 2);
    void Settle();
    // As the level flow loses a level to its countdown, hides the board, and brings it back for a continue.
    void TimeOut();
    void Continue();

    Vector2 At(int node) const;
    Vector2 Along(int from, int to, float fraction) const { return Lerp(At(from), At(to), fraction); }
    // Presses on a node and holds the pointer that far along the way to another.
    void Pull(int from, int to, float fraction = 0.6f);
    // A pull, and letting go there. Three frames.
    void Drag(int from, int to, float fraction = 0.6f);
    // A drag, and the wait for the board to settle.
    void Play(int from, int to);

    // The dots in play by node, as in "0:Red 5:Blue_Purple".
    std::string Dots() const;
    DotTheme3& DotOn(int node) const;
    NodeTheme2& NodeAt(int index) const;
    ConnectionLine& LineAt(int from, int to) const;
    float Glow(int from, int to) const;
    bool IsLit(int node) const;
    // The number that a portal shows, or -1.
    int PortalNumber(int node) const;
    int FreezeMarks(int node) const;
    // Where the effects of one pool are playing.
    std::vector<Vector2> Effects(std::string_view key) const;
    std::size_t DotObjects() const;
    // Every dot object is in play, drawn on its node at the size of the board, and answers to a press.
    void ExpectTidy() const;

    Stage stage;
    FakeGame& game = stage.Add<FakeGame>();
    Ref<Board> board;
    int buildsAnnounced = 0;
};

}  // namespace strandix
