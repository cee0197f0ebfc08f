// What the builders of the pieces share: the colours of the dots, and shorthands for loading and placing art.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "puzzle/levels/piece_kinds.h"

namespace strandix {

struct DotPaint {
    DotColor dotColor;
    // As it appears in the names of the art.
    std::string_view name;
    Color color;
};

inline constexpr std::array<DotPaint, 9> kDotPaints{{
    {DotColor::Red, "red", Color::Hex(0xE23A62)},
    {DotColor::Green, "green", Color::Hex(0x12B877)},
    {DotColor::Blue, "blue", Color::Hex(0x2A97F5)},
    {DotColor::Yellow, "yellow", Color::Hex(0xFFDB58)},
    {DotColor::Purple, "purple", Color::Hex(0xAE4BF5)},
    {DotColor::Pink, "pink", Color::Hex(0xF98FB4)},
    {DotColor::Orange, "orange", Color::Hex(0xFF7F50)},
    {DotColor::Cyan, "cyan", Color::Hex(0x2FE8E8)},
    {DotColor::Gray, "gray", Color::Hex(0x8A8FA8)},
}};

// A picture under "Art/", rasterised ahead of its first showing.
const Sprite* PieceArt(std::string_view path);
const Sprite* PieceArt(std::string_view path, Color color);

// On a new child of `parent`.
SpriteRenderer& AddPieceSprite(SceneObject& parent, std::string name, const Sprite* sprite,
                               std::string_view layer, int order);

// Turns the object for ever; counterclockwise when `period` is positive.
void AddSpin(SceneObject& object, float period);
// Has the object spring to its full size whenever it is shown.
void AddPopIn(SceneObject& object, float fromScale);

}  // namespace strandix
