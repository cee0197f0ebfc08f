/*
 * Builds the parts that screens are laid out from, each as a child object of the parent it is
 * given. Larger parts rest on smaller ones: icons, glows, flourishes and panel backgrounds go
 * through AddPicture and so AddRect, while canvases and shades start from AddFullRect. Most
 * helpers return the new object or component, so that the caller can add children to it, restyle
 * it or bind it.
 */
#include "game/look/widgets.h"

#include <fmt/format.h>

#include "engine/graphics/graphics.h"
#include "engine/system/resources.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace strandix {
namespace {

constexpr Color kShade = Color::Hex(0x06061C);
// The room that the panel's picture keeps around it for its shadow.
constexpr float kPanelMargin = 0.4f;

const Sprite* FindUISprite(std::string_view name) {
    return Resources::LoadSprite(fmt::format("Art/UI/{}", name));
}

}  // namespace

// For a sprite that is kept for later instead of being put in an Image at once. AddPicture calls
// FindUISprite itself, since it preloads through the image.
const Sprite* LoadUISprite(std::string_view name) {
    const Sprite* sprite = FindUISprite(name);
    Graphics::Preload(sprite);
    return sprite;
}

SceneObject& AddCanvas(SceneObject& parent, std::string name, std::string_view layer, int order) {
    SceneObject& object = AddFullRect(parent, std::move(name));
    object.Add<Canvas>().SetSorting(layer, order);
    return object;
}

SceneObject& AddFullRect(SceneObject& parent, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<UIRect>();
    return object;
}

SceneObject& AddRect(SceneObject& parent, std::string name, Vector2 position, Vector2 size) {
    SceneObject& object = parent.AddChild(std::move(name), Vector3(position, 0));
    object.Add<UIRect>(size);
    return object;
}

SceneObject& AddTopBar(SceneObject& parent) {
    // A bar 1.9 high has its middle 0.95 below the top edge, so the two upper edges meet.
    SceneObject& bar = parent.AddChild("TopBar", {0, -kTopBarHeight / 2, 0});
    bar.Add<UIRect>(Vector2(Screen::kMinViewSize.x, kTopBarHeight), Anchor::Top).withinSafeArea = true;
    return bar;
}

Image& AddPicture(SceneObject& parent, std::string_view name, Vector2 position, Vector2 size) {
    const Sprite* sprite = FindUISprite(name);
    // Only a size of exactly zero both ways stands for the sprite's own. If the sprite is missing,
    // the size stays zero.
    if (sprite && size == Vector2(0)) size = sprite->size;
    Image& image = AddRect(parent, std::string(name), position, size).Add<Image>(sprite);
    image.Preload(sprite);
    return image;
}

Image& AddIcon(SceneObject& parent, std::string_view name, Vector2 position, float size, Color color) {
    Image& icon = AddPicture(parent, fmt::format("Icons/{}", name), position, Vector2(size));
    icon.color = color;
    return icon;
}

Image& AddGlow(SceneObject& parent, Vector2 position, Vector2 size, Color color) {
    Image& glow = AddPicture(parent, "glow", position, size);
    glow.preserveAspect = false;
    // AddPicture preloaded this before preserveAspect was changed, so it is done again with the
    // new setting.
    glow.Preload(glow.sprite);
    glow.color = color;
    return glow;
}

Label& AddLabel(SceneObject& parent, std::string text, Vector2 position, const TextStyle& style,
                Color color) {
    // Has to come before the text is moved into the label, which leaves nothing dependable here to
    // preload.
    Graphics::Preload(text, style);
    Label& label = parent.AddChild("Label", Vector3(position, 0)).Add<Label>(std::move(text), style);
    label.color = color;
    return label;
}

void AddFlourish(SceneObject& parent, Vector2 position, Color color) {
    AddPicture(parent, "flourish", position).color = color;
}

SceneObject& AddShade(SceneObject& parent, float opacity) {
    SceneObject& shade = AddFullRect(parent, "Shade");
    shade.Add<Image>(kShade.WithAlpha(opacity));
    // The first sibling is drawn first, so the shade lies behind children that were added before
    // it, such as a screen's content.
    shade.SetSiblingIndex(0);
    return shade;
}

SceneObject& AddPanel(SceneObject& parent, Vector2 position, Vector2 size) {
    SceneObject& panel = AddRect(parent, "Panel", position, size);
    // The rect is the panel's body, and the picture reaches 0.4 beyond it on each side: a panel of
    // 7.4 by 8.4 gets a picture of 8.2 by 9.2.
    AddPicture(panel, "panel", {0, 0}, size + 2 * kPanelMargin);
    return panel;
}

}  // namespace strandix
