/*
 * Runs the mosaic view on two static events and two pools. Init finds a picture, clears the view
 * and gives each layer its image, and its counter if it is to be collected. A collect event adds
 * to the counter of its colour, and the one that completes it starts PlayCollect, which puts the
 * lights and the reveal of the layer into one sequence and returns the lights to their pool at its
 * end. Counters and lights are cloned from the templates on demand, so both templates must be set
 * before Init or PlayCollect is called.
 */
#include "collections/mosaic/ui_mosaic.h"

#include <algorithm>
#include <functional>

#include "common/pools/stow.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace strandix {

namespace {

constexpr int kAmountNeeded = 50;
// More than kAmountNeeded, so that a single event completes a fresh counter.
constexpr int kTestAmount = 100;

constexpr int kEffectsPerCollect = 6;
constexpr float kEffectStagger = 0.05f;
constexpr float kFlightTime = 1.0f;
constexpr float kShrinkTime = 1.2f;

// The fade lasts from 0.9 to 1.4 s and the glow rises from 1 to 2 s, so the colour begins to show
// just before the first light arrives at 1 s.
constexpr float kFadeInStart = 0.9f;
constexpr float kFadeInTime = 0.5f;
constexpr float kGlowStart = 1.0f;
constexpr float kGlowTime = 1.0f;
constexpr float kPeakGlow = 10;

}  // namespace

// The callbacks hold this pointer, so the view must stay at its address for as long as the pools
// are in use.
UIMosaic::UIMosaic()
    : m_PoolColorTarget({
          .create = std::bind_front(&UIMosaic::OnCreateColorTarget, this),
          .onTake = std::bind_front(&UIMosaic::OnTakeColorTarget, this),
          .onRelease = std::bind_front(&UIMosaic::OnRepoolColorTarget, this),
          .onDestroy = std::bind_front(&UIMosaic::OnDestroyColorTarget, this),
      }),
      m_PoolFlyingObject({
          .create = std::bind_front(&UIMosaic::OnCreateFlyEffect, this),
          .onTake = std::bind_front(&UIMosaic::OnTakeFlyEffect, this),
          .onRelease = std::bind_front(&UIMosaic::OnRepoolFlyEffect, this),
          .onDestroy = std::bind_front(&UIMosaic::OnDestroyFlyEffect, this),
      }) {}

// The events are static and outlive a view, so each subscription made here needs its counterpart
// in OnDisable. Otherwise a hidden view would go on counting.
void UIMosaic::OnEnable() {
    MosaicTargetAdd.Subscribe(*this, &UIMosaic::OnMosaicTargetAdded);
    MosaicTargetCollect.Subscribe(*this, &UIMosaic::OnMosaicTargetCollected);
}

void UIMosaic::OnDisable() {
    MosaicTargetAdd.Unsubscribe(*this);
    MosaicTargetCollect.Unsubscribe(*this);
}

void UIMosaic::Init(int index) {
    // This has to come before Reset, so that a failed load leaves the current picture standing.
    const auto picture = m_DataDict.DataAt(index);
    if (!picture) {
        Log::Error("Mosaic data not found {}", index);
        return;
    }

    Reset();
    for (const MosaicLayer& layer : picture->layers) {
        const bool isBase = layer.color == MosaicLayerColor::Grey;
        // Grey is there from the start and Full is not collected, so neither gets a counter. Full
        // still receives its sprite below, but stays hidden.
        if (!isBase && layer.color != MosaicLayerColor::Full) AddCounter(layer.color);
        if (Image* image = FindImage(layer.color)) {
            // If a colour is listed twice, its image keeps the sprite of the first. The result
            // cannot be null, since the layer at hand is itself in the list.
            image->sprite = picture->FindLayer(layer.color)->sprite;
            image->Object().SetActive(isBase);
        }
    }
}

void UIMosaic::AddCounter(MosaicLayerColor color) {
    const auto& counter = m_TargetDict.emplace_back(m_PoolColorTarget.Take());
    // A counter from the pool still has the colour and amount of its last use, so it must be set
    // up before it is counted on.
    counter->Init(color, kAmountNeeded, m_TargetDataDict.GetSpriteByLayerColor(color));
}

void UIMosaic::Reset() {
    for (const MosaicDataStruct& layer : m_TargetImageDict) {
        layer.image->Object().SetActive(false);
        layer.image->sprite = nullptr;
    }
    // The counters go back before the list is cleared, as the list is what tells which of them are
    // out.
    for (const auto& counter : m_TargetDict) m_PoolColorTarget.Release(*counter);
    m_TargetDict.clear();
}

void UIMosaic::OnMosaicTargetCollected(int amount, MosaicLayerColor color) {
    UIMosaicColorTarget* counter = FindColorTarget(color);
    // A completed counter takes no more, which also keeps PlayCollect to one run for each filling.
    // At 48 of 50, an amount of 5 completes it and starts the lights, and the next amount is
    // dropped.
    if (!counter || counter->IsCompleted()) return;
    counter->Collect(amount);
    if (counter->IsCompleted()) PlayCollect(counter->color, counter->TargetPosition());
}

void UIMosaic::OnMosaicTargetAdded(int /*amount*/, MosaicLayerColor /*color*/) {
    m_TargetDict.clear();
}

void UIMosaic::TestComplete() {
    // A copy, since a listener may start the view afresh.
    for (const auto& counter : std::vector(m_TargetDict))
        MosaicTargetCollect.Raise(kTestAmount, counter->color);
}

