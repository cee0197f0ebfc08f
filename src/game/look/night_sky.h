// The night sky: one picture of haze under a field of twinkling stars. It lies on a canvas, so it fills any
// window and stands still when the camera shakes. Every sky shows the same stars.
#pragma once

#include "engine/scene/scene_object.h"

namespace strandix {

// Opaque, and as large as the parent.
void AddNightSky(SceneObject& parent);

}  // namespace strandix
