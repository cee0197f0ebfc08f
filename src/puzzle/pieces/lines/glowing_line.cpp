/*
 * Raises and lowers the glow of a line's sprite through its material. OnCreate fetches the
 * renderer that the other methods share, and where there is none they leave the sprite alone.
 */
#include "puzzle/pieces/lines/glowing_line.h"

#include "engine/time/tween.h"

namespace strandix {
namespace {

constexpr float kPeakGlow = 10;
constexpr float kHalfPulse = 0.5f;

}  // namespace

void GlowingLine::OnCreate() {
    m_SpriteRenderer = m_LineTransform->Get<SpriteRenderer>();
}

void GlowingLine::OrderSortingLayer(std::string_view layerName) {
    if (m_SpriteRenderer && !layerName.empty()) m_SpriteRenderer->SetSortingLayer(layerName);
}

void GlowingLine::ResetLook() {
    ConnectionLine::ResetLook();
    if (m_SpriteRenderer) m_SpriteRenderer->GetMaterial().SetFloat(KeyGlow, 0);
}

void GlowingLine::Pulse(float restingGlow) {
    if (!m_SpriteRenderer) return;
    // The two steps run in turn, 0.5 each, so a full pulse takes 1.
    Tweens::NewSequence(Object())
        .Append(Tweens::MaterialFloat(*m_SpriteRenderer, KeyGlow, kPeakGlow, kHalfPulse))
        .Append(Tweens::MaterialFloat(*m_SpriteRenderer, KeyGlow, restingGlow, kHalfPulse));
}

}  // namespace strandix
