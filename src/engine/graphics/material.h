// How a renderer's picture meets the screen: its blend, and named properties that tweens can drive.
// Three properties have an effect; any other is only kept.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/name_hash.h"

namespace strandix {

enum class Blend { Normal, Additive };

class Material {
public:
    // Multiplies the opacity (1).
    static constexpr NameHash kAlpha = HashName("_Alpha");
    // Adds light on top of the picture, from none at 0 (the default) to all of it at kFullGlow.
    static constexpr NameHash kGlow = HashName("_Glow");
    static constexpr float kFullGlow = 10;
    // The colour of that light (white).
    static constexpr NameHash kGlowColor = HashName("_GlowColor");

    float GetFloat(NameHash property) const;
    void SetFloat(NameHash property, float value);
    Color GetColor(NameHash property) const;
    void SetColor(NameHash property, Color color);

    Blend blend = Blend::Normal;

private:
    std::vector<std::pair<NameHash, float>> m_Floats{{kAlpha, 1}, {kGlow, 0}};
    std::vector<std::pair<NameHash, Color>> m_Colors;
};

}  // namespace strandix
