/*
 * Checks what happens after a move, once the dot has arrived: lines turn, portals send dots on,
 * mixed dots split, matches are taken and stacks refill. One group of tests compares the final
 * dots with the rules, another pins the events to their times, and the last makes further moves
 * while a resolution is under way. Through all of them runs one rule for the outcome: a win is
 * reported once when no dot is left, and not otherwise.
 */
#include "board_fixture.h"
#include "engine/time/frame_time.h"

namespace strandix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoardResolution : public BoardTest {
protected:
    // Makes the move that `ExpectAt` counts from.
    void Move(int from, int to) {
        Drag(from, to);
        // Taken after the drag, so times count from the frame of the release.
        m_MoveTime = Time::Now();
    }

    // The margin of half a frame means that the event has to come on the frame it is due. Calls in
    // one test wait one after the other, so their times must rise.
    void ExpectAt(float seconds, const std::function<bool()>& condition) {
        ASSERT_TRUE(stage.WaitUntil(condition, 5)) << "nothing came at " << seconds;
        EXPECT_NEAR(Time::Now() - m_MoveTime, seconds, kFrame / 2);
    }

private:
    double m_MoveTime = 0;
};

// Two of the cases need a trace. In "a centre taken as a side", red dots end up on 0, 1, 2 and 3
// in a row; the one on 2 is the centre and takes 1 and 3, so 1 can no longer be a centre and 0 is
// left. In "two centres share a side", 0 takes 4 and 1, and 2 takes 1 and 3. The dot on 1 goes
// once, and its stack gives blue and keeps green.
TEST_F(BoardResolution, EachPositionEndsAsTheRulesSay) {
    struct Case {
        const char* name;
        TestMap map;
        const char* dots;
    };
    // The colour is that of the line from 1 to 2. With red the line serves a red centre on 1; with
    // blue the centre has a single usable neighbour, 0, and does not match.
    const auto fork = [](DotColor right) { return TestMap().Path({0, 1, 5}).Path({1, 2}, right); };
    // In each the dot on 5 moves up to 1.
    const Case cases[] = {
        {"one side is no match", MatchMap().Put(Blue, {2}), "0:Red 1:Red 2:Blue"},
        {"a line of the colour counts", fork(Red).Put(Red, {0, 2, 5}), ""},
        {"a line of another colour does not", fork(Blue).Put(Red, {0, 2, 5}), "0:Red 1:Red 2:Red"},
        {"the moved dot may be a side", TestMap().Path({5, 1, 2, 3}).Put(Red, {2, 3, 5}), ""},
        {"three sides all go", MatchMap().Path({1, 6}).Put(Red, {6}), ""},
        {"a centre taken as a side is no centre", MatchMap().Path({2, 3}).Put(Red, {3}), "0:Red"},
        {"two centres share a side, whose stack gives one dot",
         TestMap().Path({4, 0, 1, 2, 3}).Path({1, 5}).Put(Red, {0, 2, 3, 4, 5}).Stack(1, {Blue, Green}),
         "1:Blue"},
        {"stacks refill sides and centre", MatchMap().Stack(0, {Blue}).Stack(1, {Green, Pink}),
         "0:Blue 1:Green"},
        {"refills match in their turn", MatchMap().Stack(0, {Blue}).Stack(1, {Blue}).Stack(2, {Blue}), ""},
        {"a mixed centre leaves its other colour, and its stack waits",
         MatchMap({Blue, Red}).Stack(1, {Green}), "1:Blue"},
        {"a centre matched on both colours goes whole",
         MatchMap({Red, Blue}).Path({4, 1, 6}).Put(Blue, {4, 6}).Stack(1, {Green}), "1:Green"},
        {"once a mixed centre matches, the lines of all its colours serve",
         MatchMap({Red, Blue}).Path({1, 6}, Blue).Put(Red, {6}), "1:Blue"},
        {"but they do not make the match", fork(Blue).Put(Red, {0, 2}).PutMixed({Red, Blue}, 5),
         "0:Red 1:Red_Blue 2:Red"},
        {"what is left of one centre may serve the next",
         MatchMap({Red, Green}).Path({1, 6, 7}).PutMixed({Green, Blue}, 6).Put(Green, {7}), "1:Green 6:Blue"},
        {"a mixed side splits first", MatchMap().PutMixed({Blue, Red}, 0), "0:Blue"},
        {"a mixed centre goes first and takes a mixed side whole",
         MatchMap({Red, Green}).PutMixed({Blue, Red}, 0), "1:Green"},
        {"the lines turn before the match is sought",
         TestMap().Path({0, 1, 5}).Rotating(1, {6, 2}).Put(Red, {0, 2, 5}), ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Open(test.map);
        Play(5, 1);
        EXPECT_EQ(Dots(), test.dots);
        // One "win" is expected if the board is empty, and no outcome at all otherwise.
        EXPECT_EQ(game.outcomes, std::vector<std::string>(Dots().empty() ? 1 : 0, "win"));
        ExpectTidy();
    }
}

TEST_F(BoardResolution, AMergeKeepsItsTimesAndWinsTwoSecondsAfterTheRelease) {
    Open(MatchMap());
    Move(5, 1);
    // The dots leave the board's list as soon as the match is found. Their objects go later, the
    // side dots by 0.9 seconds and the centre by 1.4.
    ExpectAt(0.3f, [&] { return Dots().empty(); });
    ExpectAt(0.9f, [&] { return DotObjects() == 1; });
    EXPECT_GT(Glow(0, 1), 5);
    ExpectAt(1.1f, [&] { return game.shakes == 1; });
    EXPECT_THAT(Effects("dot_explode"), ElementsAre(At(1)));
    EXPECT_EQ(stage.audio.Count("Sounds/dot_collected"), 1);
    // The heavy impact belongs to the move, the selection to the match.
    EXPECT_THAT(stage.haptics.played, ElementsAre(HapticEffect::HeavyImpact, HapticEffect::Selection));
    ExpectAt(1.4f, [&] { return DotObjects() == 0; });
    ExpectAt(2.0f, [&] { return !game.outcomes.empty(); });
}

TEST_F(BoardResolution, AMergeThenSplitKeepsItsTimes) {
    Open(MatchMap({Red, Blue}));
    Move(5, 1);
    ExpectAt(0.3f, [&] { return Dots().empty(); });
    ExpectAt(0.8f, [&] { return Dots() == "1:Blue"; });
    EXPECT_EQ(stage.audio.Count("Sounds/dot_split"), 1);
    // The new blue dot, and one object that is on its way out and is gone at 1.7 seconds.
    EXPECT_EQ(DotObjects(), 2u);
    ExpectAt(1.1f, [&] { return game.shakes == 1; });
    ExpectAt(1.7f, [&] { return DotObjects() == 1; });
}

TEST_F(BoardResolution, ACentreThatSlidesIntoALaterCentreGoesWithTheSideDots) {
    // The centre on 1 keeps its green, which the centre on 6 then takes with the dot on 7.
    Open(MatchMap({Red, Green}).Path({1, 6, 7}).PutMixed({Green, Blue}, 6).Put(Green, {7}));
    // A Ref tests false once its dot has been destroyed, which shows when each centre goes. The
    // first leaves early, at 0.8 seconds, while the second stays until 1.7.
    const Ref<Dot> first = DotOn(5);
    const Ref<Dot> second = DotOn(6);
    Move(5, 1);
    ExpectAt(0.8f, [&] { return !first; });
    EXPECT_EQ(Dots(), "1:Green 6:Blue");
    EXPECT_TRUE(second);
    ExpectAt(1.7f, [&] { return !second; });
    Settle();
    EXPECT_EQ(Dots(), "1:Green 6:Blue");
    ExpectTidy();
}

TEST_F(BoardResolution, ASplitKeepsItsTimesAndPutsTheFirstColourOnTop) {
    Open(MatchMap().PutMixed({Blue, Red}, 0));
    const Ref<Dot> old = DotOn(0);
    Move(5, 1);
    // The mixed dot on 0 has been replaced by one dot for each of its colours. For a while its old
    // object, at 15, is drawn over the blue part at 10 and the red part at 9.
    ExpectAt(0.4f, [&] { return Dots() == "0:Blue 0:Red 1:Red 2:Red"; });
    EXPECT_EQ(stage.audio.Count("Sounds/dot_split"), 1);
    EXPECT_EQ(old->SortingOrder(), 15);
    EXPECT_EQ(DotOn(0).SortingOrder(), 10);
    EXPECT_EQ(board->m_DotHandlers.back()->SortingOrder(), 9);
    ExpectAt(0.9f, [&] { return Effects("dot_split") == std::vector{At(0)}; });
    EXPECT_EQ(Dots(), "0:Blue");
    ExpectAt(1.3f, [&] { return !old; });
}

// No map leaves a dot without its node, but the sequences pass such a dot over rather than fail.
TEST_F(BoardResolution, ADotWhoseNodeIsGoneIsPassedOver) {
    Open(MatchMap().PutMixed({Blue, Red}, 0));
    const Ref<Dot> stray = DotOn(0);
    Move(5, 1);
    // There is no node 99. In the first map this hits a side that is due to split, which
    // disappears without leaving its blue part. In the second it hits the centre, and the match is
    // dropped with all three dots kept.
    stray->nodeIndex = 99;
    Settle();
    EXPECT_FALSE(stray);
    EXPECT_EQ(Dots(), "1:Red 2:Red");

    Open(TestMap().Path({0, 1, 5, 6}).Put(Red, {0, 6}).PutMixed({Blue, Red}, 5));
    const Ref<Dot> centre = DotOn(5);
    Move(0, 1);
    centre->nodeIndex = 99;
    Settle();
    EXPECT_TRUE(centre);
    EXPECT_EQ(Dots(), "1:Red 6:Red 99:Blue_Red");
}

TEST_F(BoardResolution, AFrozenDotStaysUntilAMatchTakesItAndItsNodeThaws) {
    Open(MatchMap().Freeze(0).Stack(0, {Blue}));
    // The dot on 0 is frozen, so this drag changes nothing.
    Play(0, 1);
    EXPECT_EQ(Dots(), "0:Red 2:Red 5:Red");

    Play(5, 1);
    EXPECT_EQ(NodeAt(0).nodeType, NodeType::None);
    EXPECT_EQ(FreezeMarks(0), 0);
    // The blue dot that the stack put on 0 can leave, which shows that the node has thawed.
    Play(0, 1);
    EXPECT_EQ(Dots(), "1:Blue");
}

// Node 10 has no line, so a dot can get there through the portal alone.
TestMap PortalMap() {
    return TestMap().Path({0, 1}).Portal(1, {10}).Portal(10, {1}).Put(Red, {0});
}

TEST_F(BoardResolution, APortalSendsADotOnAfterEveryMove) {
    // The blue dot has a line away from the portals. Moving it later is a move that does not touch
    // the red dot, which still has to be sent back from 10 to 1.
    Open(PortalMap().Path({12, 13}).Put(Blue, {12}));
    Move(0, 1);
    ExpectAt(0.3f + kFrame, [&] { return Vector2(DotOn(10).Object().Position()) == At(10); });
    EXPECT_THAT(Effects("disapear_sparkle"), ElementsAre(At(1)));
    EXPECT_THAT(Effects("pop_explosion"), ElementsAre(At(10)));
    Settle();

    Play(12, 13);
    EXPECT_EQ(Dots(), "1:Red 13:Blue");
    ExpectTidy();
}

TEST_F(BoardResolution, TeleportsComeBeforeMatchesAndMayMakeThem) {
    // The dot moved to 1 is sent on to 10, where it matches with 9 and 11. The red dots on 0 and 2
    // are left without a centre.
    Open(MatchMap().Portal(1, {10}).Portal(10, {1}).Path({9, 10, 11}).Put(Red, {9, 11}));
    Play(5, 1);
    EXPECT_EQ(Dots(), "0:Red 2:Red");
}

TEST_F(BoardResolution, ATeleportedDotIsDrawnOnItsNodeAtAnyFrameRate) {
    for (const float frameTime : {0.001f, 0.007f, 0.1f, 0.299f, 2.0f}) {
        SCOPED_TRACE(frameTime);
        Open(PortalMap());
        Drag(0, 1);
        // The last two frame times nearly equal or exceed the whole journey of 0.3 seconds. The
        // count adds ten frames to 1.5 seconds' worth, so even steps of two seconds give the board
        // enough frames.
        for (int frame = 0; frame < 10 + int(1.5f / frameTime); ++frame) stage.Host().Step(frameTime);
        EXPECT_EQ(Dots(), "10:Red");
        ExpectTidy();
    }
}

TEST_F(BoardResolution, TwoDotsOnOneNodeMatchOnlyWhenTheCentreHasASecondNeighbour) {
    // The match at 1 splits the dot on 0, whose two blue parts then stand next to the blue dot on 4.
    TestMap map = MatchMap().PutMixed({Red, Blue, Blue}, 0).Path({0, 4}).Put(Blue, {4});
    Open(map);
    Play(5, 1);
    EXPECT_EQ(Dots(), "0:Blue 0:Blue 4:Blue");

    // Node 8 is empty. The second line is enough to make the dot on 4 a centre, and the two blue
    // dots on 0 then serve as its sides.
    Open(map.Path({4, 8}));
    Play(5, 1);
    EXPECT_EQ(Dots(), "");
}

TEST_F(BoardResolution, DotsThatShareANodeAreDrawnApartAndFillOnlyThatNode) {
    // The match splits the dot on 0 and takes its red part. Stacks refill 1 and 2, and 5 stays free.
    TestMap map = MatchMap().PutMixed({Red, Blue, Green}, 0).Stack(1, {Pink}).Stack(2, {Cyan});
    Open(map);
    Play(5, 1);
    ASSERT_EQ(Dots(), "0:Blue 0:Green 1:Pink 2:Cyan");
    // There are four dots and four nodes, but two of the dots share node 0. The loss depends on
    // free nodes, and 5 is one.
    EXPECT_THAT(game.outcomes, IsEmpty());
    // Takes a place in the board's list, not a node number. It reads the picture and not the dot,
    // because both dots sit exactly on their node and just the pictures are moved apart.
    const auto look = [&](int index) {
        return board->m_DotHandlers[index].As<DotTheme3>()->m_SkeletonAnimation->Object().Position();
    };
    EXPECT_GT(Distance2D(look(0), look(1)), 0.3f);
    ExpectTidy();

    // The stack puts a yellow dot on 5 when its dot leaves, and now no node is free.
    Open(map.Stack(5, {Yellow}));
    Play(5, 1);
    EXPECT_THAT(game.outcomes, ElementsAre("out_of_move"));
}

// The rest is about a player who does not wait.

TestMap WithASecondMatch(TestMap map) {
    // A match of the same shape as MatchMap, two rows down and not joined to it. The map is taken
    // by value, so the caller's case stays as it was.
    return map.Path({8, 9, 10}).Path({9, 13}).Put(Green, {8, 10, 13});
}

TEST_F(BoardResolution, OverlappingResolutionsTakeEachDotOnceAndReportOnlyTheTrueOutcome) {
    const std::pair<TestMap, const char*> cases[] = {
        {MatchMap().Stack(1, {Blue, Pink}), "1:Blue"},
        {MatchMap({Red, Blue}), "1:Blue"},
        {MatchMap().Path({2, 3}).Path({1, 6}).Put(Red, {3, 6}), "0:Red 6:Red"},
        {MatchMap().PutMixed({Blue, Red}, 0), "0:Blue"},
        {MatchMap(), ""},
    };
    for (const auto& [map, dots] : cases) {
        for (int frames = 0; frames < 120; frames += 6) {
            for (const auto& [first, second] : {std::pair{5, 13}, {13, 5}}) {
                SCOPED_TRACE(fmt::format("{} first, {} frames apart, to end as '{}'", first, frames, dots));
                Open(WithASecondMatch(map));
                // Four less is the node straight above: 5 goes to 1, and 13 to 9.
                Drag(first, first - 4);
                stage.Step(frames);
                Play(second, second - 4);
                ASSERT_EQ(Dots(), dots);
                ASSERT_EQ(game.outcomes, std::vector<std::string>(Dots().empty() ? 1 : 0, "win"));
                ExpectTidy();
            }
        }
    }
}

TEST_F(BoardResolution, ASideDotGoesEvenWhenAnotherHasTakenItsNode) {
    Open(MatchMap({Red, Blue}).Path({0, 4}).Put(Green, {4}).Stack(0, {Pink}));
    Drag(5, 1);
    // The match has been found by now and the red dot on 0 is out of play, so the green dot may
    // move there. With the node taken again, the pink one stays in the stack.
    stage.Wait(0.35f);
    Play(4, 0);
    EXPECT_EQ(Dots(), "0:Green 1:Blue");
    ExpectTidy();
}

TEST_F(BoardResolution, ADotMovedOntoTheCentresNodeHoldsBackItsStack) {
    Open(MatchMap().Path({1, 6}).Put(Green, {6}).Stack(1, {Pink}));
    Drag(5, 1);
    // The centre has left the board's list, which frees node 1 for the green dot before the stack
    // there is used.
    stage.Wait(0.5f);
    Play(6, 1);
    EXPECT_EQ(Dots(), "1:Green");
    ExpectTidy();
}

TEST_F(BoardResolution, AMatchThatIsBrokenUpInTimeTakesNothingButStillSounds) {
    Open(MatchMap().Path({0, 4}));
    Drag(5, 1);
    // The side dot leaves while the centre is still travelling, so the match has lost it by the
    // time it is due.
    Play(0, 4);
    EXPECT_EQ(Dots(), "1:Red 2:Red 4:Red");
    EXPECT_EQ(game.shakes, 1);
    EXPECT_THAT(Effects("dot_explode"), IsEmpty());
    ExpectTidy();
}

TEST_F(BoardResolution, ADotThatIsCollectedSplitOrTeleportedWhileHeldIsLetGo) {
    const std::pair<TestMap, const char*> cases[] = {
        {MatchMap(), ""},
        {MatchMap().PutMixed({Blue, Red}, 0), "0:Blue"},
        {MatchMap().Portal(0, {3}).Portal(3, {0}).Path({3, 4}), "1:Red 2:Red 3:Red"},
    };
    // A copy of each case, because the next line adds to the map.
    for (auto [map, dots] : cases) {
        Open(map.Path({0, 4}).Rotating(8, {9, 12, 13}));
        Drag(5, 1);
        Pull(0, 4, 0.4f);
        ASSERT_TRUE(IsLit(4));
        stage.Wait(0.45f);
        EXPECT_FALSE(IsLit(4));

        stage.Hold(At(4));
        stage.Release(At(4));
        Settle();
        EXPECT_EQ(Dots(), dots);
        // The one real move turned the line on 8 from 9 to 12. Had the dropped drag counted as a
        // move, it would point at 13.
        EXPECT_EQ(board->m_LineHandlers.back()->m_NodeIndex2, 12)
            << "the line turned for a move that never was";
        ExpectTidy();
    }
}

TEST_F(BoardResolution, WhatIsLeftOfASplitDotCannotBeDragged) {
    Open(MatchMap().PutMixed({Blue, Red}, 0).Path({0, 4}).Rotating(8, {9, 12, 13}));
    Drag(5, 1);
    // The split has happened and the blue part is on 0, but the resolution is still running.
    stage.Wait(0.5f);
    Pull(0, 4);
    EXPECT_FALSE(IsLit(4));
    stage.Release(At(4));
    Settle();
    EXPECT_EQ(Dots(), "0:Blue");
    EXPECT_EQ(board->m_LineHandlers.back()->m_NodeIndex2, 12);
}

TEST_F(BoardResolution, ADotThatIsCollectedOnItsWayThroughAPortalDoesNotArriveAfterwards) {
    Open(MatchMap().Path({1, 6}).Path({10, 11}).Portal(11, {6}).Portal(6, {11}).Put(Red, {10}));
    Drag(5, 1);
    // The portal on 11 sends this dot to 6, which has a line to 1. That makes it a side of the
    // match there, and it is taken before its arrival is shown.
    Drag(10, 11);
    stage.Wait(0.5f);
    EXPECT_EQ(Dots(), "");
    EXPECT_THAT(Effects("pop_explosion"), IsEmpty());
    Settle();
    EXPECT_THAT(game.outcomes, ElementsAre("win"));
}

TEST_F(BoardResolution, ACentreThatIsStillTravellingIsCollectedOnItsNode) {
    // The centre steps aside to 6, where it matches again, just before its first match is due.
    Open(MatchMap().Path({1, 6}).Path({0, 6, 2}));
    Drag(5, 1);
    // Early enough for the centre to move away before its first match is due at 0.3 seconds.
    stage.Wait(0.2f);
    Drag(1, 6);
    ASSERT_TRUE(stage.WaitUntil([&] { return game.shakes > 0; }));
    EXPECT_THAT(Effects("dot_explode"), ElementsAre(At(6)));
    Settle();
    EXPECT_THAT(game.outcomes, ElementsAre("win"));
}

}  // namespace
}  // namespace strandix
