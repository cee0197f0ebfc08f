// The rasteriser on SDL_image and SDL_ttf.
#pragma once

#include <filesystem>
#include <map>

#include <SDL_ttf.h>

#include "engine/devices/rasteriser.h"
#include "platform/sdl/sdl_support.h"

namespace strandix {

class SdlRasteriser : public IRasteriser {
public:
    explicit SdlRasteriser(std::filesystem::path fontFolder);
    ~SdlRasteriser() override;

    Bitmap RasteriseSvg(std::string_view svg, int width) override;
    GlyphBitmap RasteriseGlyph(FontWeight weight, char32_t character, int pixelSize) override;
    float Advance(FontWeight weight, char32_t character, char32_t next) override;

private:
    // One face draws, at whichever size is asked for; the other stays at a large size and measures.
    struct Faces {
        SdlOwner<TTF_Font, TTF_CloseFont> drawing;
        SdlOwner<TTF_Font, TTF_CloseFont> measuring;
    };

    const Faces& FacesOf(FontWeight weight);

    std::filesystem::path m_FontFolder;
    std::map<FontWeight, Faces> m_Faces;
};

// A surface that shares the bitmap's pixels, to be read only.
SdlSurface SurfaceOver(const Bitmap& bitmap);

}  // namespace strandix
