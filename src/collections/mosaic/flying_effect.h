// A glowing dot with a trail, which flies from a completed counter into the mosaic.
#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/component.h"

namespace strandix {

class FlyingEffect : public Component {
public:
    static constexpr NameHash KeyGlowColor = HashName("_GlowColor");

    void Init(Color color) {
        m_GlowDot->GetMaterial().SetColor(KeyGlowColor, color);
        m_TrailRenderer->ShareMaterialOf(*m_GlowDot);
    }

    Ref<SpriteRenderer> m_GlowDot;
    Ref<TrailRenderer> m_TrailRenderer;
};

}  // namespace strandix
