// The fireworks of the constellation view.
#pragma once

#include "engine/graphics/particle_system.h"
#include "engine/scene/scene_object.h"

namespace strandix {

// The burst that opens an animated drawing. It has died away before the first line is whole.
ParticleSystem& AddExplosion(SceneObject& parent);
// Golden rays, a gilded ring and a shower of stars, which start whenever `parent` is shown.
void AddCelebration(SceneObject& parent);

}  // namespace strandix
