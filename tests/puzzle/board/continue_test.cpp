/*
 * Checks that a board lost to the countdown and brought back ends up as if nothing had happened.
 * The tests interrupt a build or a resolution at many moments, hide the board, show it again and
 * compare dots and outcomes with the expected end. Others cover a replay in place of a continue,
 * and the grey look of the dots on a lost board.
 */
#include "board_fixture.h"

namespace strandix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two skins count as equal when they use the same sprites in the same order, which tells a greyed
// dot from a coloured one.
class BoardContinue : public BoardTest {
protected:
    // The pictures that a dot's skin is made of.
    std::vector<const Sprite*> Look(int node) const {
        std::vector<const Sprite*> sprites;
        for (const SkinPart& part : DotOn(node).m_SkeletonAnimation->GetSkeleton().GetSkin().parts)
            sprites.push_back(part.sprite);
        return sprites;
    }
};

TEST_F(BoardContinue, AResolutionHiddenAtAnyMomentEndsAsIfItHadRunOn) {
    const std::pair<TestMap, const char*> cases[] = {
        {MatchMap(), ""},
        {MatchMap().Stack(0, {Blue, Pink}).Stack(1, {Green, Pink}), "0:Blue 1:Green"},
        {MatchMap({Red, Blue}).Stack(0, {Blue}).Stack(2, {Blue, Green}), "2:Green"},
        {MatchMap().PutMixed({Blue, Red}, 0), "0:Blue"},
        {MatchMap().Portal(1, {10}).Portal(10, {1}), "0:Red 2:Red 10:Red"},
    };
    for (const auto& [map, dots] : cases) {
        Open(map);
        Drag(5, 1);
        // An undisturbed run measures how long the resolution takes, so the loop below can
        // interrupt it from its start to just before its end.
        const float length = *stage.WaitUntil([&] { return board->IsSettled(); });

        for (int frames = 0; frames < int(length / kFrame) - 1; frames += 5) {
            SCOPED_TRACE(fmt::format("hidden after {} frames, to end as '{}'", frames, dots));
            Open(map);
            Drag(5, 1);
            stage.Step(frames);
            TimeOut();
            // An odd number of frames keeps the board hidden for 60 frames, and an even number
            // brings it back at once.
            stage.Step(frames % 2 * 60);
            Continue();
            // One frame after the continue the dots must already be the final ones. Waiting for
            // the board to settle comes later, so it cannot hide a late change.
            stage.Step();
            ASSERT_EQ(Dots(), dots);
            ExpectTidy();
            Settle();
            ASSERT_EQ(game.outcomes, std::vector<std::string>(Dots().empty() ? 1 : 0, "win"));
        }
    }
}

TEST_F(BoardContinue, ABuildHiddenAtAnyMomentIsFinishedOnce) {
    // These fall before the build, after each of its three frames, and then before and after the
    // marking of the special pieces.
    for (const int frames : {0, 1, 2, 3, 20, 40}) {
        SCOPED_TRACE(frames);
        buildsAnnounced = 0;
        StartBuild(MatchMap().Freeze(0).Portal(10, {11}).Portal(11, {10}));
        stage.Step(frames);
        TimeOut();
        stage.Wait(1);
        Continue();
        Settle();

        EXPECT_EQ(buildsAnnounced, 1);
        EXPECT_EQ(Dots(), "0:Red 2:Red 5:Red");
        EXPECT_EQ(board->Object().GetInChildren<Node>().size(), 6u);
        EXPECT_EQ(FreezeMarks(0), 1);
        EXPECT_EQ(PortalNumber(11), 0);
        EXPECT_THAT(game.outcomes, IsEmpty());
    }
}

TEST_F(BoardContinue, AReplayShowsTheBoardWithoutFinishingTheOldAttempt) {
    Open(MatchMap());
    Drag(5, 1);
    stage.Wait(0.5f);
    TimeOut();
    stage.Wait(1);

    // Shown again without the continue state, since that would finish the old attempt. The release
    // inside Open has to drop it instead.
    board->Object().SetActive(true);
    board->m_InputEnabled = true;
    Open(MatchMap());
    EXPECT_THAT(game.outcomes, IsEmpty());
    ExpectTidy();
    Play(5, 1);
    EXPECT_THAT(game.outcomes, ElementsAre("win"));
}

TEST_F(BoardContinue, EveryDotOfALostBoardIsGreyUntilPlayGoesOn) {
    const TestMap map =
        MatchMap().Stack(0, {Green}).PutMixed({Blue, Purple}, 8).Put(Green, {9}).Put(Gray, {10});
    Open(map);
    const auto mixed = Look(8);
    const auto green = Look(9);
    const auto grey = Look(10);

    Drag(5, 1);
    // The board is not hidden here, so the match runs on and the green dot from the stack on 0
    // appears after the loss.
    board->DisplayBoardLoseState();
    Settle();
    EXPECT_EQ(Look(8), grey);
    EXPECT_EQ(Look(0), grey) << "a dot that came after the loss";

    Continue();
    EXPECT_EQ(Look(8), mixed);
    EXPECT_EQ(Look(0), green);

    board->DisplayBoardLoseState();
    Open(map);
    EXPECT_EQ(Look(9), green);
}

}  // namespace
}  // namespace strandix
