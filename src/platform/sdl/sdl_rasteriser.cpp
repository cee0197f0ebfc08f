/*
 * Renders SVG pictures and single glyphs into premultiplied RGBA bitmaps, and measures how far one
 * character moves the pen. Fonts are opened when a weight is first asked for and kept until the
 * destructor. A picture or font that cannot be read gives an empty bitmap or an advance of 0, not
 * an exception.
 */
#include "platform/sdl/sdl_rasteriser.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <SDL_image.h>

#include "engine/core/log.h"

namespace strandix {
namespace {

// SDL_ttf measures in whole pixels, so a large size gives fine steps: one pixel here is a
// thousandth of the font size.
constexpr int kMeasuringSize = 1000;
constexpr int kAlpha = 3;

// The part of a surface inside `area`, premultiplied.
Bitmap ToBitmap(const SDL_Surface& surface, const SDL_Rect& area) {
    Bitmap bitmap{{area.w, area.h}, std::vector<Pixel>(area.w * area.h)};
    // The step of sizeof(Pixel) holds for surfaces with four bytes a pixel, as does InkedArea's
    // reading of Uint32.
    const auto* corner =
        static_cast<const Uint8*>(surface.pixels) + area.y * surface.pitch + area.x * sizeof(Pixel);
    SDL_ConvertPixels(area.w, area.h, surface.format->format, corner, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), area.w * int{sizeof(Pixel)});
    for (Pixel& pixel : bitmap.pixels) {
        // Alpha itself is left alone. Adding 127 rounds to the nearest: 101 at alpha 128 is (12928
        // + 127) / 255 = 51, where plain division gives 50.
        for (int channel = 0; channel < kAlpha; ++channel)
            pixel[channel] = (pixel[channel] * pixel[kAlpha] + 127) / 255;
    }
    return bitmap;
}

// The smallest rectangle around what is not clear.
SDL_Rect InkedArea(const SDL_Surface& surface) {
    // The bounds start inside out. If nothing is inked they stay so, and the width is not above 0,
    // which RasteriseGlyph takes as nothing to draw.
    Vector2Int min(surface.w, surface.h);
    Vector2Int max(0);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / sizeof(Uint32);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & surface.format->Amask) == 0) continue;
            min = glm::min(min, {x, y});
            // One past the pixel, so that a single inked pixel at (3, 5) makes an area of 1 by 1.
            max = glm::max(max, {x + 1, y + 1});
        }
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The width of a few characters between two bars, which keep the ends' bearings out of the measure.
int BarredWidth(TTF_Font* font, std::initializer_list<char32_t> characters) {
    std::vector<Uint16> text{'|'};
    for (const char32_t character : characters) text.push_back(static_cast<Uint16>(character));
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(font, text.data(), &width, nullptr);
    return width;
}

}  // namespace

SdlRasteriser::SdlRasteriser(std::filesystem::path fontFolder) : m_FontFolder(std::move(fontFolder)) {
    TTF_Init();
}

SdlRasteriser::~SdlRasteriser() {
    // Fonts must be closed while SDL_ttf is running, and the map would otherwise be destroyed
    // after this body.
    m_Faces.clear();
    TTF_Quit();
}

Bitmap SdlRasteriser::RasteriseSvg(std::string_view svg, int width) {
    const SdlOwner<SDL_RWops, SDL_RWclose> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    // A height of 0 lets SDL_image work it out from the width, keeping the proportions.
    const SdlSurface surface(source ? IMG_LoadSizedSVG_RW(source.get(), width, 0) : nullptr);
    return surface ? ToBitmap(*surface, {0, 0, surface->w, surface->h}) : Bitmap();
}

GlyphBitmap SdlRasteriser::RasteriseGlyph(FontWeight weight, char32_t character, int pixelSize) {
    TTF_Font* font = FacesOf(weight).drawing.get();
    int leftBearing = 0;
    if (!font || TTF_SetFontSize(font, pixelSize) != 0) return {};
    TTF_GlyphMetrics32(font, character, &leftBearing, nullptr, nullptr, nullptr, nullptr);

    // White comes out of the premultiplying with all four channels equal to the glyph's coverage.
    const SdlSurface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    const SDL_Rect area = surface ? InkedArea(*surface) : SDL_Rect();
    if (area.w <= 0) return {};
    // The offset leads from the pen on the baseline to the ink's corner, with y down: ink from row
    // 10 under an ascent of 40 gives -30. SDL_ttf shifts a glyph with a negative bearing right to
    // fit it in, and adding the bearing takes that back.
    return {ToBitmap(*surface, area), {area.x + std::min(leftBearing, 0), area.y - TTF_FontAscent(font)}};
}

// The result is a fraction of the font size, and a `next` of 0 means that nothing follows. If
// "|AV|" measures 1250 and "|V|" 650, A advances by 600, or 0.6, with its kerning against V
// included.
float SdlRasteriser::Advance(FontWeight weight, char32_t character, char32_t next) {
    TTF_Font* font = FacesOf(weight).measuring.get();
    if (!font) return 0;
    // Measuring the pair takes in the font's kerning, which SDL_ttf gives out in no other way.
    const int width = next ? BarredWidth(font, {character, next}) - BarredWidth(font, {next})
                           : BarredWidth(font, {character}) - BarredWidth(font, {});
    return static_cast<float>(width) / kMeasuringSize;
}

const SdlRasteriser::Faces& SdlRasteriser::FacesOf(FontWeight weight) {
    const auto [entry, isNew] = m_Faces.try_emplace(weight);
    Faces& faces = entry->second;
    // A weight whose font failed to open also returns here, so the failure is logged once.
    if (!isNew) return faces;

    const auto file =
        m_FontFolder / (weight == FontWeight::Bold ? "Quicksand-Bold.ttf" : "Quicksand-Medium.ttf");
    for (auto* face : {&faces.drawing, &faces.measuring}) {
        face->reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
        if (*face) TTF_SetFontHinting(face->get(), TTF_HINTING_NONE);
    }
    if (!faces.drawing) Log::Notice("the font {} is missing or damaged", file.string());
    return faces;
}

// The surface neither copies nor frees the pixels, so the bitmap must outlive it.
SdlSurface SurfaceOver(const Bitmap& bitmap) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x, bitmap.size.y, 32,
        bitmap.size.x * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace strandix
