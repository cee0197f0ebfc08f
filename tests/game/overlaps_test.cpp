// Outcomes, restarts and screen changes that run into each other.
#include "engine/core/random.h"
#include "engine/ui/control.h"
#include "game/game_stage.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Seconds the tests allow an outcome to reach its screen. It serves both as a plain wait and as a
// WaitUntil limit, so an ending longer than this would be judged too early.
constexpr float kLongestEnding = 8;

// Every state other than Win maps to the losing screen, so pass nothing but Win or Lose.
const char* ScreenAfter(GameState outcome) {
    return outcome == GameState::Win ? "UIWinLevel" : "UILoseLevel";
}

TEST(Overlaps, TheFirstOutcomeStands) {
    using enum GameState;
    // Each list is raised from left to right and its first entry is the result that must stand.
    // The longer lists also raise the same outcome twice with other states in between.
    const std::vector<GameState> cases[] = {
        {Lose, Win}, {Win, Lose}, {Win, Pause, Win}, {Lose, Pause, Play, Lose}};
    for (const auto& states : cases) {
        SCOPED_TRACE(testing::PrintToString(states));
        GameStage game;
        game.Boot(2);
        for (const GameState state : states) {
            game.Raise(state, state == Lose ? "time_out" : "");
            // The gap is short against the ending: in the last list the second Lose comes 0.3 s
            // after the first.
            game.Wait(0.1f);
        }
        game.Wait(kLongestEnding);
        EXPECT_THAT(game.Screens(), ElementsAre(ScreenAfter(states.front())));
        EXPECT_EQ(game.scene.controller->m_GameState, states.front());
        // Raising the same outcome again must not write a second record.
        EXPECT_THAT(game.Records("game_over"), SizeIs(1));
        // The input flag is checked after a loss only; for a win the left side already makes this
        // true.
        EXPECT_TRUE(states.front() == Win || !game.scene.board->m_InputEnabled);
    }
}

// In the merge, and in the check after it.
TEST(Overlaps, ABoardClearedAsTheTimeRunsOutIsWon) {
    // The loss comes 2 - 0.2 = 1.8 s or 2 - 1.2 = 0.8 s after the release, so the larger value is
    // the earlier loss.
    for (const float lossBeforeCheck : {0.2f, 1.2f}) {
        GameStage game;
        game.Boot(1);
        game.Wait(1);
        // Read before the drag begins, since Hold and Release both need the same point.
        const Vector2 target = game.scene.board->FindNode(7)->Object().Position();
        game.Press(game.scene.board->FindNode(4)->Object().Position());
        game.Hold(target);
        game.Release(target);
        game.Wait(2 - lossBeforeCheck);
        game.Raise(GameState::Lose, "time_out");
        // Watches the whole time instead of looking once at the end, so a losing screen that came
        // up and went away again fails the test too.
        EXPECT_FALSE(
            game.WaitUntil([] { return GameStage::Shown("UILoseLevel") != nullptr; }, kLongestEnding));
        EXPECT_THAT(game.Screens(), ElementsAre("UIWinLevel")) << lossBeforeCheck;
    }
}

TEST(Overlaps, OpeningALevelEndsWhatIsLeftOfTheLastEnding) {
    // One stage serves all 24 combinations, so anything left over from one pass also burdens the
    // next.
    GameStage game;
    game.Boot(2);
    for (const GameState outcome : {GameState::Win, GameState::Lose}) {
        for (const GameState opening : {GameState::Replay, GameState::Init}) {
            for (const float delay : {0.1f, 0.4f, 0.6f, 0.85f, 1.8f, 2.6f}) {
                SCOPED_TRACE(fmt::format("{} {} s after {}", NameOf(opening), delay, NameOf(outcome)));
                game.Raise(outcome);
                game.Wait(delay);
                game.Raise(opening);
                // Long enough for leftovers of the old ending to show: with a delay of 0.1 s the
                // checks run 4.1 s after the outcome.
                game.Wait(4);
                EXPECT_THAT(game.Screens(), ElementsAre("UIGameplay"));
                EXPECT_TRUE(game.scene.board->IsLive() && game.scene.board->m_InputEnabled);
                EXPECT_THAT(game.scene.board->m_DotHandlers, Not(IsEmpty()));
                EXPECT_FALSE(game.Shown("Zodiac"));
            }
        }
    }
}

