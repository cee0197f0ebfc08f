// The whole scene on a test stage, with the local services, and the few things that the tests ask of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "game/scene/game_scene.h"
#include "game/screens/level/ui_timer.h"
#include "support/stage.h"

namespace strandix {

class GameStage : public Stage {
public:
    using Names = std::vector<std::string>;

    using Stage::Stage;

    // Builds the scene; and goes on until the stored level is under way.
    void Build(const SceneSettings& settings = {});
    void Boot(int level, const SceneSettings& settings = {});
    // Gives a packaged map another countdown.
    void SetMapSeconds(int map, float seconds);

    static void Raise(GameState state, std::string_view message = "");
    // A shown object of this name, or null.
    static SceneObject* Shown(std::string_view name);
    // Whether a press on the control would reach it.
    static bool CanPress(std::string_view control);
    // Fails the test if it would not.
    void Tap(std::string_view control);
    bool AwaitControl(std::string_view control);
    // From the lose screen's Continue to the advertisement's close button.
    void WatchAd();

    // The screens and overlays that are shown.
    Names Screens() const;
    static Names Texts();
    UITimer& Timer() const;
    float Remaining() const { return Timer().GetDuration() - Timer().GetEscapeTime(); }
    // The parameters of each such event that reached the analytics service, as JSON.
    Names Records(std::string_view event) const;

    GameScene scene;

private:
    TempFolder m_Data;
};

}  // namespace strandix
