/*
 * Checks how a level file becomes a board and how a board is taken down again. The building tests
 * step frame by frame through nodes, lines, dots and the later marking of special pieces, and
 * compare the board's lists after each step. The releasing tests cut builds, drags and resolutions
 * short at many moments and then look for anything that survives: sounds, lights, outcomes, turned
 * lines or leftover objects.
 */
#include "board_fixture.h"

namespace strandix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using BoardBuild = BoardTest;

TEST_F(BoardBuild, NodesLinesAndDotsComeOneFrameApartAndThenTheCallback) {
    // Written and loaded by hand because the test needs a callback of its own, and a file number,
    // 12, that differs from the 77 inside the file.
    stage.assets.Write("Levels/Level_12.json", MatchMap({Blue, Purple}).Scale(0.5f).ToJson());
    std::vector<float> told;
    board->LoadLevel(12, [&](int level, float time, float scale) { told = {float(level), time, scale}; });
    const auto counts = [&] {
        return std::vector{board->m_NodeHandlers.size(), board->m_LineHandlers.size(),
                           board->m_DotHandlers.size(), told.size()};
    };

    // Loading by itself builds nothing; the work starts with the next frame.
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0, 0));
    stage.Step();
    EXPECT_THAT(counts(), ElementsAre(4, 0, 0, 0));
    stage.Step();
    EXPECT_THAT(counts(), ElementsAre(4, 3, 0, 0));
    stage.Step();
    EXPECT_THAT(told, ElementsAre(77, 1.5f, 0.5f));

    EXPECT_EQ(Dots(), "0:Red 2:Red 5:Blue_Purple");
    EXPECT_EQ(DotOn(5).Object().Name(), "dot_spine_Blue_Purple_5");
    EXPECT_EQ(NodeAt(5).Object().Name(), "Node_5");
    // The grid puts node 0 at (-3, 3), and the board scale of 0.5 halves that.
    EXPECT_EQ(At(0), Vector2(-1.5f, 1.5f));
    ExpectTidy();
}

TEST_F(BoardBuild, TheFirstRecordOfALineWinsButARotatingLineIsAlwaysBuilt) {
    Open(TestMap().Path({0, 1}, Red).Path({1, 0}).Rotating(5, {6, 9}).Path({5, 6}).Rotating(0, {1, 4}));

    std::vector<int> keys;
    for (const auto& line : board->m_LineHandlers) keys.push_back(line->m_HashKey);
    EXPECT_THAT(keys, ElementsAre(1, 506, 1));
    EXPECT_EQ(LineAt(0, 1).lineColor, Red);
}

TEST_F(BoardBuild, HalfASecondAfterTheDotsTheSpecialPiecesAreMarked) {
    TestMap map = TestMap().Path({0, 1}, Red).Path({0, 4}).Put(Red, {0}).Freeze(0);
    map.Rotating(5, {6, 9}).Rotating(5, {9, 6});
    map.Portal(2, {7}).Portal(7, {11}).Portal(11, {2}).Portal(3, {8}).Portal(8, {3});
    StartBuild(map);
    // Three frames build the board, the dots coming in the third. After 29 more nothing is marked
    // yet, and the thirtieth brings the marks.
    stage.Step(3 + 29);
    EXPECT_EQ(DotOn(0).dotState, DotState::Freeze);
    EXPECT_EQ(FreezeMarks(0), 0);
    EXPECT_EQ(PortalNumber(2), -1);

    stage.Step();
    // Two lines meet at node 0, and two marks are shown.
    EXPECT_EQ(FreezeMarks(0), 2);
    EXPECT_TRUE(NodeAt(5).m_RotateNode->IsActive());
    // Two rotating lines share the pivot 5, yet it signals once.
    EXPECT_THAT(Effects("rotate_signal"), ElementsAre(At(5)));
    EXPECT_THAT(
        (std::array{PortalNumber(2), PortalNumber(7), PortalNumber(11), PortalNumber(3), PortalNumber(8)}),
        ElementsAre(0, 0, 0, 1, 1));

    stage.Wait(0.5f);
    // The coloured line glows, the one without a colour stays dark.
    EXPECT_NEAR(Glow(0, 1), 10, 0.1f);
    EXPECT_EQ(Glow(0, 4), 0);
}

TEST_F(BoardBuild, AllPortalsThatLeadToOneAnotherShareANumberWhateverTheirExits) {
    // Each portal of the ring leads to both others, and the pair comes between them on the board. The exits
    // are picked at random, so the map is built several times.
    const TestMap map =
        TestMap().Portal(2, {7, 11}).Portal(7, {11, 2}).Portal(11, {2, 7}).Portal(3, {8}).Portal(8, {3});
    for (int build = 0; build < 8; ++build) {
        Open(map);
        EXPECT_THAT((std::array{PortalNumber(2), PortalNumber(7), PortalNumber(11), PortalNumber(3),
                                PortalNumber(8)}),
                    ElementsAre(0, 0, 0, 1, 1))
            << build;
    }
}

