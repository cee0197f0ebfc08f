// Draws a picture over the UIRect of its object, or without a picture a plain colour.
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace strandix {

class Image : public Renderer {
public:
    // A picture is rasterised anew for each size of rectangle: animate the object's scale, not its rectangle.
    explicit Image(const Sprite* sprite) : sprite(sprite) {}
    // A plain colour, or a gradient from top to bottom.
    explicit Image(Color fill) : Image(fill, fill) {}
    Image(Color top, Color bottom) : m_Top(top), m_Bottom(bottom) {}

    void Draw(Painter& painter) const override;
    // Has a picture rasterised ahead of need, for the rectangle as it is now.
    void Preload(const Sprite* picture) const;

    const Sprite* sprite = nullptr;
    // Fits a picture without a border inside the rectangle rather than stretching it.
    bool preserveAspect = true;

private:
    Rect PlaceOf(const Sprite& picture, const Rect& frame) const;

    Color m_Top = Color::Clear();
    Color m_Bottom = Color::Clear();
};

}  // namespace strandix
