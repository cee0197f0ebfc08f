// The plate that names a sign: a small skeleton with a skin for each. It unfolds whenever it is shown.
#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/scene/scene_object.h"

namespace strandix {

SkeletonAnimation& BuildNameTag(SceneObject& object);

}  // namespace strandix
