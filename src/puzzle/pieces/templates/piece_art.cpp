#include "puzzle/pieces/templates/piece_art.h"

#include <cmath>

#include "engine/graphics/graphics.h"
#include "engine/system/resources.h"

namespace strandix {
namespace {

constexpr float kPopInDuration = 0.3f;

const Sprite* Preloaded(const Sprite* sprite) {
    Graphics::Preload(sprite);
    return sprite;
}

}  // namespace

const Sprite* PieceArt(std::string_view path) {
    return Preloaded(Resources::LoadSprite("Art/" + std::string(path)));
}

const Sprite* PieceArt(std::string_view path, Color color) {
    return Preloaded(Resources::LoadSprite("Art/" + std::string(path), color));
}

SpriteRenderer& AddPieceSprite(SceneObject& parent, std::string name, const Sprite* sprite,
                               std::string_view layer, int order) {
    auto& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>(sprite);
    renderer.SetSorting(layer, order);
    return renderer;
}

void AddSpin(SceneObject& object, float period) {
    const float duration = std::abs(period);
    object.Add<Animator>()
        .AddState("Spin", duration, Playback::Loop)
        .Rotation(object, {{0, 0}, {duration, std::copysign(360.0f, period), Ease::Linear}});
}

void AddPopIn(SceneObject& object, float fromScale) {
    object.Add<Animator>()
        .AddState("PopIn", kPopInDuration, Playback::Once)
        .Scale(object, {{0, fromScale}, {kPopInDuration, 1, Ease::OutBack}});
}

}  // namespace strandix
