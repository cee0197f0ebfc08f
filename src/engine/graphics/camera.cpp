/*
 * Turns pixels into world points and back by shifting the screen's view by the camera object's
 * position.
 */
#include "engine/graphics/camera.h"

#include "engine/system/screen.h"

namespace strandix {

Vector3 Camera::ScreenToWorld(Vector2 pixel) const {
    return {Screen::ToView(pixel) + Vector2(Object().Position()), 0};
}

Vector2 Camera::WorldToScreen(Vector3 point) const {
    return Screen::ToPixel(point - Object().Position());
}

}  // namespace strandix
