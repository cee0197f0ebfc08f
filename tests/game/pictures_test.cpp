// Walks through every screen in windows of several shapes, checks where its controls lie, and leaves a
// picture of it for people to look at.
#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"
#include "game/game_stage.h"
#include "game/look/widgets.h"
#include "game/scene/screen_builders.h"
#include "game/screens/menus/ui_level_node.h"
#include "game/screens/menus/ui_main_menu.h"

namespace strandix {
namespace {

// Smallest width or height a control may have, in view units.
constexpr float kFingertip = 1.2f;

class Pictures : public testing::TestWithParam<Vector2Int> {
protected:
    // Waits for movement to settle, then checks the controls below the UI root before taking the
    // picture. Controls elsewhere in the scene are not checked.
    void Look(std::string_view screen) {
        game.Wait(0.6f);
        Rect room = Screen::SafeView();
        // Takes the banner's strip off the safe area, so a control reaching into it fails.
        room.min.y += kBannerHeight;
        for (const Control* control : game.scene.ui->Object().GetInChildren<Control>()) {
            const SceneObject& object = control->Object();
            const Rect area = Rect::Around(object.Position(), object.Get<UIRect>()->Size());
            // Two opposite corners are enough, because both rectangles are parallel to the axes.
            EXPECT_TRUE(room.Contains(area.min) && room.Contains(area.max))
                << object.Name() << " on " << screen;
            // The small allowance absorbs rounding: a side of 1.19995 still passes.
            EXPECT_GE(std::min(area.Size().x, area.Size().y) + 1e-4f, kFingertip) << object.Name();
        }
        game.SaveShot(fmt::format("screen_{}_{}x{}", screen, GetParam().x, GetParam().y));
    }

    GameStage game{GetParam()};
};

TEST_P(Pictures, OfEveryScreen) {
    // Build instead of Boot leaves the loading screen up for the first picture. That one is saved
    // directly, without the checks in Look.
    game.Build();
    game.Wait(0.2f);
    game.SaveShot(fmt::format("screen_loading_{}x{}", GetParam().x, GetParam().y));
    game.Wait(1.8f);
    Look("tutorial");

    // Has to be set before Init is raised, which then opens level 37.
    User().SetProgressionLevel(37);
    game.Raise(GameState::Init);
    game.Wait(1.5f);
    Look("gameplay");
    // Resizes a running game. The picture's name still carries the size from the parameter, not
    // 700x800.
    game.Host().Resize({700, 800});
    Look("gameplay_resized");
    game.Tap("OnButtonSettingClicked");
    game.Tap("OnButtonCloseClicked");
    game.Host().Resize(GetParam());
    // One step lets the restored size take effect before the next tap.
    game.Step();
    game.Tap("OnButtonSettingClicked");
    game.Tap("ToggleVibrate");
    Look("settings");
    game.Tap("OnButtonCloseClicked");
    game.Tap("OnButtonCollectionClicked");
    ASSERT_TRUE(game.AwaitControl("OnButtonBackClicked"));
    Look("collection");

    // The reason doubles as the name of the picture.
    for (const char* reason : {"time_out", "out_of_move"}) {
        game.Raise(GameState::Lose, reason);
        ASSERT_TRUE(game.AwaitControl("OnButtonRetryClicked"));
        Look(reason);
        game.Tap("OnButtonRetryClicked");
        game.Wait(1);
    }

    game.Raise(GameState::Win);
    // With the wait inside Look, the picture is taken 1 s after the win, before the test waits for
    // the Next button.
    game.Wait(0.4f);
    Look("skip");
    ASSERT_TRUE(game.AwaitControl("OnButtonNextClicked"));
    Look("win");

    game.scene.controller->GotoMainMenu();
    SceneObject& path = *game.scene.ui->GetUI<UIMainMenu>()->m_LevelNodeRoot;
    // Places five nodes 1.6 apart, from x = -3.2 with level 35 to x = 3.2 with level 39.
    for (int step = -2; step <= 2; ++step) BuildLevelNode(path, {1.6f * step, 0}).Set(37 + step, 37);
    EXPECT_THAT(game.Texts(), testing::Contains("LEVEL 37"));
    game.Tap("OnButtonCheatLevelClicked");
    Look("main_menu");

    // The developer panel is an option of Boot, so it needs a fresh start.
    game.Restart();
    game.Boot(61, {.devPanel = true});
    game.Tap("DevPanel");
    Look("developer");
}

// Runs the whole walk once for each window and names the runs by size, such as 540x960.
INSTANTIATE_TEST_SUITE_P(Windows, Pictures, testing::Values(Vector2Int(540, 960), Vector2Int(1280, 720)),
                         [](const auto& window) {
                             return fmt::format("{}x{}", window.param.x, window.param.y);
                         });

}  // namespace
}  // namespace strandix
