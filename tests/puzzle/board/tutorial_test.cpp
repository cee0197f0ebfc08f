/*
 * Opens a small board and plays moves on it to check when the tutorial starts, what it raises
 * above its screen and what ends it. Opened as 1 the map has the tutorial, opened as 2 it has
 * none. Most tests let the board finish opening first; those that start the build and step three
 * frames act before the tutorial has begun. The screen name, the held countdown, the hand and the
 * raised pieces are checked together, because they must all be put back when it ends.
 */
#include "board_fixture.h"

namespace strandix {
namespace {

using testing::IsEmpty;

class BoardTutorial : public BoardTest {
protected:
    // The hand shows 4 to 7. The blue dot is no part of the lesson.
    static TestMap Lesson() {
        // Node 7 joins 4, 6 and 8, so moving the red dot from 4 to 7 completes the match. Nodes 12
        // and 13 form a separate path for the blue dot.
        return TestMap()
            .Path({0, 4, 7, 6})
            .Path({7, 8}, Red)
            .Path({12, 13})
            .Put(Red, {4, 6, 8})
            .Put(Blue, {12});
    }

    SceneObject& Hand() const { return *board->m_HandTutorial; }

    // What is drawn above the tutorial's screen.
    std::string Lifted() const {
        // Names come out as dots, lines, then nodes, in the order of the board's lists. The line
        // between 4 and 7 reads l407, and the one laid from 7 to 6 reads l607.
        std::string names;
        for (const auto& dot : board->m_DotHandlers) {
            if (dot.As<DotTheme3>()->m_SkeletonAnimation->SortingLayer() == "UI")
                names += fmt::format("d{} ", dot->nodeIndex);
        }
        for (const auto& line : board->m_LineHandlers) {
            if (line->m_LineTransform->Get<Renderer>()->SortingLayer() == "UI")
                names += fmt::format("l{} ", line->m_HashKey);
        }
        for (const auto& node : board->m_NodeHandlers) {
            if (node.As<NodeTheme2>()->m_SortingGroup->IsEnabled())
                names += fmt::format("n{} ", node->nodeIndex);
        }
        return names;
    }

    void ExpectNoTutorial() const {
        EXPECT_NE(game.screen, "tutorial");
        EXPECT_FALSE(Hand().IsActive());
        EXPECT_THAT(Lifted(), IsEmpty());
        ExpectTidy();
    }
};

TEST_F(BoardTutorial, TheFirstMapLiftsOneMatchAndHoldsTheCountdownUntilItIsMade) {
    Open(Lesson(), 1);
    EXPECT_EQ(Lifted(), "d4 d6 d8 l407 l607 l708 n4 n6 n7 n8 ");

    // The blue dot stays where it is. The red one may go to 0 without ending the lesson, and is
    // brought back to 4 for the real move.
    Play(12, 13);
    Play(4, 0);
    EXPECT_EQ(Dots(), "0:Red 6:Red 8:Red 12:Blue");
    EXPECT_TRUE(Hand().IsActive());
    Play(0, 4);

    Drag(4, 7, 0.8f);
    stage.Step();
    EXPECT_FALSE(Hand().IsActive());
    stage.Wait(1.4f);
    EXPECT_EQ(game.screen, "tutorial");
    EXPECT_TRUE(game.countdownHeld);

    stage.Wait(0.1f);
    EXPECT_EQ(game.screen, "gameplay");
    EXPECT_FALSE(game.countdownHeld);
    ExpectNoTutorial();
}

TEST_F(BoardTutorial, TheHandWaitsHalfASecondAndThenShowsTheMoveEverySecond) {
    Open(Lesson(), 1);
    stage.Wait(0.5f);
    EXPECT_LT(Distance2D(Hand().Position(), At(4)), 0.01f);
    for (int loop = 0; loop < 2; ++loop) {
        // Each loop lasts one second, so half a second in the hand is three quarters of the way
        // from 4 to 7.
        stage.Wait(0.5f);
        EXPECT_LT(Distance2D(Hand().Position(), Along(4, 7, 0.75f)), 0.01f);
        stage.Wait(0.5f);
    }
}

TEST_F(BoardTutorial, AReleaseEndsItAndNoOtherMapHasOne) {
    Open(Lesson(), 1);
    Open(Lesson(), 2);
    ExpectNoTutorial();

    const Vector3 hand = Hand().Position();
    // The wait outlasts the hand's opening half second, so a movement still running would show.
    stage.Wait(0.7f);
    EXPECT_EQ(Hand().Position(), hand);
}

TEST_F(BoardTutorial, ItIsLeftOutWhenAQuickPlayerHasAlreadyMovedItsDots) {
    // One target leads away from the match and the other completes it.
    for (const int to : {0, 7}) {
        StartBuild(Lesson(), 1);
        stage.Step(3);
        Drag(4, to, 0.8f);
        Settle();
        EXPECT_FALSE(game.countdownHeld);
        ExpectNoTutorial();
    }
}

TEST_F(BoardTutorial, ADotThatIsNoPartOfItIsLetGoWhenItBegins) {
    StartBuild(Lesson(), 1);
    stage.Step(3);
    Pull(12, 13);
    // The tutorial begins while the blue dot is still held, so the release at 13 no longer moves
    // it.
    stage.Wait(1);
    stage.Release(At(13));
    EXPECT_EQ(Dots(), "4:Red 6:Red 8:Red 12:Blue");
}

TEST_F(BoardTutorial, AContinueEndsIt) {
    Open(Lesson(), 1);
    TimeOut();
    Continue();
    Settle();
    EXPECT_EQ(game.screen, "gameplay");
    EXPECT_FALSE(game.countdownHeld);
    ExpectNoTutorial();
}

TEST_F(BoardTutorial, ItLeavesTheScreensAndTheCountdownOfALostLevelAlone) {
    Open(Lesson(), 1);
    Drag(4, 7, 0.8f);
    // The match is already made here, so the ending that would bring back the gameplay screen and
    // free the countdown is under way when the level is lost.
    board->DisplayBoardLoseState();
    Settle();
    EXPECT_NE(game.screen, "gameplay");
    EXPECT_TRUE(game.countdownHeld);
}

}  // namespace
}  // namespace strandix
