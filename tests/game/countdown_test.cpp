/*
 * Plays whole levels to check the countdown: its label, running out, the extra time from an
 * advertisement, and a last move that is still resolving when time is up. Each test replaces the
 * level's map before booting, since the countdown length comes from it. The late-move tests share
 * a small map and a helper that starts the same drag shortly before the end, and differ only in
 * whether a dot is left over.
 */
#include <nlohmann/json.hpp>

#include "game/game_stage.h"
#include "puzzle/pieces/dots/dot.h"

namespace strandix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Countdown, TurnsRedAndPulsesInTheLastTenSecondsAndStartsAfreshOnAReplay) {
    GameStage game;
    game.SetMapSeconds(2, 12.5f);
    game.Boot(2);
    const Label& label = *game.Timer().m_TimmerText;
    game.Wait(2.5f);
    // Ten seconds are still shown in white; the red begins with 00:09.
    EXPECT_EQ(label.text, "00:10");
    EXPECT_EQ(label.color, Color::White());

    ASSERT_TRUE(game.WaitUntil([&] { return label.text == "00:09"; }, 1));
    EXPECT_EQ(label.color, (Color{1, 0, 0, 1}));
    // The pulse is near its peak 0.15 s after the digit changes and is over by 0.35 s.
    game.Wait(0.15f);
    EXPECT_NEAR(label.Object().LocalScale().x, 1.3f, 0.02f);
    game.Wait(0.2f);
    EXPECT_EQ(label.Object().LocalScale(), Vector3(1));

    // Raised while the label is red, so both the colour and the time have to be reset.
    game.Raise(GameState::Replay);
    game.Wait(0.2f);
    // About 12.3 s remain, and the label drops the fraction.
    EXPECT_EQ(label.text, "00:12");
    EXPECT_EQ(label.color, Color::White());
}

TEST(Countdown, RunsOutBehindTheSettingsAndAnAdvertisementBuysThirtySecondsOnce) {
    GameStage game;
    game.SetMapSeconds(2, 2);
    game.Boot(2);
    // Opening the settings does not stop the countdown, and the lose screen must replace them
    // rather than lie beneath.
    game.Tap("OnButtonSettingClicked");
    ASSERT_TRUE(game.AwaitControl("OnButtonContinueClicked"));
    EXPECT_THAT(game.Screens(), ElementsAre("UILoseLevel"));

    game.Tap("OnButtonContinueClicked");
    game.WatchAd();
    EXPECT_THAT(game.Screens(), ElementsAre("UIGameplay"));
    EXPECT_TRUE(game.scene.board->m_InputEnabled && game.scene.board->IsLive());
    // Thirty seconds were added, and WatchAd lets 0.2 s pass after closing the advertisement.
    EXPECT_NEAR(game.Remaining(), 29.8f, 0.2f);
    EXPECT_EQ(game.Timer().m_TimmerText->text, "00:29");

    game.Wait(29);
    ASSERT_TRUE(game.AwaitControl("OnButtonRetryClicked"));
    // The extra time is offered once an attempt, so the second time-out leaves only the retry,
    // though both are recorded.
    EXPECT_FALSE(game.Shown("OnButtonContinueClicked"));
    EXPECT_THAT(game.Records("game_over"), ElementsAre(HasSubstr("time_out"), HasSubstr("time_out")));
}

// Three red dots to gather with one move, and a green one that stays when the extra is set.
std::string OneMoveMap(bool withExtra) {
    // The time is given in minutes, so this is a countdown of 4 s.
    nlohmann::json level = {{"level", 2}, {"time", 4.0 / 60}, {"boardScale", 1.0}};
    // Node 7 has no colour and starts empty. It is joined to all three red nodes, so a dot moved
    // there touches the other two.
    level["nodes"] = {
        {{"nodeIndex", 4}, {"position", {{"x", 0}, {"y", -2.85}, {"z", 0}}}, {"colors", {1}}},
        {{"nodeIndex", 6}, {"position", {{"x", -2.4}, {"y", 2.35}, {"z", 0}}}, {"colors", {1}}},
        {{"nodeIndex", 7}, {"position", {{"x", 0}, {"y", 0.35}, {"z", 0}}}},
        {{"nodeIndex", 8}, {"position", {{"x", 2.4}, {"y", 2.35}, {"z", 0}}}, {"colors", {1}}},
    };
    level["lines"] = {{{"nodeIndex1", 4}, {"nodeIndex2", 7}},
                      {{"nodeIndex1", 6}, {"nodeIndex2", 7}},
                      {{"nodeIndex1", 7}, {"nodeIndex2", 8}}};
    // The green node is joined only to node 4, so its dot has nowhere to go until the red one has
    // left.
    if (withExtra) {
        level["nodes"].push_back(
            {{"nodeIndex", 9}, {"position", {{"x", -2.4}, {"y", -2.85}, {"z", 0}}}, {"colors", {2}}});
        level["lines"].push_back({{"nodeIndex1", 9}, {"nodeIndex2", 4}});
    }
    return level.dump();
}

