#include "game/screens/level/ui_lose_level.h"

#include "common/flow/event_delegate.h"
#include "game/screens/transitions/entrances.h"
#include "game/screens/transitions/ui_manager.h"
#include "game/startup/game_manager.h"

namespace strandix {
namespace {

constexpr float kFadeDuration = 0.5f;

}  // namespace

void UILoseLevel::SetActive(bool value) {
    m_IsAwaitingAd = false;
    UIPopup::SetActive(value);
    FadeIn(*m_Content, kFadeDuration);
}

void UILoseLevel::Setup(bool hasContinue) {
    m_ContinueButton->Object().SetActive(hasContinue);
    m_RetryButton->Object().SetLocalPosition(hasContinue ? m_RetrySecondPlace : m_RetryOnlyPlace);
}

void UILoseLevel::ShowReason(bool timedOut) {
    m_Title->text = timedOut ? "Out of time" : "Out of moves";
    m_Explanation->text = timedOut ? "The stars will wait for you" : "Every spot is taken";
}

void UILoseLevel::OnButtonContinueClicked() {
    // A second request before the advertisement is up would take the reward away from the first.
    if (m_IsAwaitingAd) return;
    m_IsAwaitingAd = true;
    DoButtonFeedback();
    GameManager::Instance->DeactiveBannerAd();
    GameManager::Instance->ActiveRewardAd([self = Ref<UILoseLevel>(this)](bool granted) {
        if (self) self->OnRewardAdClosed(granted);
    });
}

void UILoseLevel::OnRewardAdClosed(bool granted) {
    // A reward is for the loss that it was asked for, not for an attempt that has begun since.
    if (std::exchange(m_IsAwaitingAd, false) && granted) {
        UIManager::Instance->InactiveUI<UILoseLevel>();
        EventDelegate::GameStateChanged.Raise(GameState::Continue, "");
    }
    GameManager::Instance->ActiveBannerAd();
}

void UILoseLevel::OnButtonRetryClicked() {
    DoButtonFeedback();
    UIManager::Instance->InactiveUI<UILoseLevel>();
    EventDelegate::GameStateChanged.Raise(GameState::Replay, "");
}

}  // namespace strandix
