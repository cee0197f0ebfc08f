// A line that lets only dots of its colour through. After its first pulse it keeps a faint glow.
//
// Hue alone does not tell one such line from another, so each carries the mark of its colour's dots on a
// small badge at its middle. The badge keeps its size whatever the line's length, stands upright, keeps clear
// of the nodes at the ends, and glows and fades with the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/pieces/lines/glowing_line.h"

namespace strandix {

struct ColorLineData {
    DotColor color = DotColor::None;
    const Sprite* rotateCenterSprite = nullptr;
    const Sprite* rotateCornerSprite = nullptr;
    // Null for a line without a mark.
    const Sprite* badgeSprite = nullptr;
    const Sprite* markSprite = nullptr;
};

class ColoredLine : public GlowingLine {
public:
    // In the board's units. A badge shrinks to no less than kSmallestBadge of its size where a line is too
    // short to hold it clear of the nodes.
    static constexpr float kClearOfNode = 0.5f;
    static constexpr float kClearOfPivot = 0.72f;
    static constexpr float kSmallestBadge = 0.6f;

    std::string GetKey() const override { return "connection_line_color"; }
    // The sprites go by the line's own colour.
    void ApplyColorAndRotate(bool rotateCorner, DotColor color) override;
    void Signal() override;
    void OrderSortingLayer(std::string_view layerName) override;

    // The entry of that colour, or else that of None, or else null.
    const ColorLineData* LineDataOfColor(DotColor color) const;

    std::vector<ColorLineData> _colorDataDict;
    // The badge is a child of the line object, not of the stretched sprite; the mark sits on the badge.
    Ref<SpriteRenderer> m_BadgeRenderer;
    Ref<SpriteRenderer> m_MarkRenderer;

protected:
    void OnCreate() override;
    // After the tweens, so that the badge keeps to the middle of a swinging line.
    void OnLateUpdate() override;

private:
    void PlaceBadge();
};

}  // namespace strandix
