/*
 * Exercises the settings, the collection and the developer panel through the same presses a player
 * would make, and checks what each leaves behind: stored switches, board input, the screen
 * returned to and the player's progress. A few tests call a handler directly, where a second press
 * could no longer reach its control. The developer panel exists only when the scene is built with
 * its setting.
 */
#include "engine/system/haptics.h"
#include "game/game_stage.h"
#include "game/screens/menus/ui_cheat_ingame.h"
#include "game/screens/menus/ui_collection.h"
#include "game/screens/menus/ui_settings.h"

namespace strandix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Settings, TheSwitchesSilenceTheButtonsAndSurviveARestart) {
    GameStage game;
    game.Boot(2);
    game.Tap("OnButtonSettingClicked");
    EXPECT_FALSE(game.scene.board->m_InputEnabled);
    // The button lies under the settings and must not be reachable through them.
    EXPECT_FALSE(game.CanPress("OnButtonCollectionClicked"));
    EXPECT_EQ(game.audio.Count("Sounds/button_pressed"), 1);
    EXPECT_THAT(game.haptics.played, SizeIs(1));
    game.Tap("ToggleSound");
    game.Tap("ToggleVibrate");
    game.Tap("OnButtonTnPClicked");
    EXPECT_THAT(game.system.openedUrls, ElementsAre("https://strandix.example/terms-of-service"));
    game.Tap("OnButtonCloseClicked");
    EXPECT_TRUE(game.scene.board->m_InputEnabled);

    game.Restart();
    game.Boot(2);
    game.Tap("OnButtonSettingClicked");
    // The count still holds the one press from before the restart, so the new tap was silent; the
    // same goes for the haptics below.
    EXPECT_EQ(game.audio.Count("Sounds/button_pressed"), 1);
    EXPECT_THAT(game.haptics.played, SizeIs(1));
    EXPECT_EQ(game.scene.ui->GetUI<UISettings>()->m_ToggleSound->Value(), 0);
    // The tap turns vibration back on, which shows that the stored state was off.
    game.Tap("ToggleVibrate");
    EXPECT_TRUE(Haptics::IsEnabled());
}

// A letter a card: finished, unlocked or locked.
std::string CardStates(const UICollection& collection) {
    std::string states;
    for (const auto& card : collection.m_CollectionItems) {
        // The background tells locked from unlocked, and the sign's faintness must agree with it.
        const bool unlocked = card->m_ZodiacBackground->sprite == card->m_m_ZodiacBackgroundActive;
        EXPECT_FLOAT_EQ(card->m_Zodiac->color.a, unlocked ? 1 : 0.05f);
        // The finished picture is tested first, since a finished card is unlocked as well.
        states += card->m_Zodiac->sprite->path.ends_with("_active") ? 'F' : unlocked ? 'U' : 'L';
    }
    return states;
}

TEST(Collection, ShowsEachSignLockedUnlockedOrFinished) {
    // Level 9 still belongs to the first sign; level 10 finishes it and unlocks the second. At 61
    // all six are finished.
    const std::pair<int, const char*> cases[] = {
        {1, "ULLLLL"}, {9, "ULLLLL"}, {10, "FULLLL"}, {35, "FFFULL"}, {61, "FFFFFF"}};
    GameStage game;
    game.Boot(2);
    for (const auto& [level, states] : cases) {
        User().SetProgressionLevel(level);
        // The screen is activated again for each level, so that its cards are filled from the new
        // progress.
        EXPECT_EQ(CardStates(*game.scene.ui->ActiveUI<UICollection>()), states) << level;
    }
}

TEST(Collection, LeadsBackToTheScreenThatOpenedIt) {
    GameStage game;
    // One sign's file is not valid JSON, and the collection still has to open and lead back.
    game.assets.Write("Zodiacs/Zodiac_3.json", "damaged");
    game.Boot(2);
    for (const std::string_view screen : {"UIGameplay", "UIWinLevel"}) {
        // Only from the level does the collection hold the board's input, and give it back on leaving.
        const bool fromLevel = screen == "UIGameplay";
        ASSERT_TRUE(game.AwaitControl("OnButtonCollectionClicked"));
        game.Tap("OnButtonCollectionClicked");
        ASSERT_TRUE(game.AwaitControl("OnButtonBackClicked"));
        EXPECT_THAT(game.Screens(), ElementsAre("UICollection"));
        if (fromLevel) {
            EXPECT_FALSE(game.scene.board->m_InputEnabled);
        }
        game.Tap("OnButtonBackClicked");
        // A second press while the screen is already leaving, made directly because the control
        // may be out of reach. It must not change where the player ends up.
        game.scene.ui->GetUI<UICollection>()->OnButtonBackClicked();
        game.Wait(0.8f);
        EXPECT_THAT(game.Screens(), ElementsAre(screen));
        if (fromLevel) {
            EXPECT_TRUE(game.scene.board->m_InputEnabled);
        }
        // Brings up the win screen, from which the second round opens the collection.
        game.Raise(GameState::Win);
    }
}

TEST(DeveloperPanel, HasNoControlUnlessAskedFor) {
    GameStage game;
    game.Boot(2);
    EXPECT_FALSE(game.Shown("DevPanel"));
}

TEST(DeveloperPanel, GoesToATypedLevelAndIgnoresWhatIsNoNumber) {
    GameStage game;
    game.Boot(2, {.devPanel = true});
    game.Tap("DevPanel");
    EXPECT_THAT(game.Texts(), Contains("Progress lv: 2, index lv: 2"));
    TextInput& input = *game.scene.ui->GetUI<UICheatIngame>()->m_InputLevel;
    // Empty, not numeric, followed by a letter, a fraction, and too large for a 32-bit integer:
    // each must be refused as a whole, not read in part.
    for (const char* text : {"", "abc", "12x", "1.5", "99999999999"}) {
        input.text = text;
        game.Tap("OnButtonGotoLevelClicked");
        EXPECT_EQ(User().GetProgressionLevel(), 2) << text;
    }
    // Refused input must not end the running attempt either.
    EXPECT_THAT(game.Records("game_over"), IsEmpty());

    // The loop set the text directly and left its last value. This time the field is emptied,
    // tapped for focus and typed into.
    input.text.clear();
    game.Tap("LevelInput");
    game.Host().Type("600");
    game.Tap("OnButtonGotoLevelClicked");
    EXPECT_THAT(game.Screens(), ElementsAre("UIGameplay"));
    game.Tap("DevPanel");
    // The progress is taken as typed, while the text for the level index reads error.
    EXPECT_THAT(game.Texts(), Contains("Progress lv: 600, index lv: error"));
}

TEST(DeveloperPanel, WithAdvertisementsOffContinueChangesNothing) {
    GameStage game;
    game.Boot(2, {.devPanel = true});
    game.Tap("DevPanel");
    game.Tap("OnButtonDisableAdClicked");
    game.Tap("OnButtonLoseClicked");
    ASSERT_TRUE(game.AwaitControl("OnButtonContinueClicked"));
    game.Tap("OnButtonContinueClicked");
    game.Wait(1);
    // With no advertisement to watch there is no reward, so the lose screen stays and Retry can
    // still be pressed.
    EXPECT_THAT(game.Screens(), ElementsAre("UILoseLevel"));
    EXPECT_TRUE(game.CanPress("OnButtonRetryClicked"));
    EXPECT_FALSE(game.scene.manager->IsAdBannerShowing());
}

}  // namespace
}  // namespace strandix
