/*
 * Assembles the game's object tree and hands its parts to one another. BuildGameScene sets up the
 * camera, the sky and the shared services, then the screens, then the controller with its board
 * and constellation, and at last the manager that ties them together. Each step takes references
 * to what earlier steps have made, so the order cannot be changed freely. The caller gets
 * references to the four parts that it may need.
 */
#include "game/scene/game_scene.h"

#include "collections/zodiac/scene/zodiac_builder.h"
#include "common/audio/audio_builder.h"
#include "common/pools/pool_manager.h"
#include "common/time/time_manager.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/look/night_sky.h"
#include "game/look/widgets.h"
#include "game/scene/screen_builders.h"
#include "game/screens/menus/ui_cheat_ingame.h"
#include "gameops/brovik_app.h"
#include "puzzle/board/board_builder.h"
#include "puzzle/pieces/templates/piece_templates.h"

namespace strandix {
namespace {

constexpr Vector3 kZodiacPlace{0, 1, 0};

void BuildCommonServices(SceneObject& root) {
    // The right side of an assignment is evaluated first, so "Templates" joins the tree before
    // "PoolManager" does.
    root.AddChild("PoolManager").Add<PoolManager>().m_PoolInfoDict =
        BuildPieceTemplates(root.AddChild("Templates"));
    BuildAudioManager(root.AddChild("AudioManager"));
    root.AddChild("TimeManager").Add<TimeManager>();
}

UIManager& BuildScreens(SceneObject& object, const SceneSettings& settings) {
    auto& ui = object.Add<UIManager>();
    // Built whatever the settings say, because the list of popups includes it. The devPanel
    // setting decides only whether there is a control to open it.
    UICheatIngame& developerPanel = BuildDeveloperPanel(object);
    // A braced list is evaluated from left to right, so the screens are added to the tree in the
    // order written here.
    ui.m_PopupDict = {
        BuildMainMenu(object),
        BuildGameplayScreen(object),
        BuildTutorialScreen(object),
        BuildEndGameScreen(object),
        BuildWinScreen(object),
        BuildLoseScreen(object),
        BuildCollectionScreen(object),
        BuildSettingsScreen(object, settings.termsOfServiceUrl),
        developerPanel,
    };
    if (settings.devPanel) BuildDeveloperControl(object, developerPanel);
    ui.m_FadeLoading = BuildFadeCover(object);
    ui.m_InitLoading = BuildLoadingScreen(object);
    return ui;
}

GameController& BuildLevelFlow(SceneObject& root, UIManager& ui, Camera& camera) {
    auto& controller = root.AddChild("GameController").Add<GameController>();
    controller.m_UIManager = ui;
    controller.m_MainCamera = camera;
    // The controller and the board refer to each other: the board is built with the controller,
    // which therefore has to exist first, and is then stored in it.
    controller.m_Board = BuildBoard(root.AddChild("Board"), controller);
    controller.m_ZodiacAimation = BuildZodiacView(root.AddChild("Zodiac", kZodiacPlace));
    return controller;
}

}  // namespace

// Components start in the order in which they are added here. The manager comes last, so that everything is
// in place when it boots the game.
GameScene BuildGameScene(const SceneSettings& settings, OutsideServices services) {
    GameScene scene;
    Scene::Build("Game", [&](SceneObject& root) {
        auto& camera = root.AddChild("MainCamera").Add<Camera>();
        AddNightSky(AddCanvas(root, "Sky", SortingLayers::Sky));
        BuildCommonServices(root);
        scene.ui = BuildScreens(root.AddChild("UIManager"), settings);
        // Relies on the line before, which sets the reference that is followed here.
        scene.controller = BuildLevelFlow(root, *scene.ui, camera);
        scene.board = scene.controller->m_Board;
        auto& operations = root.AddChild("BrovikApp").Add<BrovikApp>(std::move(services));

        auto& manager = root.AddChild("GameManager").Add<GameManager>();
        manager.m_GameController = scene.controller;
        manager.m_MainCamera = camera;
        manager.m_BrovikApp = operations;
        // A separate flag tells whether a level was asked for, so that a request for level 0
        // differs from no request, which also leaves 0 in m_DebugLevel.
        manager.m_Debug = settings.debugLevel.has_value();
        manager.m_DebugLevel = settings.debugLevel.value_or(0);
        manager.m_Verbose = settings.verbose;
        scene.manager = manager;
    });
    return scene;
}

}  // namespace strandix
