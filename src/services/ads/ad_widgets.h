// The pieces that the house advertisements and the debugger page are built from. Lengths are in world units.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/label.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/button.h"

namespace strandix::AdWidgets {

// From the top of the safe area to the middle of a page's top row, and from its sides to what the row holds.
inline constexpr float kTopRowDrop = 0.95f;
inline constexpr float kMargin = 0.4f;

// These three have their art and letters rasterised ahead of need.
const Sprite* PreloadSprite(std::string_view path);
Label& AddLabel(SceneObject& parent, std::string text, Vector2 position, const TextStyle& style, Color color);
SpriteRenderer& AddSprite(SceneObject& parent, std::string_view path, Vector2 position = Vector2(0));
// Rasterised for exactly this size.
SceneObject& AddPicture(SceneObject& parent, std::string_view path, Vector2 position, Vector2 size);

// Makes `page` cover the window and take every press. Returns a child that covers the safe area.
SceneObject& MakePage(SceneObject& page, Color top, Color bottom);
// In the top right corner.
Button& AddCloseButton(SceneObject& safeArea);

}  // namespace strandix::AdWidgets
