// The ways that a player goes through the game, from a fresh install onward.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/system/preferences.h"
#include "play/whole_game.h"

namespace strandix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Not;

// Six seconds on the clock; 3 to 1 wins.
constexpr std::string_view kHurriedMap = R"({"level":2,"time":0.1,"boardScale":1,
    "nodes":[{"nodeIndex":0,"position":{"x":-2},"colors":[1]},{"nodeIndex":1},
             {"nodeIndex":2,"position":{"x":2},"colors":[1]},{"nodeIndex":3,"position":{"y":2},"colors":[1]}],
    "lines":[{"nodeIndex1":0,"nodeIndex2":1},{"nodeIndex1":1,"nodeIndex2":2},{"nodeIndex1":1,"nodeIndex2":3}]})";

// The only move lets the stack fill the last free node.
constexpr std::string_view kTrapMap = R"({"level":2,"time":2,"boardScale":1,
    "nodes":[{"nodeIndex":0,"position":{"x":-2},"colors":[1],"stackColors":[2]},{"nodeIndex":1}],
    "lines":[{"nodeIndex1":0,"nodeIndex2":1}]})";

class Journeys : public WholeGame {
protected:
    // The named fields of each "game_over" record.
    std::vector<std::string> Endings(std::initializer_list<const char*> fields) const {
        std::vector<std::string> endings;
        for (const Json& record : Records("game_over")) {
            Json picked = Json::array();
            // A missing field becomes null instead of throwing, so it shows up in the compared
            // text. A full record gives for example [1,"complete",0,0].
            for (const char* field : fields) picked.push_back(record.value(field, Json()));
            endings.push_back(picked.dump());
        }
        return endings;
    }

    // Takes the offer on the lose screen and closes the advertisement after the given time. Two
    // seconds are too short to earn the continue, six are enough. While it shows, its close button
    // is the only one and the banner is hidden. The last half second runs on the game's clock if
    // the game goes on.
    void WatchAdvertisement(float seconds) {
        game->Tap("OnButtonContinueClicked");
        game->Host().Wait(seconds);
        EXPECT_THAT(State().buttons, ElementsAre(Key("AdClose")));
        EXPECT_FALSE(State().banner);
        game->Tap("AdClose");
        game->Host().Wait(0.5f);
    }
};

TEST_F(Journeys, AFreshInstallLearnsTheMoveWinsAndFindsEverythingAgainAfterARestart) {
    Launch();
    // A single frame, since the loading screen would be gone after a longer wait.
    game->Host().Step();
    EXPECT_THAT(State().screens, ElementsAre("UIInitLoading"));
    game->WaitForScreen("UITutorial");
    const float onTheClock = State().remaining;
    game->Host().Wait(3);
    // Exactly equal after three seconds: the clock stands still during the tutorial.
    EXPECT_EQ(State().remaining, onTheClock);
    EXPECT_FALSE(State().banner);

    game->Move(4, 7);
    game->WaitForScreen("UIWinLevel");
    EXPECT_EQ(State().level, 1) << "progress moves only on Next";
    game->Tap("OnButtonNextClicked");
    game->WaitForBoard();
    game->Host().Wait(1);
    EXPECT_THAT(State().screens, ElementsAre("UIGameplay"));
    EXPECT_TRUE(State().banner);

    game->Tap("OnButtonSettingClicked");
    // Both are switched off here and looked at only after the restart, to show that the choice was
    // stored.
    game->Tap("ToggleSound");
    game->Tap("ToggleVibrate");
    const std::string levelOrder = Preferences::GetString("_level_dict_1");
    EXPECT_THAT(
        Records("game_start"),
        ElementsAre(Json{{"level", 1}, {"game_mode", "main_normal"}, {"coin", 0}, {"area_completed", 1}},
                    Json{{"level", 2}, {"game_mode", "main_normal"}, {"coin", 0}, {"area_completed", 1}}));
    EXPECT_THAT(Endings({"level", "result", "retry", "continue"}), ElementsAre(R"([1,"complete",0,0])"));

    // Another seed for the second run: the later comparison of _level_dict_1 shows that the stored
    // text is kept and not made anew from it.
    options.seed = 2;
    Launch();
    // Drops what was recorded before the restart, so the checks below see only the second run.
    audio.played.clear();
    haptics.played.clear();
    Solve();
    EXPECT_EQ(State().level, 2);
    EXPECT_EQ(State().gameState, GameState::Win);
    EXPECT_THAT(levelOrder, testing::HasSubstr("560"));
    EXPECT_EQ(Preferences::GetString("_level_dict_1"), levelOrder);
    // Sounds are still handed to the audio, but with gain 0; vibrations are not asked for at all.
    EXPECT_THAT(audio.played, testing::Each(testing::Field(&RecordingAudio::Sound::gain, 0)));
    EXPECT_THAT(haptics.played, IsEmpty());
    EXPECT_THAT(log.Take(LogLevel::Notice), IsEmpty());
}

