/*
 * Starts the game under different conditions and checks which screen, level, records and banner
 * come of it. Cases about the start itself call Build and watch the time pass, while the others
 * call Boot with a stored level. Anything that changes the start, such as a rewritten
 * configuration, has to be in place before Build. Each case has its own GameStage, so no progress
 * carries over between them.
 */
#include <climits>

#include "engine/system/application.h"
#include "engine/system/resources.h"
#include "game/game_stage.h"
#include "game/startup/feedback_service.h"
#include "services/ads/house_banner.h"

namespace strandix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Searches the whole scene from its root, so it finds the banner wherever it is attached.
bool IsBannerShown() {
    return !Scene::Root().GetInChildren<HouseBanner>().empty();
}

TEST(StartUp, ShowsTheLoadingScreenUntilTheAdServiceIsReadyAndThenOpensLevelOne) {
    GameStage game;
    game.Build();
    game.Wait(0.33f);
    EXPECT_THAT(game.Screens(), ElementsAre("UIInitLoading"));
    EXPECT_FALSE(Log::IsEnabled());
    EXPECT_FALSE(Application::IsMultiTouchEnabled());

    // Together with the wait before, loading may take at most about 1.03 s.
    ASSERT_TRUE(game.WaitUntil([&] { return !game.Shown("UIInitLoading"); }, 0.7f));
    EXPECT_THAT(game.Screens(), ElementsAre("UIGameplay"));
    game.Wait(1);
    EXPECT_THAT(game.Screens(), ElementsAre("UITutorial"));
    EXPECT_THAT(game.Records("game_start"),
                ElementsAre(R"({"level":1,"game_mode":"main_normal","coin":0,"area_completed":1})"));
    EXPECT_THROW(game.scene.manager->AddService<FeedbackService>(), std::invalid_argument);
}

TEST(StartUp, TheBannerFirstShowsOnLevelTwo) {
    GameStage game;
    game.Boot(1);
    // Watches for 3 s, so a banner that shows only briefly on level one is noticed too.
    EXPECT_FALSE(game.WaitUntil(IsBannerShown, 3));

    game.Raise(GameState::Win);
    ASSERT_TRUE(game.AwaitControl("OnButtonNextClicked"));
    // The winning screen still belongs to level one; the banner may come only once Next has been
    // tapped.
    EXPECT_FALSE(IsBannerShown());
    game.Tap("OnButtonNextClicked");
    EXPECT_TRUE(game.WaitUntil(IsBannerShown, 1));
}

TEST(StartUp, TheDebugStartOpensItsLevelWithoutRecordOrBanner) {
    GameStage game;
    game.Build({.debugLevel = 12});
    game.Wait(2);
    EXPECT_EQ(User().GetProgressionLevel(), 12);
    EXPECT_EQ(game.scene.board->m_LevelIndex, 12);
    EXPECT_THAT(game.Screens(), ElementsAre("UIGameplay"));
    EXPECT_THAT(game.Records("game_start"), IsEmpty());
    EXPECT_FALSE(IsBannerShown());
}

TEST(StartUp, ABadConfigurationEndsTheGameWithOneNotice) {
    GameStage game;
    std::string config = Resources::ReadFile("app_configs.ini").value();
    // A semicolon turns the rest of an ini line into a comment, so the key goes missing. If the
    // key were not in the file at all, insert would throw and the test would fail.
    config.insert(config.find("MAX_android_rewarded_ad_id"), ";");
    // Written before Build, so that the start reads the changed file.
    game.assets.Write("app_configs.ini", config);
    game.Build();
    game.Wait(1);
    EXPECT_EQ(Application::RequestedExit(), 1);
    EXPECT_THAT(game.log.Take(LogLevel::Notice), ElementsAre(HasSubstr("MAX_android_rewarded_ad_id")));
}

TEST(StartUp, AStoredLevelBelowOneReadsAsTheFirst) {
    // The smallest int is included because negating it or subtracting from it would overflow.
    for (const int stored : {0, -7, INT_MIN}) {
        GameStage game;
        game.Boot(stored);
        EXPECT_EQ(game.scene.board->m_LevelIndex, 1) << stored;
    }
}

TEST(StartUp, ALevelBeyondTheLastShowsAnEmptyBoardWithWorkingButtons) {
    GameStage game;
    game.Boot(INT_MAX);
    EXPECT_THAT(game.scene.board->m_NodeHandlers, IsEmpty());
    game.Tap("OnButtonSettingClicked");
    game.Tap("OnButtonResetClicked");
    // With no countdown started there is no time to take a share of, and the record must still
    // hold a plain 0.0.
    EXPECT_THAT(game.Records("game_over"), ElementsAre(HasSubstr(R"("playtime_percentage":0.0)")));

    // No countdown has ever been started.
    game.Raise(GameState::Lose, "time_out");
    ASSERT_TRUE(game.AwaitControl("OnButtonRetryClicked"));
    game.Tap("OnButtonRetryClicked");
    game.Raise(GameState::Win);
    ASSERT_TRUE(game.AwaitControl("OnButtonNextClicked"));
    game.Tap("OnButtonNextClicked");
    // Winning the highest possible level must leave the number as it is instead of overflowing.
    EXPECT_EQ(User().GetProgressionLevel(), INT_MAX);
    EXPECT_THAT(game.Screens(), ElementsAre("UIGameplay"));
}

}  // namespace
}  // namespace strandix
