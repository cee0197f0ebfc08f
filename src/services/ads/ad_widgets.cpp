#include "services/ads/ad_widgets.h"

#include <utility>

#include "engine/graphics/graphics.h"
#include "engine/system/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace strandix::AdWidgets {
namespace {

constexpr float kCloseFaceSize = 1.1f;
constexpr Vector2 kCloseReach{1.5f};

}  // namespace

const Sprite* PreloadSprite(std::string_view path) {
    const Sprite* sprite = Resources::LoadSprite(path);
    Graphics::Preload(sprite);
    return sprite;
}

Label& AddLabel(SceneObject& parent, std::string text, Vector2 position, const TextStyle& style,
                Color color) {
    Graphics::Preload(text, style);
    Label& label = parent.AddChild("Label", {position, 0}).Add<Label>(std::move(text), style);
    label.color = color;
    return label;
}

SpriteRenderer& AddSprite(SceneObject& parent, std::string_view path, Vector2 position) {
    return parent.AddChild("Sprite", {position, 0}).Add<SpriteRenderer>(PreloadSprite(path));
}

SceneObject& AddPicture(SceneObject& parent, std::string_view path, Vector2 position, Vector2 size) {
    SceneObject& picture = parent.AddChild("Picture", {position, 0});
    picture.Add<UIRect>(size);
    const Sprite* sprite = Resources::LoadSprite(path);
    picture.Add<Image>(sprite).Preload(sprite);
    return picture;
}

SceneObject& MakePage(SceneObject& page, Color top, Color bottom) {
    page.Add<UIRect>();
    page.Add<Image>(top, bottom);
    page.Add<PointerBlocker>();

    SceneObject& safeArea = page.AddChild("SafeArea");
    safeArea.Add<UIRect>().withinSafeArea = true;
    return safeArea;
}

Button& AddCloseButton(SceneObject& safeArea) {
    SceneObject& object = safeArea.AddChild("AdClose", {-kMargin - kCloseFaceSize / 2, -kTopRowDrop, 0});
    object.Add<UIRect>(kCloseReach, Anchor::TopRight);
    Button& button = object.Add<Button>();
    button.face = AddSprite(object, "Art/Ads/close").Object();
    return button;
}

}  // namespace strandix::AdWidgets
