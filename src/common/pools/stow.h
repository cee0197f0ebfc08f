// How every pool puts away a scene object that it has been given back.
#pragma once

#include "engine/scene/scene_object.h"

namespace strandix {

// Hides the object and parks it upright at the origin of `poolRoot`. It keeps its scale in the world.
inline void Stow(SceneObject& object, SceneObject& poolRoot) {
    object.SetActive(false);
    object.SetParent(poolRoot, Keep::WorldPose);
    object.SetRotation(kNoRotation);
    object.SetLocalPosition(Vector3(0));
}

}  // namespace strandix
