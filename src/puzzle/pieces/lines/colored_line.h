// A line that lets only dots of its colour through. After its first pulse it keeps a faint glow.
#pragma once

#include <string>
#include <vector>

#include "puzzle/pieces/lines/glowing_line.h"

namespace strandix {

struct ColorLineData {
    DotColor color = DotColor::None;
    const Sprite* rotateCenterSprite = nullptr;
    const Sprite* rotateCornerSprite = nullptr;
};

class ColoredLine : public GlowingLine {
public:
    std::string GetKey() const override { return "connection_line_color"; }
    // The sprite goes by the line's own colour.
    void ApplyColorAndRotate(bool rotateCorner, DotColor color) override;
    void Signal() override;

    // The entry of that colour, or else that of None, or else null.
    const ColorLineData* LineDataOfColor(DotColor color) const;

    std::vector<ColorLineData> _colorDataDict;
};

}  // namespace strandix