TEST_F(Journeys, ATimeOutOffersThirtySecondsForAWholeAdvertisementOnce) {
    assets.Write("Levels/Level_2.json", kHurriedMap);
    LaunchAtLevel(2);
    game->WaitForScreen("UILoseLevel");

    WatchAdvertisement(2);
    EXPECT_THAT(State().screens, ElementsAre("UILoseLevel")) << "closed early";
    EXPECT_TRUE(State().banner);

    game->Host().Wait(3);
    WatchAdvertisement(6);
    EXPECT_THAT(State().screens, ElementsAre("UIGameplay"));
    EXPECT_EQ(State().gameState, GameState::Continue);
    // The continue gives 30 seconds, and half a second has passed since the advertisement closed.
    EXPECT_NEAR(State().remaining, 29.5f, 0.2f);
    EXPECT_TRUE(State().banner);

    // Longer than the 30 seconds granted, so the second time out falls within the limit. This time
    // no continue is offered.
    game->WaitForScreen("UILoseLevel", 35);
    EXPECT_THAT(State().buttons, ElementsAre(Key("OnButtonRetryClicked")));
    EXPECT_THAT(Endings({"result", "reason"}),
                ElementsAre(R"(["lose","time_out"])", R"(["lose","time_out"])"));
}

TEST_F(Journeys, ALevelWonAfterAContinueReportsItAndItsTime) {
    assets.Write("Levels/Level_2.json", kHurriedMap);
    system.online = false;
    LaunchAtLevel(2);
    WatchAdvertisement(6);
    game->Move(3, 1);
    game->WaitForScreen("UIWinLevel");

    // Record 0 is the time out before the continue, record 1 the win.
    const Json record = Records("game_over").at(1);
    EXPECT_EQ(record.at("continue"), 1);
    // The six seconds of the advertisement are not counted; with them the duration would be above
    // 14.
    EXPECT_NEAR(record.at("duration").get<double>(), 8.6, 0.3);
    // 36 is the six seconds of the map plus the 30 of the continue, so 8.6 seconds give about 23.9
    // percent.
    EXPECT_NEAR(record.at("playtime_percentage").get<double>(),
                record.at("duration").get<double>() / 36 * 100, 0.01);
}

TEST_F(Journeys, RunningOutOfMovesOffersOnlyARetryWhichStartsTheLevelAfresh) {
    assets.Write("Levels/Level_2.json", kTrapMap);
    LaunchAtLevel(2);
    game->Host().Wait(3);
    // The dot moves to node 1 and the one stacked below it takes node 0. Both nodes are then full
    // and nothing can move.
    game->Move(0, 1);
    game->WaitForScreen("UILoseLevel");
    EXPECT_THAT(State().buttons, ElementsAre(Key("OnButtonRetryClicked")));

    game->Tap("OnButtonRetryClicked");
    game->WaitForBoard();
    const GameSnapshot state = State();
    EXPECT_THAT(state.screens, ElementsAre("UIGameplay"));
    // One dot and its stack again, as in the map, so nothing of the lost attempt is left on the
    // board.
    EXPECT_EQ(state.dotObjects, 1);
    EXPECT_THAT(state.nodes.at(0).stack, ElementsAre(DotColor::Green));
    // The map's time of 2 is in minutes, so a full clock starts at 120 seconds.
    EXPECT_GT(state.remaining, 119);
    // The retry adds no second start record to that of the launch.
    EXPECT_EQ(Records("game_start").size(), 1U);
    EXPECT_THAT(Endings({"result", "reason"}),
                ElementsAre(R"(["lose","out_of_move"])", R"(["lose","time_out"])"));
}

