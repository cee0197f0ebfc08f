// A freeze mark: the clasp that pins a frozen dot to one of its lines, inked in the dot's colour.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component.h"
#include "puzzle/levels/piece_kinds.h"

namespace strandix {

class NodeDecoration : public Component {};

struct InsideInkData {
    DotColor dotColor = DotColor::None;
    const Sprite* sprite = nullptr;
};

class FreezeLineNut : public NodeDecoration {
public:
    // A colour that the table lacks leaves the ink as it was.
    void SetInkColor(DotColor dotColor) {
        const auto ink = std::ranges::find(m_InsideInkData, dotColor, &InsideInkData::dotColor);
        if (ink != m_InsideInkData.end()) m_InsideInkSprite->sprite = ink->sprite;
    }

    Ref<SpriteRenderer> m_InsideInkSprite;
    std::vector<InsideInkData> m_InsideInkData;
};

}  // namespace strandix
