/*
 * Builds the mosaic view in code: a frame with one image for each layer colour, a row for the
 * counters, and the templates of a counter and a light, which UIMosaic clones for its pools. A
 * data file that fails to load leaves an empty list in its place, so the view is built all the
 * same. Two components see to the looks of the counters while the view runs. They look at the
 * current state in OnLateUpdate instead of being told of changes, so UIMosaic needs to know of
 * neither.
 */
#include "collections/mosaic/scene/mosaic_builder.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "common/look/palette.h"
#include "common/look/sorting_layers.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/system/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace strandix {

namespace {

constexpr Vector3 kPicturePosition{0, 1.7f, 0};
constexpr Vector2 kPictureSize{7.2f};
constexpr Vector2 kFrameSize{8.8f};
constexpr Vector3 kCountersPosition{0, -3.7f, 0};
constexpr Vector2 kCounterSize{1.46f, 1.9f};
constexpr float kCounterSpacing = 1.56f;
// Five counters take 5 x 1.56 = 7.8 and keep their size, while six would take 9.36 and are shrunk.
constexpr float kRowWidth = 8.4f;

// Centres the children that are shown in a row, and shrinks a row that would be too wide.
class CounterRow : public Component {
protected:
    void OnLateUpdate() override {
        const auto children = Object().Children();
        const float width = kCounterSpacing * static_cast<float>(std::ranges::count_if(
                                                  children, &SceneObject::IsActiveInHierarchy));
        // The maximum keeps the scale at 1 for a row that fits, and the divisor above zero when no
        // counter is shown. Six counters give 8.4 / 9.36, about 0.9.
        const float scale = kRowWidth / std::max(width, kRowWidth);

        // The first centre lies half a spacing inside the left edge. Three counters are 4.68 wide
        // and so stand at -1.56, 0 and 1.56.
        float x = (kCounterSpacing - width) / 2;
        for (SceneObject* counter : children) {
            // Hidden children leave no gap. This test must stay the same as in the count above, or
            // the row would sit off centre.
            if (!counter->IsActiveInHierarchy()) continue;
            counter->SetLocalPosition({x * scale, 0, 0});
            counter->SetLocalScale(Vector3(scale));
            x += kCounterSpacing;
        }
    }
};

// Gilds a counter, with a hop of its icon, as it becomes complete.
class CounterGilding : public Component {
public:
    Ref<UIMosaicColorTarget> counter;
    Ref<Animator> animator;

protected:
    void OnLateUpdate() override {
        const NameHash state = counter->IsCompleted() ? HashName("Complete") : HashName("Counting");
        // Playing only on a change lets the hop run through instead of beginning again each frame.
        // It also takes the gilding off a counter that Init has set back to nothing.
        if (!animator->IsIn(state)) animator->Play(state);
        counter->m_TextTarget->color = counter->IsCompleted() ? Palette::Gold : Palette::Text;
    }
};

const Sprite* LoadArt(std::string_view name) {
    return Resources::LoadSprite(fmt::format("Art/MosaicView/{}", name));
}

Image& AddImage(SceneObject& parent, std::string name, const Sprite* sprite, Vector2 size,
                Vector3 position = Vector3(0)) {
    SceneObject& object = parent.AddChild(std::move(name), position);
    object.Add<UIRect>(size);
    return object.Add<Image>(sprite);
}

void BuildCounter(SceneObject& object) {
    auto& counter = object.Add<UIMosaicColorTarget>();
    AddImage(object, "Card", LoadArt("counter"), kCounterSize);
    // The gold card has the place and size of the plain one, and the animator shows or hides it by
    // its alpha alone.
    Image& goldCard = AddImage(object, "GoldCard", LoadArt("counter_complete"), kCounterSize);
    // The icon has no sprite yet, because the counter's Init gives it the one for its colour.
    counter.m_ImageTarget = AddImage(object, "Icon", nullptr, Vector2(0.92f), {0, 0.28f, 0});
    counter.m_TextTarget =
        object.AddChild("Count", {0, -0.54f, 0}).Add<Label>("", TextStyle{.size = 0.36f, .maxWidth = 1.16f});

    auto& gilding = object.Add<CounterGilding>();
    gilding.counter = counter;
    gilding.animator = object.Add<Animator>();
    SceneObject& icon = counter.m_ImageTarget->Object();
    // Undoes what Complete leaves behind, a gold card at full alpha, since counters are reused for
    // other pictures.
    gilding.animator->AddState("Counting", 1, Playback::Once).Alpha(goldCard, 0).Scale(icon, 1);
    // The gold card is in full view after 0.2 s. The icon swells to 1.35 by 0.12 s and is back at
    // its own size at 0.45 s, when the state ends.
    gilding.animator->AddState("Complete", 0.45f, Playback::Once)
        .Alpha(goldCard, {{0, 0}, {0.2f, 1}})
        .Scale(icon, {{0, 1}, {0.12f, 1.35f, Ease::OutQuad}, {0.45f, 1}});
}

// Its pictures add little light of their own, so that the glow shows the colour that was collected.
void BuildFlyingEffect(SceneObject& object) {
    auto& trail = object.Add<TrailRenderer>();
    trail.sprite = LoadArt("trail");
    trail.width = 0.5f;
    trail.time = 0.22f;
    trail.color = Color::Hex(0x303030);

    auto& dot = object.Add<SpriteRenderer>(LoadArt("light"));
    dot.color = Color::Hex(0xB0B0B0);
    dot.GetMaterial().blend = Blend::Additive;
    dot.GetMaterial().SetFloat(Material::kGlow, Material::kFullGlow);

    auto& effect = object.Add<FlyingEffect>();
    effect.m_GlowDot = dot;
    effect.m_TrailRenderer = trail;
    trail.sortingOrder = 1;
    // One above the trail, so that the dot is drawn over it.
    dot.sortingOrder = 2;
}

}  // namespace

UIMosaic& BuildMosaicView(SceneObject& object) {
    object.Add<Canvas>().SetSortingLayer(SortingLayers::Screens);
    auto& view = object.Add<UIMosaic>();
    view.m_DataDict = MosaicDataDict::Load("Mosaics/MosaicDataDict").value_or(MosaicDataDict());
    view.m_TargetDataDict = MosaicTargetData::Load("Mosaics/MosaicTargetData").value_or(MosaicTargetData());
    view.m_MosaicIndex = 1;

    SceneObject& frame = AddImage(object, "Frame", LoadArt("frame"), kFrameSize, kPicturePosition).Object();
    using enum MosaicLayerColor;
    // Grey comes first, as the base, and the lights take their aim from the first image. A colour
    // left out here would have no image, and UIMosaic would pass over its layer.
    for (const MosaicLayerColor color : {Grey, Red, Green, Blue, Yellow, White, Purple, Full}) {
        view.m_TargetImageDict.push_back({color, AddImage(frame, "Layer", nullptr, kPictureSize)});
    }

    SceneObject& row = object.AddChild("Counters", kCountersPosition);
    row.Add<CounterRow>();
    // The template has to hang in the row, because UIMosaic moves each counter it takes to the
    // template's parent, and CounterRow lines up only its own children.
    view.m_ColorTargetTemplate =
        Scene::BuildTemplate("Counter", BuildCounter, row).Get<UIMosaicColorTarget>();
    // The light's template hangs on the view instead, where it cannot take up a place in the row.
    view.m_FlyingEffectTemplate =
        Scene::BuildTemplate("Light", BuildFlyingEffect, object).Get<FlyingEffect>();
    return view;
}

}  // namespace strandix
