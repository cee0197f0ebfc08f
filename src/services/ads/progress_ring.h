// Draws so much of a round picture as a clock's hand has swept, from twelve o'clock.
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace strandix {

class ProgressRing : public Renderer {
public:
    // The picture is square, with a clear margin around its circle.
    explicit ProgressRing(const Sprite* sprite) : m_Sprite(sprite) {}

    void Draw(Painter& painter) const override;

    // From 0 to 1.
    float progress = 0;

private:
    const Sprite* m_Sprite;
};

}  // namespace strandix
