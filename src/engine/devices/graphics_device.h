// The device that puts textured triangles on the screen.
//
// Colours are premultiplied by their alpha and there is one blend mode, source + destination x (1 - alpha).
// A colour with no alpha therefore adds light, and glows share a batch with everything else.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace strandix {

using Pixel = std::array<std::uint8_t, 4>;
using TextureId = int;

// Premultiplied RGBA, row by row from the top.
struct Bitmap {
    Vector2Int size{0};
    std::vector<Pixel> pixels;

    Pixel At(Vector2Int point) const { return pixels.at(point.y * size.x + point.x); }
};

struct DrawList {
    struct Vertex {
        // In pixels from the top left.
        Vector2 position;
        Vector2 uv;
        Pixel color;
    };
    // A run of triangles that share a texture: one draw call.
    struct Batch {
        TextureId texture;
        int firstIndex;
        int indexCount;
    };

    Vector2Int screenSize{0};
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

class IGraphicsDevice {
public:
    virtual ~IGraphicsDevice() = default;

    virtual TextureId CreateTexture(Vector2Int size) = 0;
    virtual void UpdateTexture(TextureId texture, Vector2Int corner, const Bitmap& bitmap) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // Draws a whole frame over black.
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace strandix
