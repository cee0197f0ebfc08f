// Assembles the scene's AudioManager: its mixer, the template of its voices and the game's clips.
#pragma once

#include "common/audio/audio_manager.h"
#include "engine/scene/scene_object.h"

namespace strandix {

AudioManager& BuildAudioManager(SceneObject& object);

}  // namespace strandix
