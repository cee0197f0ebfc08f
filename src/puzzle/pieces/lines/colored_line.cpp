#include "puzzle/pieces/lines/colored_line.h"

#include <algorithm>

namespace strandix {
namespace {

constexpr float kRestingGlow = 1;

}  // namespace

void ColoredLine::OnCreate() {
    GlowingLine::OnCreate();
    if (!m_SpriteRenderer || !m_BadgeRenderer || !m_MarkRenderer) return;
    // One material for all three: a pulse or a fade of the line takes its badge along.
    m_BadgeRenderer->ShareMaterialOf(*m_SpriteRenderer);
    m_MarkRenderer->ShareMaterialOf(*m_SpriteRenderer);
}

void ColoredLine::ApplyColorAndRotate(bool rotateCorner, DotColor /*color*/) {
    const ColorLineData* entry = LineDataOfColor(lineColor);
    if (!m_SpriteRenderer || !entry) return;
    m_SpriteRenderer->sprite = rotateCorner ? entry->rotateCornerSprite : entry->rotateCenterSprite;

    if (!m_BadgeRenderer || !m_MarkRenderer) return;
    m_BadgeRenderer->sprite = entry->badgeSprite;
    m_MarkRenderer->sprite = entry->markSprite;
    m_BadgeRenderer->Object().SetActive(entry->markSprite != nullptr);
}

void ColoredLine::Signal() {
    Pulse(kRestingGlow);
}

void ColoredLine::OrderSortingLayer(std::string_view layerName) {
    GlowingLine::OrderSortingLayer(layerName);
    if (layerName.empty()) return;
    for (const auto& renderer : {m_BadgeRenderer, m_MarkRenderer}) {
        if (renderer) renderer->SetSortingLayer(layerName);
    }
}

const ColorLineData* ColoredLine::LineDataOfColor(DotColor color) const {
    for (const DotColor wanted : {color, DotColor::None}) {
        const auto entry = std::ranges::find(_colorDataDict, wanted, &ColorLineData::color);
        if (entry != _colorDataDict.end()) return &*entry;
    }
    return nullptr;
}

void ColoredLine::OnLateUpdate() {
    PlaceBadge();
}

// The line runs from its first end on the +x side of the sprite to its second on the -x side, in the line
// object's space, where a unit is one of the board's.
void ColoredLine::PlaceBadge() {
    if (!m_SpriteRenderer || !m_SpriteRenderer->sprite || !m_BadgeRenderer || !m_BadgeRenderer->sprite)
        return;

    const float stretch = m_LineTransform->LocalScale().x;
    const Rect span = m_SpriteRenderer->sprite->Bounds();
    const float firstEnd = span.max.x * stretch - (m_IsRotated ? kClearOfPivot : kClearOfNode);
    const float secondEnd = span.min.x * stretch + kClearOfNode;
    const float room = firstEnd - secondEnd;
    const float size = std::clamp(room / m_BadgeRenderer->sprite->size.x, kSmallestBadge, 1.0f);

    SceneObject& badge = m_BadgeRenderer->Object();
    badge.SetLocalPosition({(firstEnd + secondEnd) / 2, 0, 0});
    badge.SetLocalScale(Vector3(size, size, 1));
    badge.SetRotation(kNoRotation);
}

}  // namespace strandix
