// The device that turns vector art and letters into pixels.
#pragma once

#include <string_view>

#include "engine/devices/graphics_device.h"

namespace strandix {

enum class FontWeight { Medium, Bold };

struct GlyphBitmap {
    Bitmap bitmap;
    // From the pen, on the baseline, to the bitmap's top left corner; y runs down.
    Vector2Int offset{0};
};

// What cannot be drawn gives an empty bitmap.
class IRasteriser {
public:
    virtual ~IRasteriser() = default;

    // The height follows from the picture's proportions, rounded up. Of these three it is the only one that
    // is also called from the worker.
    virtual Bitmap RasteriseSvg(std::string_view svg, int width) = 0;
    // In white, with an em of `pixelSize` pixels.
    virtual GlyphBitmap RasteriseGlyph(FontWeight weight, char32_t character, int pixelSize) = 0;
    // How far the pen moves after `character`, in ems, kerned against `next` (0 for none).
    virtual float Advance(FontWeight weight, char32_t character, char32_t next) = 0;
};

}  // namespace strandix
