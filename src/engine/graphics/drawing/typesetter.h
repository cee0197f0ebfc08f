// Works out where each character of a text goes, and at what size it is rasterised.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/text_style.h"

namespace strandix {

// Lengths are in the text's local units.
struct TextLayout {
    struct Glyph {
        char32_t character;
        Vector2 pen;
    };

    std::vector<Glyph> glyphs;
    float width = 0;
    // The em in texels, and the length of one of them.
    int pixelSize = 1;
    float texelSize = 1;
};

class Typesetter {
public:
    explicit Typesetter(IRasteriser& rasteriser) : m_Rasteriser(rasteriser) {}

    // The layout is good until the next call.
    const TextLayout& Set(std::string_view text, const TextStyle& style);

private:
    float SetLine(std::string_view line, const TextStyle& style, float baseline);
    float Advance(FontWeight weight, char32_t character, char32_t next);

    IRasteriser& m_Rasteriser;
    std::unordered_map<std::uint64_t, float> m_Advances;
    TextLayout m_Layout;
};

}  // namespace strandix