TEST_F(BoardBuild, AMapThatCannotBePlayedIsReportedOnceAndNeverWon) {
    // File 70 is never written, 71 breaks off in the middle, and in 72 the portal on 0 leads to 2,
    // which leads to itself, so there is no way back to 0.
    stage.assets.Write("Levels/Level_71.json", "{\"level\":");
    stage.assets.Write("Levels/Level_72.json", MatchMap().Portal(0, {2}).Portal(2, {2}).ToJson());
    Log::SetEnabled(false);

    for (const auto& [number, reason] : {std::pair{70, "missing"}, {71, "JSON"}, {72, "cycle"}}) {
        board->LoadLevel(number, [](int, float, float) { ADD_FAILURE() << "called back"; });
        Settle();
        // A timeout, a continue, a click and two seconds of waiting give the board every occasion
        // to report the failure again, or to take a board without dots for a won one.
        TimeOut();
        Continue();
        stage.Click({0, 0});
        stage.Wait(2);

        EXPECT_THAT(stage.log.Take(LogLevel::Notice),
                    ElementsAre(AllOf(HasSubstr(fmt::format("Level_{}.json", number)), HasSubstr(reason))));
        EXPECT_THAT(board->m_NodeHandlers, IsEmpty());
        EXPECT_THAT(game.outcomes, IsEmpty());
    }
    Log::SetEnabled(true);
}

TEST_F(BoardBuild, NothingOfAnAttemptReachesTheNextWheneverItIsReleased) {
    const TestMap map = MatchMap({Red, Blue}).Stack(0, {Green}).Rotating(8, {9, 12});
    // The step of 7 frames spreads the release over the travel, the match, the split and the time
    // after them.
    for (int frames = 0; frames < 150; frames += 7) {
        SCOPED_TRACE(frames);
        Open(map);
        Drag(5, 1);
        stage.Step(frames);

        // Counted just before the board is opened again, so a sound or a shake from the old
        // attempt shows as a difference.
        const auto heard = stage.audio.played.size();
        const int shakes = game.shakes;
        Open(map);
        stage.Wait(2);
        EXPECT_EQ(Dots(), "0:Red 2:Red 5:Red_Blue");
        EXPECT_THAT(NodeAt(0).stackColors, ElementsAre(Green));
        EXPECT_THAT(game.outcomes, IsEmpty());
        EXPECT_EQ(stage.audio.played.size(), heard);
        EXPECT_EQ(game.shakes, shakes);
        for (const auto& line : board->m_LineHandlers)
            EXPECT_EQ(Glow(line->m_NodeIndex1, line->m_NodeIndex2), 0);
        // The line on 8 points at 9 again, although the move of the first attempt turned it. A
        // half turn can read as 180 or -180, hence the absolute value.
        EXPECT_NEAR(std::abs(AngleZ(LineAt(8, 9).Object().Rotation())), 180, 0.01f);
        ExpectTidy();
    }
}

TEST_F(BoardBuild, AReleaseEndsTheBuildAndThePendingCheck) {
    for (int frames = 0; frames < 5; ++frames) {
        StartBuild(MatchMap());
        stage.Step(frames);
        board->Release();
        stage.Wait(1);
        EXPECT_EQ(board->m_NodeHandlers.size() + board->m_LineHandlers.size() + DotObjects(), 0u) << frames;
    }

    Open(MatchMap());
    Drag(5, 1);
    // By now the matched dots are gone, but the win, due two seconds after the move, has not been
    // reported. The release has to cancel it.
    stage.Wait(1.8f);
    board->Release();
    stage.Wait(1);
    EXPECT_THAT(game.outcomes, IsEmpty());
}

TEST_F(BoardBuild, AReleaseEndsTheDragAndPutsOutItsLights) {
    Open(MatchMap());
    Pull(5, 1);
    ASSERT_TRUE(IsLit(1));

    Open(MatchMap());
    for (const int node : {0, 1, 2, 5}) EXPECT_FALSE(IsLit(node));
    // The pointer has been down since the pull on the old board. Letting go over the new one must
    // not move a dot there.
    stage.Release(Along(5, 1, 0.5f));
    EXPECT_EQ(Dots(), "0:Red 2:Red 5:Red");
}

TEST_F(BoardBuild, PlayingALevelAgainAndAgainLeavesNoObjectsBehind) {
    const auto playThrough = [&] {
        Open(MatchMap());
        Play(5, 1);
        stage.Wait(1);
        return Scene::ObjectCount();
    };
    // The first pass may leave pooled objects behind for reuse, so its count is the baseline that
    // later passes have to return to.
    const int warm = playThrough();
    EXPECT_THAT(Effects("dot_explode"), IsEmpty());
    playThrough();
    EXPECT_EQ(playThrough(), warm);
}

}  // namespace
}  // namespace strandix
