// What the colourless and the coloured line have in common: one stretched sprite that can glow.
#pragma once

#include <string_view>

#include "engine/graphics/sprite_renderer.h"
#include "puzzle/pieces/lines/connection_line.h"

namespace strandix {

class GlowingLine : public ConnectionLine {
public:
    static constexpr NameHash KeyGlow = HashName("_Glow");
    static constexpr NameHash KeyGlowColor = HashName("_GlowColor");
    static constexpr NameHash KeyOutlineColor = HashName("_OutlineColor");

    void OrderSortingLayer(std::string_view layerName) override;
    void ResetLook() override;

protected:
    void OnCreate() override;

    // Flares up, then dies down to `restingGlow`.
    void Pulse(float restingGlow);

    Ref<SpriteRenderer> m_SpriteRenderer;
};

}  // namespace strandix
