/*
 * Shows the loss popup with a fade and turns its buttons into a replay or a continue. Setup
 * arranges the buttons and ShowReason picks the texts. Continue asks for a rewarded advertisement
 * and waits: a granted reward closes the popup and raises Continue, while a refused one leaves it
 * open for another choice.
 */
#include "game/screens/level/ui_lose_level.h"

#include "common/flow/event_delegate.h"
#include "engine/graphics/graphics.h"
#include "game/screens/transitions/entrances.h"
#include "game/screens/transitions/ui_manager.h"
#include "game/startup/game_manager.h"

namespace strandix {
namespace {

constexpr float kFadeDuration = 0.5f;

struct Reason {
    const char* title;
    const char* explanation;
};

constexpr Reason kOutOfTime{"Out of time", "The stars will wait for you"};
constexpr Reason kOutOfMoves{"Out of moves", "Every spot is taken"};

}  // namespace

void UILoseLevel::SetActive(bool value) {
    // Showing or hiding drops the pending request. OnRewardAdClosed then finds the flag down and
    // only brings the banner back.
    m_IsAwaitingAd = false;
    UIPopup::SetActive(value);
    FadeIn(*m_Content, kFadeDuration);
}

void UILoseLevel::Setup(bool hasContinue) {
    m_ContinueButton->Object().SetActive(hasContinue);
    m_RetryButton->Object().SetLocalPosition(hasContinue ? m_RetrySecondPlace : m_RetryOnlyPlace);
}

void UILoseLevel::ShowReason(bool timedOut) {
    const Reason& reason = timedOut ? kOutOfTime : kOutOfMoves;
    m_Title->text = reason.title;
    m_Explanation->text = reason.explanation;
}

// Uses the styles of the labels that will show the texts, so both labels must be linked before
// this is called.
void UILoseLevel::PreloadReasons() const {
    for (const Reason& reason : {kOutOfTime, kOutOfMoves}) {
        Graphics::Preload(reason.title, m_Title->style);
        Graphics::Preload(reason.explanation, m_Explanation->style);
    }
}

void UILoseLevel::OnButtonContinueClicked() {
    // A second request before the advertisement is up would take the reward away from the first.
    if (m_IsAwaitingAd) return;
    m_IsAwaitingAd = true;
    DoButtonFeedback();
    GameManager::Instance->DeactiveBannerAd();
    // The result arrives later, so the callback tests its reference before it touches the popup.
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
    // Runs after a refused or outdated reward too, since the request took the banner down.
    GameManager::Instance->ActiveBannerAd();
}

void UILoseLevel::OnButtonRetryClicked() {
    DoButtonFeedback();
    UIManager::Instance->InactiveUI<UILoseLevel>();
    EventDelegate::GameStateChanged.Raise(GameState::Replay, "");
}

}  // namespace strandix
