// A sprite dot that stretches by scaling one of four half discs. The game does not use it.
//
// It overrides nothing: to the board it is a plain Dot that shows no animation. Its own operations are for
// callers that know its type.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "puzzle/pieces/dots/dot.h"

namespace strandix {

class DotTheme1 : public Dot {
public:
    static constexpr NameHash HashAnimIdle = HashName("Idle_BB");
    static constexpr NameHash HashAnimPlay2 = HashName("Play_2_BB");

    void StretchLocal(Vector3 /*localPosition*/) {}
    void StretchWorld(Vector3 worldPosition);

    using Dot::Move;
    void Move(Vector3 position);

    // Templates, because only a template can share the signature of a virtual operation without overriding
    // it.
    template <class = void>
    void Shake() {
        PlayShake();
    }
    template <class = void>
    Vector3 StretchPosition() const {
        return m_StretchPositionWorld;
    }
    template <class = void>
    std::string GetKey() const {
        return "dot_blue";
    }

    Ref<Animator> m_DynamicPart;
    Ref<SpriteRenderer> m_StaticPartTop;
    Ref<SpriteRenderer> m_StaticPartBottom;
    Ref<SpriteRenderer> m_StaticPartLeft;
    Ref<SpriteRenderer> m_StaticPartRight;

private:
    void PlayShake();
    void HideStaticParts();

    // Its own, apart from the one that a Dot reports.
    Vector3 m_StretchPositionWorld{0};
};

}  // namespace strandix