TEST_F(Journeys, SkippingTheStarsBringsTheWinScreenSoonerForThatLevelOnly) {
    LaunchAtLevel(2);
    Solve();
    game->Tap("OnButtonSkipClicked");
    game->WaitForScreen("UIWinLevel", 1.2f);

    game->Tap("OnButtonNextClicked");
    Solve();
    // Without a skip, three seconds pass with no screen, while 1.2 were enough after it. The skip
    // must therefore not carry over to this level.
    game->Host().Wait(3);
    EXPECT_THAT(State().screens, IsEmpty());
    game->WaitForScreen("UIWinLevel");
}

TEST_F(Journeys, TheTenthLevelDrawsAllTenLinesAndCompletesTheSign) {
    LaunchAtLevel(10);
    Solve();
    // Forgets the sounds of the moves, so the counts below belong to the stars and lines drawn
    // after the win: one button_pressed for each of the ten lines.
    audio.played.clear();
    game->WaitForScreen("UIWinLevel");
    EXPECT_EQ(audio.Count("Sounds/zodiac_all_star_appear"), 1);
    EXPECT_EQ(audio.Count("Sounds/button_pressed"), 10);
    EXPECT_EQ(audio.Count("Sounds/zodiac_complete"), 1);

    game->Tap("OnButtonCollectionClicked");
    game->WaitForScreen("UICollection");
    EXPECT_TRUE(State().Says("Aries"));
    game->Tap("OnButtonBackClicked");
    game->Tap("OnButtonNextClicked");
    game->WaitForBoard();
    EXPECT_EQ(State().map, 11);
    EXPECT_EQ(Records("game_start").back().at("area_completed"), 2);
}

TEST_F(Journeys, TheSettingsAndTheCollectionShieldTheBoardWhileTheClockRunsOn) {
    LaunchAtLevel(2);
    const auto [from, to] = SolutionOf(2).front();
    // The state is taken anew at each call, so the same check serves before and after a drag. The
    // capture to = to makes a plain variable of the structured binding.
    const auto isFree = [&, to = to] {
        return std::ranges::count(State().dots, to, &GameSnapshot::DotView::node) == 0;
    };
    const float onTheClock = State().remaining;

    game->Tap("OnButtonSettingClicked");
    game->Tap("OnButtonTnPClicked");
    EXPECT_THAT(system.openedUrls, ElementsAre(testing::EndsWith(".example/terms-of-service")));
    EXPECT_THAT(State().buttons, Not(Contains(Key("OnButtonCollectionClicked"))));
    game->Tap("OnButtonCloseClicked");

    game->Tap("OnButtonCollectionClicked");
    game->WaitForScreen("UICollection");
    // This move is a valid one, as the same drag further down shows, so only the collection can
    // keep it from the board.
    game->Drag(from, to);
    game->Host().Wait(2);
    EXPECT_TRUE(isFree());
    game->Tap("OnButtonBackClicked");
    game->WaitForScreen("UIGameplay");
    // The wait accounts for two seconds; the rest passed while the screens were opened and closed,
    // so the clock ran there too.
    EXPECT_LT(State().remaining, onTheClock - 3);

    game->Drag(from, to);
    EXPECT_FALSE(isFree());
    game->Tap("OnButtonSettingClicked");
    game->Tap("OnButtonResetClicked");
    game->WaitForBoard();
    EXPECT_TRUE(isFree());
}

TEST_F(Journeys, TimeInTheBackgroundIsNotTakenOffTheClock) {
    LaunchAtLevel(2);
    const float onTheClock = State().remaining;
    game->Host().Pause();
    game->Host().Wait(600);
    game->Host().Resume();
    // The first frame after the pause is where 600 seconds would be taken off at once if they
    // counted.
    game->Host().Step();
    EXPECT_NEAR(State().remaining, onTheClock, 0.1f);
}

TEST_F(Journeys, PastTheLastLevelTheBoardIsEmptyAndTheButtonsStillWork) {
    LaunchAtLevel(560);
    Solve();
    game->Tap("OnButtonNextClicked");
    // A plain wait, because no board comes after level 560. Five minutes must pass without
    // anything that blocks the buttons.
    game->Host().Wait(300);
    EXPECT_THAT(State().nodes, IsEmpty());
    game->Tap("OnButtonCollectionClicked");
    game->Tap("OnButtonBackClicked");
    game->WaitForScreen("UIGameplay");
    EXPECT_EQ(State().level, 561);
}

}  // namespace
}  // namespace strandix
