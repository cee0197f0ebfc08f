// The tint that stands for a dot colour on labels and editor nodes.
#pragma once

#include "engine/core/color.h"
#include "puzzle/levels/piece_kinds.h"

namespace strandix {

// Gives a dot colour its fixed tint through a constexpr switch that keeps no state, so it can be
// used at compile time.
struct Helper {
    static constexpr Color ColorFromNodeColor(DotColor color) {
        switch (color) {
            case DotColor::Red: return Color::Hex(0xBA2649);
            case DotColor::Green: return Color::Hex(0x009E60);
            case DotColor::Blue: return Color::Hex(0x1589F0);
            case DotColor::Yellow: return Color::Hex(0xFFDB58);
            case DotColor::Purple: return Color::Hex(0xA020F0);
            case DotColor::Pink: return Color::Hex(0xF778A1);
            case DotColor::Orange: return Color::Hex(0xFF7F50);
            case DotColor::Cyan: return Color::Hex(0x00FFFF);
            // None, Gray and whatever else has no case come out white, as would a newly added
            // colour.
            default: return Color::White();
        }
    }
};

}  // namespace strandix
