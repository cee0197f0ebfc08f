#include "game/game_stage.h"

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
    EXPECT_EQ(label.text, "00:10");
    EXPECT_EQ(label.color, Color::White());

    ASSERT_TRUE(game.WaitUntil([&] { return label.text == "00:09"; }, 1));
    EXPECT_EQ(label.color, (Color{1, 0, 0, 1}));
    game.Wait(0.15f);
    EXPECT_NEAR(label.Object().LocalScale().x, 1.3f, 0.02f);
    game.Wait(0.2f);
    EXPECT_EQ(label.Object().LocalScale(), Vector3(1));

    game.Raise(GameState::Replay);
    game.Wait(0.2f);
    EXPECT_EQ(label.text, "00:12");
    EXPECT_EQ(label.color, Color::White());
}

TEST(Countdown, RunsOutBehindTheSettingsAndAnAdvertisementBuysThirtySecondsOnce) {
    GameStage game;
    game.SetMapSeconds(2, 2);
    game.Boot(2);
    game.Tap("OnButtonSettingClicked");
    ASSERT_TRUE(game.AwaitControl("OnButtonContinueClicked"));
    EXPECT_THAT(game.Screens(), ElementsAre("UILoseLevel"));

    game.Tap("OnButtonContinueClicked");
    game.WatchAd();
    EXPECT_THAT(game.Screens(), ElementsAre("UIGameplay"));
    EXPECT_TRUE(game.scene.board->m_InputEnabled && game.scene.board->IsLive());
    EXPECT_NEAR(game.Remaining(), 29.8f, 0.2f);
    EXPECT_EQ(game.Timer().m_TimmerText->text, "00:29");

    game.Wait(29);
    ASSERT_TRUE(game.AwaitControl("OnButtonRetryClicked"));
    EXPECT_FALSE(game.Shown("OnButtonContinueClicked"));
    EXPECT_THAT(game.Records("game_over"), ElementsAre(HasSubstr("time_out"), HasSubstr("time_out")));
}

TEST(Countdown, OfAnAbandonedAttemptCannotLoseTheNext) {
    for (const int nextLevel : {3, 561}) {
        GameStage game;
        game.SetMapSeconds(2, 1);
        game.Boot(2);
        ASSERT_TRUE(game.WaitUntil([&] { return game.Remaining() < 0.02f; }));
        User().SetProgressionLevel(nextLevel);
        game.Raise(GameState::Replay);
        game.Wait(3);
        EXPECT_THAT(game.Screens(), ElementsAre("UIGameplay")) << nextLevel;
    }
}

}  // namespace
}  // namespace strandix