// Null when there is no counter of that colour, and of several the first in the order of the
// layers.
UIMosaicColorTarget* UIMosaic::FindColorTarget(MosaicLayerColor color) const {
    const auto found =
        std::ranges::find(m_TargetDict, color, [](const auto& counter) { return counter->color; });
    return found != m_TargetDict.end() ? found->Get() : nullptr;
}

Image* UIMosaic::FindImage(MosaicLayerColor color) const {
    const auto found = std::ranges::find(m_TargetImageDict, color, &MosaicDataStruct::color);
    return found != m_TargetImageDict.end() ? found->image.Get() : nullptr;
}

void UIMosaic::PlayCollect(MosaicLayerColor layerColor, Vector3 position) {
    const Color tint = m_TargetDataDict.GetColorByLayerColor(layerColor);
    Sequence sequence = Tweens::NewSequence(Object());

    // Each run lists its own lights, so that two colours completed in quick succession return only
    // what they took.
    std::vector<Ref<FlyingEffect>> effects;
    for (int i = 0; i < kEffectsPerCollect; ++i) {
        FlyingEffect& effect = *effects.emplace_back(m_PoolFlyingObject.Take());
        effect.Init(tint);
        SceneObject& light = effect.Object();
        light.SetPosition(position);

        const float start = static_cast<float>(i) * kEffectStagger;
        sequence.Insert(
            start, Tweens::MoveAlong(light, RandomFlightFrom(position), kFlightTime).WithEase(Ease::InQuart));
        // The shrinking outlasts the flight by 0.2 s, so a light is still visible on arrival.
        // After 1 of 1.2 s the easing has covered about 0.48 of the way, which leaves it half its
        // size.
        sequence.Insert(start, Tweens::Scale(light, Vector3(0), kShrinkTime).WithEase(Ease::InQuart));
    }

    if (Image* layer = FindImage(layerColor)) AddReveal(sequence, *layer);
    // Appended after all the inserts, so that it runs when the longest has ended: at 2 s with a
    // layer to reveal, else at 1.45 s. Any earlier, and lights would be pooled in mid-flight. The
    // list is captured by value, as it must outlast this call.
    sequence.AppendCallback([this, effects] {
        for (const auto& effect : effects) m_PoolFlyingObject.Release(*effect);
    });
}

// Scatters first, and then homes in on a spot a little above the middle of the picture.
std::vector<Vector3> UIMosaic::RandomFlightFrom(Vector3 position) const {
    const Vector3 scatter{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0};
    const Vector3 landing{Random::Range(-0.5f, 0.5f), 0.5f, Random::Range(-0.75f, 0.5f)};
    // The path starts at the counter, passes the scattered point and ends at the picture, all in
    // world space. With no images at(0) throws, so the view needs at least one before its first
    // flight.
    return {position, position + scatter, m_TargetImageDict.at(0).image->Object().Position() + landing};
}

void UIMosaic::AddReveal(Sequence& sequence, Image& layer) {
    layer.Object().SetActive(true);
    // The layer is active at once but clear, so it stays unseen until the fade begins. An earlier
    // reveal may have left it white.
    layer.color = Color::Clear();
    sequence.Insert(kFadeInStart, Tweens::Tint(layer, Color::White(), kFadeInTime));
    sequence.Insert(kGlowStart, Tweens::MaterialFloat(layer, KeyGlow, kPeakGlow, kGlowTime));
    // The glow dies down in a tween of its own, from 2 to 3 s, after the sequence has ended and
    // the lights are back in the pool.
    sequence.OnComplete([glowing = Ref<Image>(layer)] {
        Tweens::MaterialFloat(*glowing, KeyGlow, 0, kGlowTime).WithEase(Ease::OutCirc);
    });
}

UIMosaicColorTarget& UIMosaic::OnCreateColorTarget() {
    return Scene::Clone(*m_ColorTargetTemplate, Object());
}

void UIMosaic::OnTakeColorTarget(UIMosaicColorTarget& target) {
    // Clones are made under the view, so a counter has to be moved beside the template, into the
    // row. CounterRow then sets its place and scale.
    target.Object().SetParent(*m_ColorTargetTemplate->Object().Parent(), Keep::LocalPose);
    target.Object().SetActive(true);
}

void UIMosaic::OnRepoolColorTarget(UIMosaicColorTarget& target) {
    Stow(target.Object(), Object());
}

void UIMosaic::OnDestroyColorTarget(UIMosaicColorTarget& target) {
    target.Object().Destroy();
}

FlyingEffect& UIMosaic::OnCreateFlyEffect() {
    return Scene::Clone(*m_FlyingEffectTemplate, Object());
}

// Only the scale and the active state are restored here, because PlayCollect sets the tint and the
// position for each flight.
void UIMosaic::OnTakeFlyEffect(FlyingEffect& effect) {
    // Its last flight shrank it to nothing.
    effect.Object().SetLocalScale(m_FlyingEffectTemplate->Object().LocalScale());
    effect.Object().SetActive(true);
}

void UIMosaic::OnRepoolFlyEffect(FlyingEffect& effect) {
    Stow(effect.Object(), Object());
}

void UIMosaic::OnDestroyFlyEffect(FlyingEffect& effect) {
    effect.Object().Destroy();
}

}  // namespace strandix
