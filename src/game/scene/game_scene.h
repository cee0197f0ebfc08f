// The game's one scene. Building it starts the game.
#pragma once

#include <optional>
#include <string>

#include "game/flow/game_controller.h"
#include "game/screens/transitions/ui_manager.h"
#include "game/startup/game_manager.h"
#include "gameops/sdk/outside_services.h"
#include "puzzle/board/board.h"

namespace strandix {

struct SceneSettings {
    // Becomes the progression level, and opens without waiting for the start-up.
    std::optional<int> debugLevel;
    // Adds the control that opens the developer panel.
    bool devPanel = false;
    // Leaves the log on.
    bool verbose = false;
    std::string termsOfServiceUrl = "https://strandix.example/terms-of-service";
};

struct GameScene {
    Ref<GameManager> manager;
    Ref<GameController> controller;
    Ref<Board> board;
    Ref<UIManager> ui;
};

// With a bad configuration the game says so in a notice and asks the application to quit.
GameScene BuildGameScene(const SceneSettings& settings, OutsideServices services);

}  // namespace strandix
