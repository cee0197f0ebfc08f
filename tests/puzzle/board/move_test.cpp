/*
 * Checks what one drag does: which nodes light up, when a dot moves, snaps or springs back, and
 * what follows on the nodes and lines it leaves. Most tests open a tiny map, press, hold and
 * release at chosen points, and read the dots before or after the board settles. The difference
 * matters, since a move counts as soon as it is made, while the dot is still on its way.
 */
#include "board_fixture.h"

namespace strandix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BoardMove = BoardTest;

// The spare node 2 lets a test carry the dot on after a first move.
TestMap LoneDot() {
    return TestMap().Path({0, 1, 2}).Put(Red, {0});
}

TEST_F(BoardMove, LettingGoFromAQuarterOfTheLineOnMakesTheMove) {
    const std::pair<float, const char*> cases[] = {
        {-1.0f, "0:Red"}, {0.24f, "0:Red"}, {0.25f, "1:Red"}, {3.0f, "1:Red"}};
    for (const auto& [fraction, dots] : cases) {
        Open(LoneDot());
        Drag(0, 1, fraction);
        // Read before the board settles: the dot belongs to its new node from the release on, not
        // from its arrival.
        EXPECT_EQ(Dots(), dots) << fraction;
        Settle();
        ExpectTidy();
    }
}

TEST_F(BoardMove, ADotBendsInPlaceThenTravelsWhileItsLinePulses) {
    Open(LoneDot());
    Pull(0, 1);
    stage.Step(10);
    EXPECT_EQ(Vector2(DotOn(0).Object().Position()), At(0));

    stage.Release(Along(0, 1, 0.5f));
    // The journey takes 0.3 seconds from the release, wherever the pointer was let go.
    EXPECT_NEAR(*stage.WaitUntil([&] { return Vector2(DotOn(1).Object().Position()) == At(1); }), 0.3f,
                0.001f);
    EXPECT_GT(Glow(0, 1), 5);
    EXPECT_EQ(Glow(1, 2), 0);
}

TEST_F(BoardMove, OnlyFreeNodesOverLinesOfTheDotsColoursAreLitAndReached) {
    // The dot on 5 is blue and purple. The purple line to 1 and the plain line to 6 are open to
    // it, the red line to 4 is not, and 9 is taken by the green dot.
    const TestMap map = TestMap()
                            .Path({5, 1}, Purple)
                            .Path({5, 4}, Red)
                            .Path({5, 6})
                            .Path({5, 9})
                            .PutMixed({Blue, Purple}, 5)
                            .Put(Green, {9});
    Open(map);
    stage.Press(At(5));
    EXPECT_THAT((std::array{IsLit(1), IsLit(4), IsLit(6), IsLit(9)}), ElementsAre(true, false, true, false));
    stage.Release(At(5));
    EXPECT_FALSE(IsLit(1));

    for (const auto& [toward, ends] : {std::pair{1, 1}, {4, 5}, {6, 6}, {9, 5}}) {
        Open(map);
        Drag(5, toward, 1);
        EXPECT_EQ(Dots(), fmt::format("{}:Blue_Purple 9:Green", ends));
    }
}

TEST_F(BoardMove, OfTwoEquallyNearNodesTheEarlierLineWins) {
    Open(TestMap().Path({5, 6}).Path({5, 1}).Put(Red, {5}));
    stage.Press(At(5));
    // Node 5 is at (-1, 1), so the pointer is at (0, 2), equally far from 6 at (1, 1) and from 1
    // at (-1, 3). The line to 6 was written first.
    stage.Hold(At(5) + Vector2(1, 1));
    stage.Release(At(5) + Vector2(1, 1));
    EXPECT_EQ(Dots(), "6:Red");
}

