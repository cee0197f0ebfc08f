// The two ways in which a screen's content arrives. Each ends an entrance that is still under way.
#pragma once

#include "engine/scene/scene_object.h"

namespace strandix {

// The content must have a canvas group.
void FadeIn(SceneObject& content, float duration);
// From a little smaller, with an overshoot.
void PopIn(SceneObject& content, float duration);

}  // namespace strandix
