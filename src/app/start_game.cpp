/*
 * Turns the parsed options into what a host and the game need. The window's settings contain the
 * engine's, so a default chosen for the engine holds in both.
 */
#include "app/start_game.h"

#include "common/look/sorting_layers.h"
#include "engine/core/log.h"
#include "platform/system/folders.h"
#include "services/local_services.h"

namespace strandix {

EngineSettings EngineSettingsFor(const Options& options) {
    // An empty assets folder means the packaged one. The screen is measured even when a size is
    // given, since value_or evaluates its argument first.
    return {
        .assetFolders = {options.assetsFolder.empty() ? PackagedAssetsFolder() : options.assetsFolder},
        .sortingLayers = SortingLayers::BackToFront(),
        .screen = {options.size.value_or(ScreenMetrics().size)},
        .seed = options.seed,
    };
}

WindowSettings WindowSettingsFor(const Options& options) {
    // The size goes on as it stands, perhaps empty, while the engine settings inside already have
    // the screen's size filled in.
    return {
        .engine = EngineSettingsFor(options),
        .size = options.size,
        .dataFolder = options.dataFolder,
        .title = "Strandix",
        .icon = "Art/Brand/icon",
    };
}

GameScene StartGame(const Options& options) {
    // The game switches the log off itself, but only once its start-up has had its say.
    Log::SetEnabled(options.verbose);
    const SceneSettings settings{
        .debugLevel = options.level, .devPanel = options.devPanel, .verbose = options.verbose};
    return BuildGameScene(settings, LocalServices(options.dataFolder).Services());
}

}  // namespace strandix
