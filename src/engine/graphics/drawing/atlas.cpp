/*
 * Looks pictures and glyphs up in one map, and on a miss rasterises them and stores them as
 * regions of textures. Store gives a large bitmap its own texture and puts any other, padded, in
 * the highest free spot on a shared page, adding a page when none has room. Callers get references
 * into the map, which hold until Remove or Clear drops the entry, so FitToScreen has to come
 * before a frame's lookups.
 */
#include "engine/graphics/drawing/atlas.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/graphics/sprite.h"
#include "engine/system/screen.h"
#include "engine/time/frame_time.h"

namespace strandix {
namespace {

// Clear texels around each picture, so that filtering never picks up a neighbour.
constexpr int kPadding = 1;
constexpr float kLongestSide = 4000;
// Beyond this density the eye gains nothing from more texels than pixels.
constexpr float kFinestTexelsPerUnit = 240;

// In world units. One page holds all the glyphs and small pictures of the game; a taller picture would crowd
// them out, so it gets a texture to itself.
constexpr float kPageSide = 30;
constexpr float kTallestOnPage = 3.7f;
constexpr float kLeastPageTexels = 512;
constexpr float kMostPageTexels = 4096;
// A page is filled from the top, in columns of this many texels.
constexpr int kColumnWidth = 4;

int PageSide() {
    return static_cast<int>(
        std::clamp(kPageSide * Screen::SettledPixelsPerUnit(), kLeastPageTexels, kMostPageTexels));
}

// Making a whole page would hold the launch up, so what the first frame shows goes on a small one.
Vector2Int PageSizeFor(Vector2Int picture) {
    constexpr int kFirstPageDivisor = 6;
    // Rounded down to whole columns, so that a picture exactly as wide as the page still fits: 450
    // becomes 448.
    const int small = PageSide() / kFirstPageDivisor / kColumnWidth * kColumnWidth;
    const bool useSmall = Time::FrameCount() <= 1 && std::max(picture.x, picture.y) <= small;
    return Vector2Int(useSmall ? small : PageSide());
}

// On a page of 3000 texels, anything taller than 370 or wider than 1500 is large. What remains,
// even padded, fits an empty full-size page.
bool IsLarge(Vector2Int size) {
    return size.y > PageSide() * kTallestOnPage / kPageSide || size.x > PageSide() / 2;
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

int Atlas::TexelsAcross(const Sprite& sprite, float width) {
    const float pixelsPerUnit = Screen::SettledPixelsPerUnit();
    // A sprite's detail is capped at the finest density: at 100 pixels per unit, 3 is cut to 2.4,
    // and from 240 up the cap is 1.
    const float detail = std::min(sprite.detail, std::max(1.0f, kFinestTexelsPerUnit / pixelsPerUnit));
    const float wanted = std::round(width * pixelsPerUnit) * detail;
    // Limits the longer side: a sprite twice as tall as wide may be 2000 texels across, which
    // makes it 4000 high.
    const float widest = kLongestSide / std::max(sprite.size.y / sprite.size.x, 1.0f);
    return static_cast<int>(std::max(1.0f, std::min(wanted, widest)));
}

const AtlasRegion& Atlas::RegionOf(const Sprite& sprite, float width) {
    const int texels = TexelsAcross(sprite, width);
    if (const auto found = m_Regions.find(KeyOf(sprite, texels)); found != m_Regions.end())
        return found->second;
    ++m_Misses;
    return Add(sprite, texels, m_Rasteriser.RasteriseSvg(sprite.svg, texels));
}

const AtlasRegion& Atlas::Add(const Sprite& sprite, int texels, const Bitmap& bitmap) {
    const auto [entry, isNew] = m_Regions.try_emplace(KeyOf(sprite, texels));
    // A picture already present is kept, as when a frame needed it before the worker delivered.
    // The used height may be fractional, to keep the art's proportions.
    if (isNew) entry->second = Store(bitmap, {texels, texels * (sprite.size.y / sprite.size.x)});
    return entry->second;
}

void Atlas::Remove(const Sprite& sprite, float width) {
    const auto found = m_Regions.find(KeyOf(sprite, TexelsAcross(sprite, width)));
    // Only a texture listed in m_OwnTextures is freed. A page's texture is not in that list, since
    // other pictures share it.
    if (found == m_Regions.end() || std::erase(m_OwnTextures, found->second.texture) == 0) return;
    m_Device.DestroyTexture(found->second.texture);
    m_Regions.erase(found);
}

const AtlasRegion& Atlas::RegionOf(FontWeight weight, char32_t character, int pixelSize) {
    // Weight, size and character take separate bits. The null sprite sets glyphs apart from art,
    // and a pixel size of at least 1 keeps the variant from being 0, which Solid uses.
    const auto variant = std::uint64_t(weight) << 56 | std::uint64_t(pixelSize) << 32 | character;
    const auto [entry, isNew] = m_Regions.try_emplace({nullptr, variant});
    if (isNew) {
        ++m_Misses;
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
        // Shrinks the sampled area to the centre of the middle texel, so a shape of any size reads
        // pure white.
        region.uv = Rect::Around(region.uv.Centre(), Vector2(0));
    }
    return entry->second;
}

bool Atlas::FitToScreen() {
    // While the window is being resized the old textures stay in use. m_ScreenSize starts at zero,
    // so the first settled size counts as new too.
    if (m_ScreenSize == Screen::Size() || Screen::IsResizing()) return false;
    m_ScreenSize = Screen::Size();
    Clear();
    return true;
}

// With columns filled to 10, 0, 0 and 5, a picture 8 by 6 takes columns 1 and 2 from the top. They
// are then filled to 6, and its corner is (4, 0).
std::optional<Vector2Int> Atlas::Reserve(Page& page, Vector2Int size) {
    // The run of columns where the picture can go highest.
    const int width = (size.x + kColumnWidth - 1) / kColumnWidth;
    Vector2Int best(0, page.size.y);
    for (int column = 0; column + width <= std::ssize(page.filled); ++column) {
        // A run can start no higher than its most filled column, so no run with this one beats the
        // best.
        if (page.filled[column] >= best.y) continue;
        const int top = std::ranges::max(std::span(page.filled).subspan(column, width));
        if (top < best.y) best = {column, top};
    }

    if (best.y + size.y > page.size.y) return std::nullopt;
    std::fill_n(page.filled.begin() + best.x, width, best.y + size.y);
    return Vector2Int(best.x * kColumnWidth, best.y);
}

std::pair<const Atlas::Page&, Vector2Int> Atlas::Reserve(Vector2Int size) {
    const Vector2Int pageSize = PageSizeFor(size);
    for (Page& page : m_Pages) {
        if (page.size != pageSize) continue;
        if (const auto corner = Reserve(page, size)) return {page, *corner};
    }
    Page& page = m_Pages.emplace_back(
        Page{m_Device.CreateTexture(pageSize), pageSize, std::vector<int>(pageSize.x / kColumnWidth)});
    return {page, Reserve(page, size).value()};
}

AtlasRegion Atlas::Store(const Bitmap& bitmap, Vector2 usedSize) {
    if (bitmap.pixels.empty()) return {};

    const Vector2 extent = glm::min(usedSize, Vector2(bitmap.size));
    const auto region = [&](TextureId texture, Vector2 textureSize, Vector2 topLeft) {
        // Leaves out whatever part of the last row lies beyond the used height. The texture's rows
        // run downwards, so the picture's bottom left, the region's min, has the larger y.
        const Rect uv{(topLeft + Vector2(0, extent.y)) / textureSize,
                      (topLeft + Vector2(extent.x, 0)) / textureSize};
        return AtlasRegion{texture, uv, usedSize};
    };

    if (IsLarge(bitmap.size)) {
        const TextureId texture = m_OwnTextures.emplace_back(m_Device.CreateTexture(bitmap.size));
        m_Device.UpdateTexture(texture, Vector2Int(0), bitmap);
        return region(texture, bitmap.size, Vector2(0));
    }
    const Bitmap padded = Padded(bitmap);
    const auto [page, corner] = Reserve(padded.size);
    m_Device.UpdateTexture(page.texture, corner, padded);
    return region(page.texture, page.size, corner + kPadding);
}

void Atlas::Clear() {
    for (const Page& page : m_Pages) m_Device.DestroyTexture(page.texture);
    for (const TextureId texture : m_OwnTextures) m_Device.DestroyTexture(texture);
    m_Pages.clear();
    m_OwnTextures.clear();
    m_Regions.clear();
}

}  // namespace strandix
