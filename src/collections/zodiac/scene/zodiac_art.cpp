/*
 * Supplies the building blocks of the constellation scenes: sprites loaded by name, children that
 * show them, and endless rotation. Pictures and lights share the default sorting layer, where
 * `Depth` orders them, while particles go to the effects layer.
 */
#include "collections/zodiac/scene/zodiac_art.h"

#include <cctype>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "common/look/sorting_layers.h"
#include "engine/animation/animator.h"
#include "engine/graphics/graphics.h"
#include "engine/system/resources.h"

namespace strandix::ZodiacArt {

const Sprite* Load(std::string_view name) {
    const Sprite* sprite = Resources::LoadSprite(fmt::format("Art/Zodiac/{}", name));
    Graphics::Preload(sprite);
    return sprite;
}

const Sprite* LoadSymbol(std::string_view signName) {
    std::string file(signName);
    // Symbol files start with a small letter: "Leo" loads Art/Zodiac/Symbols/leo. The name must
    // not be empty, as its first letter is read.
    file.front() = static_cast<char>(std::tolower(file.front()));
    return Load("Symbols/" + file);
}

void SetDepth(Renderer& renderer, Depth depth) {
    // The position in the enum is the sorting order, so moving an entry of `Depth` changes what
    // covers what.
    renderer.SetSorting(SortingLayers::Default, static_cast<int>(depth));
}

SpriteRenderer& AddPicture(SceneObject& parent, std::string name, const Sprite* sprite, Depth depth) {
    auto& picture = parent.AddChild(std::move(name)).Add<SpriteRenderer>(sprite);
    SetDepth(picture, depth);
    return picture;
}

SpriteRenderer& AddLight(SceneObject& parent, std::string name, const Sprite* sprite, Depth depth,
                         Color color) {
    SpriteRenderer& light = AddPicture(parent, std::move(name), sprite, depth);
    light.GetMaterial().blend = Blend::Additive;
    light.color = color;
    return light;
}

ParticleSystem& AddParticles(SceneObject& parent, std::string name) {
    auto& particles = parent.AddChild(std::move(name)).Add<ParticleSystem>();
    particles.SetSortingLayer(SortingLayers::Effects);
    return particles;
}

void Revolve(SceneObject& object, float secondsPerTurn) {
    // The length of the state has to be positive, so the sign moves to the angle: -240 gives 240 s
    // from 0 to -360 degrees. Linear easing keeps the speed even where the loop starts over. The
    // period must not be zero.
    const float period = std::abs(secondsPerTurn);
    object.Add<Animator>()
        .AddState("Revolve", period, Playback::Loop)
        .Rotation(object, {{0, 0}, {period, std::copysign(360.0f, secondsPerTurn), Ease::Linear}});
}

}  // namespace strandix::ZodiacArt
