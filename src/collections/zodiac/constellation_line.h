// What both constellation views do with a line: an object that runs from its origin along its x axis, and is
// as long as its x scale makes it.
#pragma once

#include "engine/scene/scene_object.h"

namespace strandix {

// Puts the line on the one star, pointing at the other, and returns how far apart they are.
float AimLine(SceneObject& line, const SceneObject& start, const SceneObject& end);
void SetLineScale(SceneObject& line, float scaleX);

}  // namespace strandix
