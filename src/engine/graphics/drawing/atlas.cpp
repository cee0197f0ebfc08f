#include "engine/graphics/drawing/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/sprite.h"
#include "engine/system/screen.h"

namespace strandix {
namespace {

// Clear texels around each picture, so that filtering never picks up a neighbour.
constexpr int kPadding = 1;
constexpr float kLongestSide = 4000;
// Beyond this density the eye gains nothing from more texels than pixels.
constexpr float kFinestTexelsPerUnit = 240;

Vector2Int PageSize() {
    constexpr float kHighDensity = 90;
    return Screen::PixelsPerUnit() < kHighDensity ? Vector2Int(2048, 1024) : Vector2Int(4096, 2048);
}

Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded{bitmap.size + 2 * kPadding};
    padded.pixels.resize(padded.size.x * padded.size.y);
    for (int y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(bitmap.pixels.begin() + y * bitmap.size.x, bitmap.size.x,
                    padded.pixels.begin() + (y + kPadding) * padded.size.x + kPadding);
    }
    return padded;
}

}  // namespace

const AtlasRegion& Atlas::RegionOf(const Sprite& sprite, float width) {
    const float pixelsPerUnit = Screen::PixelsPerUnit();
    const float detail = std::min(sprite.detail, std::max(1.0f, kFinestTexelsPerUnit / pixelsPerUnit));
    const float aspect = sprite.size.y / sprite.size.x;
    const float wanted = std::round(width * pixelsPerUnit) * detail;
    const int texels =
        static_cast<int>(std::max(1.0f, std::min(wanted, kLongestSide / std::max(aspect, 1.0f))));

    const auto [entry, isNew] = m_Regions.try_emplace({&sprite, static_cast<std::uint64_t>(texels)});
    if (isNew)
        entry->second = Store(m_Rasteriser.RasteriseSvg(sprite.svg, texels), {texels, texels * aspect});
    return entry->second;
}

const AtlasRegion& Atlas::RegionOf(FontWeight weight, char32_t character, int pixelSize) {
    const auto variant = std::uint64_t(weight) << 56 | std::uint64_t(pixelSize) << 32 | character;
    const auto [entry, isNew] = m_Regions.try_emplace({nullptr, variant});
    if (isNew) {
        const GlyphBitmap glyph = m_Rasteriser.RasteriseGlyph(weight, character, pixelSize);
        entry->second = Store(glyph.bitmap, glyph.bitmap.size);
        entry->second.offset = glyph.offset;
    }
    return entry->second;
}

const AtlasRegion& Atlas::Solid() {
    constexpr int kSide = 3;
    const auto [entry, isNew] = m_Regions.try_emplace({nullptr, 0});
    if (isNew) {
        AtlasRegion& region = entry->second;
        region =
            Store({Vector2Int(kSide), std::vector(kSide * kSide, Pixel{255, 255, 255, 255})}, Vector2(kSide));
        region.uv = Rect::Around(region.uv.Centre(), Vector2(0));
    }
    return entry->second;
}

bool Atlas::FitToScreen() {
    if (m_ScreenSize == Screen::Size()) return false;
    m_ScreenSize = Screen::Size();
    Clear();
    return true;
}

std::optional<Vector2Int> Atlas::Reserve(Page& page, Vector2Int size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        const bool fits = shelf.height >= size.y && shelf.filled + size.x <= page.size.x;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    const bool wasteful = !best || best->height > 2 * size.y;
    if (wasteful && size.x <= page.size.x && top + size.y <= page.size.y) {
        best = &page.shelves.emplace_back(Shelf{top, size.y, 0});
    }
    if (!best) return std::nullopt;
    return Vector2Int(std::exchange(best->filled, best->filled + size.x), best->top);
}

std::pair<const Atlas::Page&, Vector2Int> Atlas::Reserve(Vector2Int size) {
    // A large picture would crowd the small ones out of their page, so it gets a texture to itself.
    const Vector2Int pageSize = PageSize();
    const bool large = size.y > pageSize.y / 4 || size.x > pageSize.x / 2;
    if (!large) {
        for (Page& page : m_Pages) {
            if (const auto corner = Reserve(page, size)) return {page, *corner};
        }
    }

    const Vector2Int newSize = large ? size : pageSize;
    Page& page = m_Pages.emplace_back(Page{m_Device.CreateTexture(newSize), newSize});
    page.shelves.push_back({0, size.y, size.x});
    return {page, Vector2Int(0)};
}

AtlasRegion Atlas::Store(const Bitmap& bitmap, Vector2 usedSize) {
    if (bitmap.pixels.empty()) return {};
    m_TexelsRasterised += std::ssize(bitmap.pixels);

    const Bitmap padded = Padded(bitmap);
    const auto [page, corner] = Reserve(padded.size);
    m_Device.UpdateTexture(page.texture, corner, padded);

    const Vector2 topLeft = Vector2(corner + kPadding) / Vector2(page.size);
    const Vector2 extent = glm::min(usedSize, Vector2(bitmap.size)) / Vector2(page.size);
    return {page.texture, {topLeft + Vector2(0, extent.y), topLeft + Vector2(extent.x, 0)}, usedSize};
}

void Atlas::Clear() {
    for (const Page& page : m_Pages) m_Device.DestroyTexture(page.texture);
    m_Pages.clear();
    m_Regions.clear();
}

}  // namespace strandix
