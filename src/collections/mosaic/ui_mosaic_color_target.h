// The counter of one colour of the mosaic: its icon, and how much is collected of what is needed.
#pragma once

#include "collections/mosaic/mosaic_data.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace strandix {

class UIMosaicColorTarget : public Component {
public:
    // Starts again from nothing, with `amount` needed.
    void Init(MosaicLayerColor color, int amount, const Sprite* sprite);
    void Collect(int amount);
    void UpdateContent();

    bool IsCompleted() const { return m_Amount >= m_TotalAmount; }
    Vector3 TargetPosition() const { return m_ImageTarget->Object().Position(); }

    Ref<Image> m_ImageTarget;
    Ref<Label> m_TextTarget;
    MosaicLayerColor color = MosaicLayerColor::Unknown;

private:
    int m_TotalAmount = 0;
    int m_Amount = 0;
};

}  // namespace strandix
