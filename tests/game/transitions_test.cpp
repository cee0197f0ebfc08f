/*
 * Checks the two ways of changing screens: fading through a cover and sliding one screen out as
 * another comes in. The fade case collects timed notes from the callbacks and compares the entire
 * sequence, so order, timing and opacity are tested together. The slide case compares positions at
 * the start and after the movement. The fixture boots level 2 before each test and counts time
 * from there.
 */
#include "engine/time/frame_time.h"
#include "game/game_stage.h"
#include "game/screens/menus/ui_collection.h"
#include "game/screens/menus/ui_main_menu.h"

namespace strandix {
namespace {

using testing::ElementsAre;

class Transitions : public testing::Test {
protected:
    Transitions() {
        game.Boot(2);
        // Taken after Boot, so the times in the notes leave out the start of the game.
        m_Start = Time::Now();
    }

    // Notes each action with its time, to a twentieth of a second, and the cover's opacity.
    void Fade(const std::string& name, const ILoadingOption* option = nullptr) {
        // The inner function copies the name and the action, because the callbacks run long after
        // Fade has returned.
        const auto note = [this, name](const char* action) {
            return [this, name, action] {
                // Rounding hides the frame length: 0.26 s gives 5.2 twentieths, rounded to 5, and
                // is noted as 0.25.
                notes.push_back(fmt::format("{} {} {} {:.0f}", name, action,
                                            std::round((Time::Now() - m_Start) * 20) / 20,
                                            game.scene.ui->m_FadeLoading->m_CanvasGroup->alpha));
            };
        };
        game.scene.ui->FadeTransition(note("start"), note("end"), note("covered"), note("uncovering"),
                                      option);
    }

    GameStage game;
    GameStage::Names notes;

private:
    double m_Start = 0;
};

TEST_F(Transitions, AFadeStartedDuringAnotherFollowsItAndNeitherLosesAnAction) {
    // The values show up in the second fade's times: 0.5 s after the first ends at 0.75 it starts
    // at 1.25, covers after 1 s at 2.25, uncovers at once and ends 0.5 s later at 2.75.
    const FadeLoadingOption slow(0.5f, 1, 0, 0.5f);
    Fade("first");
    game.Wait(0.1f);
    Fade("second", &slow);
    // The watch ends at 2.7 s, just before the last fade does, so the button must stay blocked
    // through both fades and the pause between them.
    EXPECT_FALSE(game.WaitUntil([&] { return game.CanPress("OnButtonSettingClicked"); }, 2.6f));
    game.Wait(0.2f);
    EXPECT_THAT(notes, ElementsAre("first start 0 0", "first covered 0.25 1", "first uncovering 0.5 1",
                                   "first end 0.75 0", "second start 1.25 0", "second covered 2.25 1",
                                   "second uncovering 2.25 1", "second end 2.75 0"));
    EXPECT_THAT(game.Screens(), ElementsAre("UIGameplay"));
}

TEST_F(Transitions, ASlideCarriesOneScreenOutAndTheOtherIn) {
    // Each offset is where the old screen ends up. The new one starts at its opposite: for Up the
    // collection comes from y = -16 while the menu leaves to y = 16.
    const std::pair<TranslateMode, Vector3> cases[] = {{TranslateMode::Up, {0, 16, 0}},
                                                       {TranslateMode::Down, {0, -16, 0}},
                                                       {TranslateMode::Left, {-9, 0, 0}},
                                                       {TranslateMode::Right, {9, 0, 0}},
                                                       {TranslateMode::Immediately, {0, 0, 0}}};
    UIManager& ui = *game.scene.ui;
    const SceneObject& menu = ui.GetUI<UIMainMenu>()->Object();
    const SceneObject& collection = ui.GetUI<UICollection>()->Object();
    for (const auto& [mode, travel] : cases) {
        // The case before ended on the collection, so each slide first needs the menu back.
        game.scene.controller->GotoMainMenu();
        ui.Translate<UIMainMenu, UICollection>(mode);
        EXPECT_EQ(collection.LocalPosition(), -travel);
        // One wait serves all modes, sideways and immediate ones included, with 0.05 s to spare.
        game.Wait(ui.verticalDuration + 0.05f);
        EXPECT_EQ(menu.LocalPosition(), travel);
        EXPECT_EQ(collection.LocalPosition(), Vector3(0));
        EXPECT_THAT(game.Screens(), ElementsAre("UICollection"));
    }
}

}  // namespace
}  // namespace strandix
