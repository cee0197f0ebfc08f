#include "puzzle/pieces/lines/colored_line.h"

#include <algorithm>

namespace strandix {
namespace {

constexpr float kRestingGlow = 1;

}  // namespace

void ColoredLine::ApplyColorAndRotate(bool rotateCorner, DotColor /*color*/) {
    const ColorLineData* entry = LineDataOfColor(lineColor);
    if (!m_SpriteRenderer || !entry) return;
    m_SpriteRenderer->sprite = rotateCorner ? entry->rotateCornerSprite : entry->rotateCenterSprite;
}

void ColoredLine::Signal() {
    Pulse(kRestingGlow);
}

const ColorLineData* ColoredLine::LineDataOfColor(DotColor color) const {
    for (const DotColor wanted : {color, DotColor::None}) {
        const auto entry = std::ranges::find(_colorDataDict, wanted, &ColorLineData::color);
        if (entry != _colorDataDict.end()) return &*entry;
    }
    return nullptr;
}

}  // namespace strandix
