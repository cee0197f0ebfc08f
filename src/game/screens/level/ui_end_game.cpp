/*
 * Shows the popup with its skip button hidden and brings the button out a quarter of a second
 * later, while a click on it only raises an event.
 */
#include "game/screens/level/ui_end_game.h"

#include "common/flow/event_delegate.h"
#include "common/helpers/transform_extension.h"

namespace strandix {
namespace {

constexpr float kSkipDelay = 0.25f;

}  // namespace

void UIEndGame::SetActive(bool value) {
    // A reveal left over from an earlier showing would bring the button out too early, or after
    // hiding.
    m_SkipReveal.Kill();
    TransformExtension::SetActive(*m_ButtonSkip, false);
    UIPopup::SetActive(value);
    if (!value) return;
    m_SkipReveal = Tweens::DelayedCall(Object(), kSkipDelay,
                                       [this] { TransformExtension::SetActive(*m_ButtonSkip, true); });
}

void UIEndGame::OnButtonSkipClicked() {
    EventDelegate::RequestEndGameSkipped.Raise();
}

}  // namespace strandix
