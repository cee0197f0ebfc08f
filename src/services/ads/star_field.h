// Twinkling stars behind the full-screen house advertisement, out to the edges of a wide or a tall window.
#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace strandix {

class StarField : public Renderer {
public:
    StarField();

    void Draw(Painter& painter) const override;

private:
    struct Star {
        const Sprite* sprite;
        Vector2 position;
        float scale;
        Color color;
        // Radians a second.
        float pace;
    };

    std::vector<Star> m_Stars;
};

}  // namespace strandix