// The red dot goes to the middle 1.5 s before the time is up; its merge and the check after it take 2 s.
void MoveLateToTheMiddle(GameStage& game) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.Remaining() <= 1.5f; }));
    game.Press({0, -2.85f});
    // The drag covers 1.25 of the 3.2 units to the middle and is released there; the board has to
    // finish the move itself.
    game.Hold({0, -1.6f});
    game.Release({0, -1.6f});
    ASSERT_TRUE(game.scene.board->IsResolving());
}

TEST(Countdown, WaitsForAMoveThatClearsTheBoardInTime) {
    GameStage game;
    game.assets.Write("Levels/Level_2.json", OneMoveMap(false));
    game.Boot(2);
    MoveLateToTheMiddle(game);
    // The 1.5 s left have passed but the 2 s of resolving have not, so the label is at zero
    // without a lose screen.
    game.Wait(1.6f);
    EXPECT_EQ(game.Timer().m_TimmerText->text, "00:00");
    EXPECT_THAT(game.Screens(), ElementsAre("UIGameplay"));

    ASSERT_TRUE(game.WaitUntil([&] { return game.Shown("UIEndGame"); }, 1));
    // Waits well past the win, so that a loss merely put off would still show.
    game.Wait(3);
    EXPECT_FALSE(game.Shown("UILoseLevel"));
    EXPECT_THAT(game.Records("game_over"), ElementsAre(HasSubstr(R"("result":"complete")")));
}

TEST(Countdown, StandsWhenTheMoveLeavesDotsAndAllowsNoOtherMeanwhile) {
    GameStage game;
    game.assets.Write("Levels/Level_2.json", OneMoveMap(true));
    game.Boot(2);
    MoveLateToTheMiddle(game);
    game.Wait(1.6f);
    // The loss is held back here too, because the outcome is not known until the move has
    // resolved.
    EXPECT_NE(game.scene.controller->m_GameState, GameState::Lose);
    EXPECT_FALSE(game.scene.board->m_InputEnabled);

    // The green dot would go to the node that the red one has left.
    game.Press({-2.4f, -2.85f});
    // This drag goes 1.6 of the 2.4 units, which would be enough for a move if input were still
    // accepted.
    game.Hold({-0.8f, -2.85f});
    game.Release({-0.8f, -2.85f});
    game.Wait(0.5f);
    EXPECT_EQ(game.scene.board->m_DotHandlers.front()->nodeIndex, 9);

    ASSERT_TRUE(game.AwaitControl("OnButtonContinueClicked"));
    EXPECT_EQ(game.scene.controller->m_GameState, GameState::Lose);
    EXPECT_THAT(game.Records("game_over"), ElementsAre(HasSubstr(R"("reason":"time_out")")));
}

TEST(Countdown, OfAnAbandonedAttemptCannotLoseTheNext) {
    for (const int nextLevel : {3, 561}) {
        GameStage game;
        game.SetMapSeconds(2, 1);
        game.Boot(2);
        // With less than 0.02 s left, the old countdown would run out during the wait below if the
        // replay did not stop it.
        ASSERT_TRUE(game.WaitUntil([&] { return game.Remaining() < 0.02f; }));
        User().SetProgressionLevel(nextLevel);
        game.Raise(GameState::Replay);
        game.Wait(3);
        EXPECT_THAT(game.Screens(), ElementsAre("UIGameplay")) << nextLevel;
    }
}

}  // namespace
}  // namespace strandix
