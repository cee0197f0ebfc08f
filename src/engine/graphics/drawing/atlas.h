// Rasterises art and glyphs on first use and packs them into a few large textures, so that a frame takes
// only a few draw calls.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/devices/graphics_device.h"
#include "engine/devices/rasteriser.h"

namespace strandix {

struct Sprite;

struct AtlasRegion {
    TextureId texture = 0;
    // `min` is the picture's bottom left.
    Rect uv;
    // In texels; zero when there is nothing to draw.
    Vector2 size{0};
    // Of a glyph: from the pen to its top left, y down.
    Vector2 offset{0};
};

class Atlas {
public:
    Atlas(IGraphicsDevice& device, IRasteriser& rasteriser) : m_Device(device), m_Rasteriser(rasteriser) {}
    ~Atlas() { Clear(); }

    // For showing the sprite `width` world units wide.
    const AtlasRegion& RegionOf(const Sprite& sprite, float width);
    const AtlasRegion& RegionOf(FontWeight weight, char32_t character, int pixelSize);
    // Plain white.
    const AtlasRegion& Solid();

    // Starts afresh if the window's size has changed, and tells whether it did.
    bool FitToScreen();
    // Everything rasterised so far, as a measure of work done.
    std::int64_t TexelsRasterised() const { return m_TexelsRasterised; }

private:
    struct Shelf {
        int top;
        int height;
        int filled;
    };
    struct Page {
        TextureId texture;
        Vector2Int size;
        std::vector<Shelf> shelves;
    };
    struct Key {
        const Sprite* sprite;
        std::uint64_t variant;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const Sprite*>()(key.sprite) * 31 + key.variant;
        }
    };

    static std::optional<Vector2Int> Reserve(Page& page, Vector2Int size);
    std::pair<const Page&, Vector2Int> Reserve(Vector2Int size);
    AtlasRegion Store(const Bitmap& bitmap, Vector2 usedSize);
    void Clear();

    IGraphicsDevice& m_Device;
    IRasteriser& m_Rasteriser;
    std::vector<Page> m_Pages;
    std::unordered_map<Key, AtlasRegion, KeyHash> m_Regions;
    Vector2Int m_ScreenSize{0};
    std::int64_t m_TexelsRasterised = 0;
};

}  // namespace strandix
