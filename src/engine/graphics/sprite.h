// A piece of SVG art. It is rasterised for the screen's density when it is first needed.
//
// The file's root tag describes it, in SVG pixels of which 100 make a world unit:
//     width, height         its size
//     data-pivot="1 0.5"    the point that sits on its object, as fractions from the bottom left (the middle)
//     data-border="40 30"   for UI: so much at the sides, and at the top and bottom, keeps its size while
//                           the middle stretches (none)
//     data-glow="Art/halo"  the picture that "_Glow" adds, placed by its own size and pivot (itself)
//     data-detail="0.25"    texels to a screen pixel: less for a soft haze, more for what is shown enlarged
//                           (2 for small pictures, which move and turn; 1 for large ones)
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace strandix {

struct Sprite {
    static constexpr float kSvgPixelsPerUnit = 100;

    // Nothing when the text is not an SVG picture of a sensible size.
    static std::optional<Sprite> FromSvg(std::string path, std::string svg);

    // Its extent about the pivot.
    Rect Bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
    // How wide it is rasterised in order to be drawn over an area. One with a border keeps its own size.
    float WidthToCover(Vector2 area) const;

    std::string path;
    std::string svg;
    // These two in world units.
    Vector2 size{1};
    Vector2 border{0};
    Vector2 pivot{0.5f};
    float detail = 1;
    std::string glowPath;
    const Sprite* glow = nullptr;
};

}  // namespace strandix
