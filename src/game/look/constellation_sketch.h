// A sign's constellation in small, drawn in one go: all its stars, and the lines earned so far.
#pragma once

#include <vector>

#include "collections/zodiac/zodiac_data.h"
#include "engine/graphics/renderer.h"

namespace strandix {

class ConstellationSketch : public Renderer {
public:
    // `scale` takes the sign's coordinates to the sketch's.
    explicit ConstellationSketch(float scale);

    void Show(const ZodiacData& sign, int lineCount);
    void Draw(Painter& painter) const override;

private:
    struct Star {
        Vector2 position;
        bool lit = false;
    };
    struct Line {
        Vector2 from;
        Vector2 to;
    };

    float m_Scale;
    const Sprite* m_StarSprite;
    const Sprite* m_LineSprite;
    std::vector<Star> m_Stars;
    std::vector<Line> m_Lines;
};

}  // namespace strandix
