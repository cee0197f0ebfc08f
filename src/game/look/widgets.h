// The parts that the screens are made of. Positions and sizes are in world units, from the middle of the
// parent. What is added later is drawn on top, and every picture is preloaded.
#pragma once

#include <string>
#include <string_view>

#include "common/look/palette.h"
#include "common/look/sorting_layers.h"
#include "engine/graphics/label.h"
#include "engine/ui/image.h"

namespace strandix {

// Headline of a screen, heading of a dialog, caption of a button, running text, small print.
namespace Type {

inline constexpr TextStyle Title{.size = 0.86f};
inline constexpr TextStyle Heading{.size = 0.7f};
inline constexpr TextStyle Action{.size = 0.56f};
inline constexpr TextStyle Body{.size = 0.46f};
inline constexpr TextStyle Note{.size = 0.38f, .weight = FontWeight::Medium};

}  // namespace Type

// Lettering on gold.
inline constexpr Color kDarkInk = Color::Hex(0x43260A);
// The strip at the bottom of the window that belongs to the banner.
inline constexpr float kBannerHeight = 1.5f;

// A picture of "Art/UI/".
const Sprite* LoadUISprite(std::string_view name);

SceneObject& AddCanvas(SceneObject& parent, std::string name, std::string_view layer, int order = 0);
SceneObject& AddFullRect(SceneObject& parent, std::string name);
SceneObject& AddRect(SceneObject& parent, std::string name, Vector2 position, Vector2 size);
// A strip as wide as a phone along the top of the safe area, for a heading and the corner buttons.
SceneObject& AddTopBar(SceneObject& parent);

inline constexpr float kTopBarHeight = 1.9f;
inline constexpr Vector2 kLeftCorner{-3.55f, 0};
inline constexpr Vector2 kRightCorner{3.55f, 0};

// At its own size, unless another is given.
Image& AddPicture(SceneObject& parent, std::string_view name, Vector2 position, Vector2 size = Vector2(0));
Image& AddIcon(SceneObject& parent, std::string_view name, Vector2 position, float size,
               Color color = Palette::Text);
// A soft patch of light or shade.
Image& AddGlow(SceneObject& parent, Vector2 position, Vector2 size, Color color);
Label& AddLabel(SceneObject& parent, std::string text, Vector2 position, const TextStyle& style,
                Color color = Palette::Text);
// A thin rule with a star in its middle.
void AddFlourish(SceneObject& parent, Vector2 position, Color color = Palette::Gold);
// Darkens everything behind the parent.
SceneObject& AddShade(SceneObject& parent, float opacity);
SceneObject& AddPanel(SceneObject& parent, Vector2 position, Vector2 size);

// A screen of the group on a canvas of its own, with a content object that fills it.
template <class Screen>
Screen& AddScreen(SceneObject& parent, std::string name, std::string_view layer = SortingLayers::Screens,
                  int order = 0) {
    SceneObject& object = AddCanvas(parent, std::move(name), layer, order);
    Screen& screen = object.Add<Screen>();
    screen.m_Content = AddFullRect(object, "Content");
    return screen;
}

}  // namespace strandix
