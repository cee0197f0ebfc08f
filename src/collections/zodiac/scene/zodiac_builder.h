// Assembles the two constellation views, with their art and templates.
#pragma once

#include <span>

#include "collections/zodiac/zodiac_animation.h"
#include "collections/zodiac/zodiac_pattern.h"
#include "engine/scene/scene_object.h"

namespace strandix {

// A ring about 7.7 units across, with the name tag on its bottom. The object is left hidden.
ZodiacAnimation& BuildZodiacView(SceneObject& object);

// With stars at these local positions, in drawing order. The picture may be null.
ZodiacPattern& BuildZodiacPattern(SceneObject& object, std::span<const Vector3> stars, const Sprite* picture);

}  // namespace strandix
