// One card of the collection. A locked sign is a shadow behind a padlock, an unlocked one shows the lines
// earned so far, and a finished one shines in a gilded frame.
#pragma once

#include <optional>

#include "collections/zodiac/zodiac_data.h"
#include "engine/graphics/label.h"
#include "engine/ui/image.h"
#include "game/look/constellation_sketch.h"

namespace strandix {

class ZodiacProgression;

class UICollectionItem : public Component {
public:
    // A card whose sign cannot be loaded keeps its look.
    void SetProgressionLevel(int level);

    int m_ZodiacId = 0;
    Ref<Image> m_Zodiac;
    Ref<Label> m_ZodiacName;
    Ref<Image> m_ZodiacBackground;
    const Sprite* m_m_ZodiacBackgroundActive = nullptr;
    const Sprite* m_m_ZodiacBackgroundInactive = nullptr;
    Ref<ConstellationSketch> m_Constellation;
    Ref<SceneObject> m_Padlock;
    Ref<SceneObject> m_Gilding;

private:
    void Decorate(const ZodiacProgression& progression, int level);

    std::optional<ZodiacData> m_ZodiacData;
};

}  // namespace strandix