TEST_F(BoardMove, ADotSnapsOnlyWhenThePointerIsCloseToTheNode) {
    // Relative to the node, which is reached from the left.
    const std::pair<Vector2, const char*> cases[] = {
        {{-0.21f, 0}, "0:Red"}, {{-0.19f, 0}, "1:Red"}, {{0, 0.51f}, "0:Red"}, {{0, 0.49f}, "1:Red"}};
    for (const auto& [offset, dots] : cases) {
        Open(LoneDot());
        stage.Press(At(0));
        stage.Hold(At(1) + offset);
        // Read while the pointer is still down, so a move seen here is a snap and not a release.
        // The cases put the limit at about 0.2 along the line and 0.5 across it.
        EXPECT_EQ(Dots(), dots) << offset.x << ", " << offset.y;
        stage.Release(At(0));
    }
}

// In both, a loose node is drawn over or beside the target but lies nearer the viewer.
TEST_F(BoardMove, AMoveLandsOnTheNodeItWasSentToWhateverIsDrawnOverIt) {
    // Node 1 is put on the very place of node 2 and has no line of its own, so landing on it would
    // be wrong.
    Open(TestMap().Path({0, 2}).Put(Red, {0}).Place(1, {1, 3, 1}));
    Drag(0, 2);
    EXPECT_EQ(Dots(), "2:Red");
}

TEST_F(BoardMove, APointerCloseToANodeDrawnAtTheTargetMakesTheSnap) {
    // The pointer ends 0.55 above node 5, too far for a snap on its own. Node 0 is drawn 0.09
    // above 5, which leaves 0.46 to it, and that is close enough. The dot still lands on 5.
    Open(TestMap().Path({4, 5}).Put(Red, {4}).Place(0, {-1, 1.09f, 1}));
    stage.Press(At(4));
    stage.Hold(At(5) + Vector2(0, 0.55f));
    EXPECT_EQ(Dots(), "5:Red");
}

TEST_F(BoardMove, APointerThatStaysDownCarriesTheDotOnAfterASnap) {
    Open(LoneDot());
    Pull(0, 1, 1);
    stage.Hold(At(2));
    EXPECT_NEAR(*stage.WaitUntil([&] { return Dots() == "2:Red"; }), 0.3f, kFrame + 0.001f);

    stage.Release(At(2));
    // Long enough for the dot to arrive on 2. With the pointer still down it could be picked up
    // there and light node 1.
    stage.Wait(0.5f);
    EXPECT_FALSE(IsLit(1)) << "the dot was picked up again after the pointer had gone";
}

TEST_F(BoardMove, ALongDragIsHeardAndFeltAfterTheReleaseEvenWhenItSpringsBack) {
    Open(LoneDot());
    // Both drags stop short of the quarter that makes a move, so the dot springs back each time.
    // Just the longer one, at 0.23, is heard and felt.
    Drag(0, 1, 0.22f);
    stage.Wait(1);
    EXPECT_THAT(stage.haptics.played, IsEmpty());

    Drag(0, 1, 0.23f);
    EXPECT_NEAR(*stage.WaitUntil([&] { return stage.audio.Count("Sounds/dot_move") == 1; }), 0.3f, 0.001f);
    EXPECT_THAT(stage.haptics.played, ElementsAre(HapticEffect::HeavyImpact));
    EXPECT_EQ(Dots(), "0:Red");
}

TEST_F(BoardMove, ANodeThatIsLeftPutsOutItsStackAtTheSizeOfTheOtherDots) {
    Open(TestMap().Path({1, 0, 4}).Path({0, 5}).Put(Red, {0}).Stack(0, {Green, Blue, None}).Scale(0.7f));
    Drag(0, 1);
    EXPECT_EQ(Dots(), "0:Green 1:Red");
    // The green dot has come out, and the count covers what remains, blue and the empty entry.
    // That entry gives no dot when its turn comes.
    EXPECT_EQ(NodeAt(0).m_StackCount->text, "2");
    EXPECT_FALSE(DotOn(0).IsInteractable());
    Settle();
    ExpectTidy();

    Play(0, 4);
    Play(0, 5);
    EXPECT_EQ(Dots(), "1:Red 4:Green 5:Blue");
    EXPECT_FALSE(NodeAt(0).m_StackCount->IsLive());
}

