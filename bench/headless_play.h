// What the measures without a window share.
#pragma once

#include "drive/driver.h"
#include "engine/devices/graphics_device.h"

namespace strandix {

// Takes each frame as far as the graphics driver, and no further.
class CountingGraphics : public IGraphicsDevice {
public:
    TextureId CreateTexture(Vector2Int) override { return ++m_Textures; }
    void UpdateTexture(TextureId, Vector2Int, const Bitmap&) override {}
    void DestroyTexture(TextureId) override {}
    void Draw(const DrawList& list) override {
        drawCalls = static_cast<int>(list.batches.size());
        vertices = static_cast<int>(list.vertices.size());
    }

    // Of the last frame.
    int drawCalls = 0;
    int vertices = 0;

private:
    int m_Textures = 0;
};

// Makes the moves that win the map on the board.
void Solve(Driver& game);

}  // namespace strandix
