// Shows a mosaic as its grey base, with a counter for each of its colours. When a counter is complete, lights
// fly from it into the picture, and that colour fades in and glows.
#pragma once

#include <vector>

#include "collections/mosaic/flying_effect.h"
#include "collections/mosaic/mosaic_data.h"
#include "collections/mosaic/ui_mosaic_color_target.h"
#include "engine/core/event.h"
#include "engine/core/object_pool.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

namespace strandix {

class UIMosaic : public Component {
public:
    struct MosaicDataStruct {
        MosaicLayerColor color = MosaicLayerColor::Unknown;
        Ref<Image> image;
    };

    static constexpr NameHash KeyGlow = HashName("_Glow");
    static constexpr NameHash KeyGlowColor = HashName("_GlowColor");
    static constexpr NameHash KeyOutlineColor = HashName("_OutlineColor");

    // An amount and its colour. Every view that is shown listens.
    static inline Event<int, MosaicLayerColor> MosaicTargetAdd;
    static inline Event<int, MosaicLayerColor> MosaicTargetCollect;

    UIMosaic();

    // Shows a picture with fresh counters. For a number without a picture nothing changes.
    void Init(int index);
    // Takes the picture and the counters away.
    void Reset();

    void OnMosaicTargetCollected(int amount, MosaicLayerColor color);
    // Forgets the counters, which stay on the screen.
    void OnMosaicTargetAdded(int amount, MosaicLayerColor color);
    UIMosaicColorTarget* FindColorTarget(MosaicLayerColor color) const;
    // Reveals one colour, with lights that set out from a world position.
    void PlayCollect(MosaicLayerColor layerColor, Vector3 position);

    // For debugging: shows picture m_MosaicIndex; completes every counter.
    void TestCreate() { Init(m_MosaicIndex); }
    void TestComplete();

    // One image for each layer colour. The lights fly to the first.
    std::vector<MosaicDataStruct> m_TargetImageDict;
    // It stands where the counters go.
    Ref<UIMosaicColorTarget> m_ColorTargetTemplate;
    Ref<FlyingEffect> m_FlyingEffectTemplate;
    MosaicDataDict m_DataDict;
    MosaicTargetData m_TargetDataDict;
    int m_MosaicIndex = 0;

protected:
    void OnCreate() override { Reset(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Image* FindImage(MosaicLayerColor color) const;
    void AddCounter(MosaicLayerColor color);
    std::vector<Vector3> RandomFlightFrom(Vector3 position) const;
    void AddReveal(Sequence& sequence, Image& layer);

    UIMosaicColorTarget& OnCreateColorTarget();
    void OnTakeColorTarget(UIMosaicColorTarget& target);
    void OnRepoolColorTarget(UIMosaicColorTarget& target);
    void OnDestroyColorTarget(UIMosaicColorTarget& target);
    FlyingEffect& OnCreateFlyEffect();
    void OnTakeFlyEffect(FlyingEffect& effect);
    void OnRepoolFlyEffect(FlyingEffect& effect);
    void OnDestroyFlyEffect(FlyingEffect& effect);

    // The counters in use, in the order of the layers.
    std::vector<Ref<UIMosaicColorTarget>> m_TargetDict;
    ObjectPool<UIMosaicColorTarget> m_PoolColorTarget;
    ObjectPool<FlyingEffect> m_PoolFlyingObject;
};

}  // namespace strandix