TEST_F(BoardMove, ARotatingLineStepsAfterEveryMoveAndCarriesDotsWhereItPoints) {
    Open(TestMap().Rotating(5, {6, 9}).Path({0, 1}).Put(Red, {5}).Put(Blue, {0}));
    // Lets the signal from the start of the level fade, so that its absence below shows that the
    // failed drag did not turn the line.
    stage.Wait(1);
    Play(5, 9);
    EXPECT_EQ(Dots(), "0:Blue 5:Red");
    EXPECT_THAT(Effects("rotate_signal"), IsEmpty());

    // The line starts out towards 6, which is why the drag to 9 failed. This move on another line
    // turns it to 9; the next one turns it back to 6, so the dot on 9 cannot return.
    Play(0, 1);
    EXPECT_THAT(Effects("rotate_signal"), ElementsAre(At(5)));
    Play(5, 9);
    Play(9, 5);
    EXPECT_EQ(Dots(), "1:Blue 9:Red");
}

TEST_F(BoardMove, AReleaseWithoutAHoldDoesNotUseTheTargetOfAnEarlierDrag) {
    Open(TestMap().Path({0, 1}).Path({8, 9}).Put(Red, {0}).Put(Blue, {8}));
    // Too short for a move, but it has node 1 as its target. The press on 8 must not inherit that.
    Drag(0, 1, 0.1f);
    stage.Press(At(8));
    stage.Release(At(1));
    EXPECT_EQ(Dots(), "0:Red 8:Blue");
}

TEST_F(BoardMove, SwitchingInputOffEndsTheDragAndThePressesMadeMeanwhileDoNothing) {
    Open(LoneDot());
    Pull(0, 1);
    board->m_InputEnabled = false;
    stage.Step();
    EXPECT_FALSE(IsLit(1));
    board->m_InputEnabled = true;
    stage.Hold(At(1));
    stage.Release(At(1));

    board->EnableInput(false);
    Pull(0, 1);
    board->EnableInput(true);
    stage.Hold(At(1));
    stage.Release(At(1));
    EXPECT_EQ(Dots(), "0:Red");

    // A press made after the input is back works as usual, so the failures above are not a board
    // gone dead.
    Drag(0, 1);
    EXPECT_EQ(Dots(), "1:Red");
}

TEST_F(BoardMove, GoingToTheBackgroundIsNotLettingGo) {
    Open(LoneDot());
    // Past the quarter of the line, so a pause taken for a release would have made the move.
    Pull(0, 1);
    stage.Host().Pause();
    stage.Host().Resume();
    Settle();
    EXPECT_EQ(Dots(), "0:Red");
}

TEST_F(BoardMove, ADotCannotFollowAnotherIntoTheNodeItIsStillTravellingTo) {
    Open(LoneDot().Put(Blue, {2}));
    Drag(0, 1);
    Drag(2, 1);
    EXPECT_EQ(Dots(), "1:Red 2:Blue");
}

TEST_F(BoardMove, FillingTheLastFreeNodeLosesByLiftingAsWellAsBySnapping) {
    for (const float fraction : {0.5f, 1.0f}) {
        // Two nodes and no more: once the red dot is on 1 and the stack has put the blue one on 0,
        // nothing is free.
        Open(TestMap().Path({0, 1}).Put(Red, {0}).Stack(0, {Blue}));
        Drag(0, 1, fraction);
        EXPECT_NEAR(*stage.WaitUntil([&] { return !game.outcomes.empty(); }), 0.5f, kFrame + 0.001f);

        Play(0, 1);
        EXPECT_THAT(game.outcomes, ElementsAre("out_of_move")) << "springing back must not ask again";
    }
}

}  // namespace
}  // namespace strandix
