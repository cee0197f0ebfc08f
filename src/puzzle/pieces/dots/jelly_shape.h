// The outline of a stretched dot: a round body, drawn out like a drop into a strand with a round tip.
//
// The bones say only where the tip is. The outline is the envelope of a circle that shrinks as it slides from
// the body to the tip, so it has no corner whichever bones are pulled, and however they cross. Each point
// wears the part of the round picture that faces the same way, which keeps the light coming from one side and
// the edge sharp.
#pragma once

#include "engine/core/math.h"
#include "engine/graphics/painter.h"

namespace strandix {

// Draws a sprite at a place within the painter's present one.
void DrawQuad(Painter& painter, const Sprite& sprite, const Affine& placement);

class JellyShape {
public:
    // Of the dot at rest, and of the disc in its pictures.
    static constexpr float kRadius = 0.45f;

    struct Circle {
        Vector2 centre;
        float radius;
    };
    // A point of the outline lies on its circle, in the direction of its normal.
    struct Contact {
        Circle circle;
        Vector2 normal;
    };

    explicit JellyShape(Vector2 pull);

    // Counterclockwise from the tip, and round to it again as `index` reaches kContactCount.
    Contact ContactAt(int index) const;

    void DrawSkin(Painter& painter, const Sprite& sprite) const;
    // For what floats in the body or shines on it: that shrinks with the body, but never smears.
    void DrawInBody(Painter& painter, const Sprite& sprite) const;

    static constexpr int kTipSteps = 8;
    static constexpr int kStrandSteps = 20;
    static constexpr int kBodySteps = 10;
    static constexpr int kContactCount = 2 * (kTipSteps + kStrandSteps + kBodySteps);

private:
    // `along` runs from 0 at the body to 1 at the tip.
    Circle CircleAt(float along) const;
    float FacingAt(float along) const;

    Vector2 m_Axis;
    float m_Length;
    float m_BodyRadius;
    float m_TipRadius;
    float m_Flare;
};

}  // namespace strandix
