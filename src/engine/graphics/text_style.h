// How a text is set. Lengths are in world units.
#pragma once

#include "engine/devices/rasteriser.h"

namespace strandix {

enum class TextAlign { Left, Centre, Right };

constexpr float ShareLeftOfOrigin(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

struct TextStyle {
    // The height of an em.
    float size = 0.5f;
    FontWeight weight = FontWeight::Bold;
    // Which part of each line sits on the origin. The block of lines is always centred vertically.
    TextAlign align = TextAlign::Centre;
    // These two in ems.
    float letterSpacing = 0;
    float lineHeight = 1.3f;
    // A wider text is shrunk to fit; 0 for no limit.
    float maxWidth = 0;
    // Gives every digit the same width, so that a running number does not jitter.
    bool evenDigits = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace strandix
