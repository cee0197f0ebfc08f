// Small motions that keep a screen alive. They are only for show, and start again whenever it is shown.
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace strandix {

// Calls `pose` every frame with the seconds since the object was shown.
void Animate(SceneObject& object, std::function<void(SceneObject&, float seconds)> pose);

// Swells and sinks a little, to draw the eye.
void Breathe(SceneObject& object);
// Fades in, gliding to its place from so far off.
void Arrive(SceneObject& object, Vector2 offset, float delay = 0);

}  // namespace strandix
