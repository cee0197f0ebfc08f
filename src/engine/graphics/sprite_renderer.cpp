/*
 * Hands the sprite to the painter, and draws nothing without one.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"

namespace strandix {

void SpriteRenderer::Draw(Painter& painter) const {
    if (sprite) painter.DrawSprite(*sprite);
}

}  // namespace strandix
