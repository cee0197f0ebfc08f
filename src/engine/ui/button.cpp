/*
 * Each frame compares the press with the pose last chosen, and on a change replaces the running
 * scale tween.
 */
#include "engine/ui/button.h"

namespace strandix {
namespace {

constexpr float kDippedScale = 0.92f;
constexpr float kDipDuration = 0.05f;
constexpr float kRiseDuration = 0.2f;

}  // namespace

void Button::OnUpdate() {
    if (!face || IsPressed() == m_Dipped) return;
    m_Dipped = !m_Dipped;
    m_Bounce.Kill();
    m_Bounce = m_Dipped ? Tweens::Scale(*face, Vector3(kDippedScale), kDipDuration)
                        : Tweens::Scale(*face, Vector3(1), kRiseDuration).WithEase(Ease::OutBack);
}

void Button::OnDisable() {
    m_Dipped = false;
    // Killed before the scale is reset, since a tween runs on while its object is hidden.
    m_Bounce.Kill();
    if (face) face->SetLocalScale(Vector3(1));
}

}  // namespace strandix
