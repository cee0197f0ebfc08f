// The star and the line that constellations are drawn with.
#pragma once

#include "collections/zodiac/zodiac_line_dot.h"
#include "engine/scene/scene_object.h"

namespace strandix {

ZodiacLineDot& BuildStar(SceneObject& object);
// `length` is how long it is at an x scale of 1.
void BuildStarLine(SceneObject& object, float length);

}  // namespace strandix
