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
    // Frees a large picture. A small one stays on its page.
    void Remove(const Sprite& sprite, float width);

    // For pictures that are rasterised elsewhere, as many texels wide as showing them at `width` calls for.
    static int TexelsAcross(const Sprite& sprite, float width);
    bool Holds(const Sprite& sprite, int texels) const { return m_Regions.contains(KeyOf(sprite, texels)); }
    const AtlasRegion& Add(const Sprite& sprite, int texels, const Bitmap& bitmap);

    // Starts afresh if the window has come to rest at a new size, and tells whether it did.
    bool FitToScreen();
    // How many pictures and glyphs had to be rasterised when they were asked for.
    int Misses() const { return m_Misses; }

private:
    struct Page {
        TextureId texture;
        Vector2Int size;
        // How far down each column is taken.
        std::vector<int> filled;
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

    static Key KeyOf(const Sprite& sprite, int texels) { return {&sprite, std::uint64_t(texels)}; }
    static std::optional<Vector2Int> Reserve(Page& page, Vector2Int size);
    std::pair<const Page&, Vector2Int> Reserve(Vector2Int size);
    AtlasRegion Store(const Bitmap& bitmap, Vector2 usedSize);
    void Clear();

    IGraphicsDevice& m_Device;
    IRasteriser& m_Rasteriser;
    std::vector<Page> m_Pages;
    std::vector<TextureId> m_OwnTextures;
    std::unordered_map<Key, AtlasRegion, KeyHash> m_Regions;
    Vector2Int m_ScreenSize{0};
    int m_Misses = 0;
};

}  // namespace strandix
