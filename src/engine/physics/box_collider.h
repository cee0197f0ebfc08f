// A box that the pointer can hit, and the ray cast that finds it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace strandix {

class Camera;

// It is hit only while it is enabled and shown.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Vector2 size = Vector2(1)) : size(size) {}

    Vector2 size;
    // Relative to its object.
    Vector2 centre{0};
};

// The collider under a pixel, or null. Of several, the one whose middle is nearest, and among equals the one
// drawn on top.
BoxCollider* Raycast(const Camera& camera, Vector2 pixel);

}  // namespace strandix
