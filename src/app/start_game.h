// Where the layers meet: the game's scene, on the local services, in whichever host is running the engine.
#pragma once

#include "app/options.h"
#include "engine/engine.h"
#include "game/scene/game_scene.h"
#include "platform/host/window_host.h"

namespace strandix {

// What a host needs to know to run this game.
EngineSettings EngineSettingsFor(const Options& options);
WindowSettings WindowSettingsFor(const Options& options);

// Builds the scene in the running engine, which starts the game.
GameScene StartGame(const Options& options);

}  // namespace strandix
