/*
 * Places and turns a line in world space, and leaves the stretching to a separate call.
 */
#include "collections/zodiac/constellation_line.h"

namespace strandix {

float AimLine(SceneObject& line, const SceneObject& start, const SceneObject& end) {
    const Vector2 span = end.Position() - start.Position();
    // The lower half is measured from the negative x axis: straight down is 90 + 180 = 270.
    const float angle = span.y > 0 ? AngleBetween({1, 0}, span) : AngleBetween({-1, 0}, span) + 180;
    line.SetPosition(start.Position());
    line.SetRotation(RotationZ(angle));
    return glm::length(span);
}

void SetLineScale(SceneObject& line, float scaleX) {
    line.SetLocalScale({scaleX, 1, 1});
}

}  // namespace strandix
