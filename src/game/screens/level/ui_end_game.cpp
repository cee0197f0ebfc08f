#include "game/screens/level/ui_end_game.h"

#include "common/flow/event_delegate.h"

namespace strandix {
namespace {

constexpr float kSkipDelay = 0.25f;

}  // namespace

void UIEndGame::SetActive(bool value) {
    m_SkipReveal.Kill();
    m_ButtonSkip->Object().SetActive(false);
    UIPopup::SetActive(value);
    if (!value) return;
    m_SkipReveal =
        Tweens::DelayedCall(Object(), kSkipDelay, [this] { m_ButtonSkip->Object().SetActive(true); });
}

void UIEndGame::OnButtonSkipClicked() {
    EventDelegate::RequestEndGameSkipped.Raise();
}

}  // namespace strandix
