/*
 * Builds the plate that names a sign as a skeleton put together in code, with one skin per sign
 * and two clips. The pieces are added in the order of `Piece`, so that its values serve the clips
 * as bone and slot numbers and the skins as slot numbers. The skins differ in their caption and
 * symbols, while the plate and stars are the same. When the tag is enabled, it plays the
 * appearance once and then idles in a loop.
 */
#include "collections/zodiac/scene/name_tag.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "collections/zodiac/scene/zodiac_art.h"
#include "collections/zodiac/zodiac_animation.h"
#include "common/look/palette.h"
#include "engine/graphics/graphics.h"

namespace strandix {

namespace {

using enum SkeletonClip::Property;

// Each piece is a bone, and a slot of the same number.
enum Piece { Plate, Caption, LeftSymbol, RightSymbol, LeftStar, RightStar };

constexpr float kSymbolX = 1.3f;
constexpr float kStarX = 1.78f;
constexpr TextStyle kCaptionStyle{.size = 0.4f, .letterSpacing = 0.13f, .maxWidth = 2.0f};

class NameTag : public SkeletonAnimation {
public:
    using SkeletonAnimation::SkeletonAnimation;

protected:
    void OnEnable() override {
        SkeletonAnimation::OnEnable();
        Track().Play("Appear", Playback::Once);
        Track().Queue("Idle", Playback::Loop);
    }
};

void AddPiece(SkeletonData& data, const std::string& name, float x, float scale, Color color) {
    // The first piece finds no bones and becomes the root; the later ones hang from it. The plate
    // must therefore be added first.
    const int parent = data.bones.empty() ? BoneData::kNoParent : Plate;
    const int bone = data.AddBone({name, parent, {.position = {x, 0}, .scale = Vector2(scale)}});
    data.AddSlot({.name = name, .bone = bone, .color = color});
}

Skin MakeSkin(std::string_view signName) {
    // The skin keeps the name as it was given, since it is looked up by the spelling of `SkinOf`;
    // the capitals are for the caption alone.
    std::string caption(signName);
    std::ranges::transform(caption, caption.begin(), [](char letter) { return std::toupper(letter); });
    Graphics::Preload(caption, kCaptionStyle);

    const Sprite* symbol = ZodiacArt::LoadSymbol(signName);
    const Sprite* star = ZodiacArt::Load("star");
    return {std::string(signName),
            {{.slot = Plate, .sprite = ZodiacArt::Load("name_plate")},
             {.slot = Caption, .caption = caption, .captionStyle = kCaptionStyle},
             {.slot = LeftSymbol, .sprite = symbol},
             {.slot = RightSymbol, .sprite = symbol},
             {.slot = LeftStar, .sprite = star},
             {.slot = RightStar, .sprite = star}}};
}

void AddScale(SkeletonClip& clip, Piece piece, const Curve& scale) {
    clip.timelines.push_back({piece, ScaleX, scale});
    clip.timelines.push_back({piece, ScaleY, scale});
}

SkeletonClip MakeAppear() {
    // The caption and symbols reach full alpha at 0.55 s, just as the plate reaches its full
    // width.
    const Curve fadeIn{{0.25f, 0}, {0.55f, 1}};
    SkeletonClip clip{"Appear",
                      0.7f,
                      {{Plate, ScaleX, {{0.1f, 0.2f}, {0.55f, 1, Ease::OutBack}}},
                       {Plate, ScaleY, {{0.05f, 0}, {0.3f, 1, Ease::OutBack}}},
                       {Caption, SlotAlpha, fadeIn},
                       {LeftSymbol, SlotAlpha, fadeIn},
                       {RightSymbol, SlotAlpha, fadeIn}}};
    // The stars come last: they overshoot to 1.5 and settle at 1 as the clip ends, which is where
    // Idle picks them up.
    for (const Piece star : {LeftStar, RightStar})
        AddScale(clip, star, {{0.35f, 0}, {0.5f, 1.5f}, {0.7f, 1}});
    return clip;
}

SkeletonClip MakeIdle() {
    // Starts and ends at 1, the alpha that Appear leaves behind, so neither the change of clip nor
    // the loop shows a jump.
    const Curve breath{{0, 1}, {2, 0.6f}, {4, 1}};
    SkeletonClip clip{"Idle",
                      4,
                      {{LeftSymbol, SlotAlpha, breath},
                       {RightSymbol, SlotAlpha, breath},
                       {LeftStar, Rotation, {{2.8f, 0}, {4, 90}}},
                       {RightStar, Rotation, {{2.8f, 0}, {4, -90}}}}};
    // The stars rest until 2.8 s, then swell during their quarter turn. The loop goes from 90
    // degrees back to 0, so their picture has to look the same after a quarter turn.
    for (const Piece star : {LeftStar, RightStar}) AddScale(clip, star, {{2.8f, 1}, {3.4f, 1.35f}, {4, 1}});
    return clip;
}

}  // namespace

SkeletonAnimation& BuildNameTag(SceneObject& object) {
    auto data = std::make_shared<SkeletonData>();
    AddPiece(*data, "plate", 0, 1, Color::White());
    AddPiece(*data, "caption", 0, 1, Color::Hex(0xFFE3A0));
    AddPiece(*data, "symbol_left", -kSymbolX, 1, Palette::Gold);
    AddPiece(*data, "symbol_right", kSymbolX, 1, Palette::Gold);
    AddPiece(*data, "star_left", -kStarX, 0.6f, ZodiacArt::kStarlight);
    AddPiece(*data, "star_right", kStarX, 0.6f, ZodiacArt::kStarlight);
    // Signs count from 1. `SkinOf(0)` would fall back to the first name and add that skin twice.
    for (int sign = 1; sign <= ZodiacData::kSignCount; ++sign) {
        data->skins.push_back(MakeSkin(ZodiacAnimation::SkinOf(sign)));
    }
    // `OnEnable` asks for these clips by name, so the names must agree.
    data->clips = {MakeAppear(), MakeIdle()};

    auto& tag = object.Add<NameTag>(data);
    ZodiacArt::SetDepth(tag, ZodiacArt::Depth::NameTag);
    return tag;
}

}  // namespace strandix
