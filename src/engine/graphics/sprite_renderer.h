// Draws a sprite at its own size, with its pivot on the object.
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace strandix {

class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(const Sprite* sprite = nullptr) : sprite(sprite) {}

    void Draw(Painter& painter) const override;

    const Sprite* sprite;
};

}  // namespace strandix