TEST(Overlaps, AnOutcomeOnTheWayIntoOrOutOfTheCollectionEndsOnItsScreen) {
    GameStage game;
    game.Boot(2);
    for (const GameState outcome : {GameState::Win, GameState::Lose}) {
        // Back is pressed at frame 50 and let go at frame 65, whatever has happened by then.
        for (int outcomeFrame = 0; outcomeFrame < 115; outcomeFrame += 4) {
            SCOPED_TRACE(fmt::format("{} at frame {}", NameOf(outcome), outcomeFrame));
            // Back is pressed at the place of the settings button. The point is read while the
            // gameplay screen is up, so the press works even if an outcome has kept the collection
            // from opening.
            const Vector2 back = game.Shown("OnButtonSettingClicked")->Position();
            game.Tap("OnButtonCollectionClicked");
            for (int frame = 0; frame < 115; ++frame) {
                if (frame == outcomeFrame) game.Raise(outcome, "time_out");
                // Frames 50 to 64 hold the pointer down and the other 100 keep it up at the same
                // point. The outcome is raised first, so on a shared frame it precedes the
                // pointer.
                frame >= 50 && frame < 65 ? game.Hold(back) : game.Release(back);
            }
            EXPECT_FALSE(game.WaitUntil([&] { return game.Shown("UIGameplay"); }, 5));
            // Stops the test on a wrong screen, because the next pass relies on the replay
            // starting from a proper ending.
            ASSERT_THAT(game.Screens(), ElementsAre(ScreenAfter(outcome)));
            // Brings the level back, so that the next pass finds the settings and collection
            // buttons again.
            game.Raise(GameState::Replay);
            game.Wait(0.1f);
        }
    }
}

TEST(Overlaps, TheTutorialTakesOverFromAScreenOpenedJustBeforeIt) {
    for (const char* button : {"OnButtonSettingClicked", "OnButtonCollectionClicked"}) {
        // Each pair of button and delay gets a fresh game on level 1, as the tutorial has to be
        // still to come when the button is tapped.
        for (const float delay : {0.0f, 0.35f}) {
            GameStage game;
            game.Boot(1);
            game.Wait(delay);
            game.Tap(button);
            game.Wait(2);
            EXPECT_THAT(game.Screens(), ElementsAre("UITutorial")) << button << delay;
            EXPECT_TRUE(game.scene.board->m_InputEnabled) << button << delay;
        }
    }
}

TEST(Overlaps, ATimeOutJustBeforeTheTutorialEndsOnTheLoseScreen) {
    GameStage game;
    // Must precede Boot, so that level 1 already starts with the short countdown.
    game.SetMapSeconds(1, 0.3f);
    game.Boot(1);
    // The tutorial may not appear even for a moment, hence the watch over 3 s before the screens
    // are read.
    EXPECT_FALSE(game.WaitUntil([&] { return game.Shown("UITutorial"); }, 3));
    EXPECT_THAT(game.Screens(), ElementsAre("UILoseLevel"));
}

// Wherever a hasty player and a short countdown leave the game, it comes to rest with a way on.
TEST(Overlaps, RandomPressesAndOutcomesNeverLeaveThePlayerStuck) {
    GameStage game;
    for (int map = 2; map <= 60; ++map) game.SetMapSeconds(map, 3);
    game.Boot(2);
    // The fixed seed repeats the same presses on each run, so a failing round can be reproduced by
    // its number.
    RandomStream dice(7);
    for (int round = 0; round < 60; ++round) {
        // Kept to check after the round that the player's progress has not gone backwards.
        const int level = User().GetProgressionLevel();
        for (int step = 0; step < 25; ++step) {
            const auto controls = Scene::Root().GetInChildren<Control>();
            // Range leaves out its upper end, as the index into controls below needs. This is
            // therefore one chance in 25 per step, or about one win a round.
            if (dice.Range(0, 25) == 0) game.Raise(GameState::Win);
            if (!controls.empty())
                game.Press(controls[dice.Range(0, int(controls.size()))]->Object().Position());
            game.Step(dice.Range(0, 12));
            // Lets go wherever the pointer is, converted from screen to view coordinates. This
            // also holds when no control was found and nothing was pressed.
            game.Release(Screen::ToView(Pointer::Position()));
            game.Step(dice.Range(0, 12));
        }
        game.Wait(kLongestEnding);
        // An ad may be waiting to be closed. It is watched to its end before the screens are
        // judged.
        if (game.CanPress("AdClose")) game.WatchAd();
        SCOPED_TRACE(fmt::format("round {}", round));
        const auto screens = game.Screens();
        // Settings lying over the gameplay is the one pair of screens allowed; otherwise exactly
        // one screen must be up.
        ASSERT_TRUE(screens.size() == 1 || screens == GameStage::Names({"UIGameplay", "UISettings"}))
            << testing::PrintToString(screens);
        ASSERT_GE(User().GetProgressionLevel(), level);
        if (screens == GameStage::Names{"UIGameplay"}) {
            ASSERT_TRUE(game.scene.board->m_InputEnabled && !game.Timer().IsPaused());
        } else if (screens.front() == "UICollection") {
            // Leaving proves that Back works here. The other resting screens stay as they are, and
            // the next round's presses go on from them.
            game.Tap("OnButtonBackClicked");
            ASSERT_TRUE(game.WaitUntil([&] { return !game.Shown("UICollection"); }, 1));
        }
    }
    // Guards against an idle run: a game that rested on a proper screen without ever advancing
    // would pass all the checks above.
    EXPECT_GT(User().GetProgressionLevel(), 5);
}

}  // namespace
}  // namespace strandix
