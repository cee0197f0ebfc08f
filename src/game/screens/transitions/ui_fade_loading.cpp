/*
 * Plays one cover at a time and queues the rest. The active flag of the cover's object marks it as
 * busy: while it is set, a new transition is stored as a closure. The fade routine and Cancel both
 * end in Finish, which hides the cover and starts the oldest closure.
 */
#include "game/screens/transitions/ui_fade_loading.h"

#include "common/time/yield_delay.h"
#include "engine/time/tween.h"

namespace strandix {

void UIFadeLoading::Transition(Action actionStart, Action actionEnd, Action actionTransionStart,
                               Action actionTransitionEnd, const ILoadingOption* option) {
    const auto* given = dynamic_cast<const FadeLoadingOption*>(option);
    const FadeLoadingOption timing = given ? *given : FadeLoadingOption::DefaultOption();
    // Copies the actions and the timing, so a queued transition does not need `option` to outlive
    // this call.
    Action start = [=, this] {
        UIBaseLoading::Transition(actionStart, actionEnd, actionTransionStart, actionTransitionEnd, &timing);
        m_CanvasGroup->interactable = false;
        m_CanvasGroup->alpha = 0;
        Object().SetActive(true);
        m_LoadingOption = timing;
        StartRoutine(AwaitFade());
    };
    if (Object().IsActive()) {
        m_Waiting.push_back(std::move(start));
    } else {
        start();
    }
}

void UIFadeLoading::Cancel() {
    // Emptied first, or Finish would start the next transition.
    m_Waiting.clear();
    Finish();
}

Routine UIFadeLoading::AwaitFade() {
    // With the default option the cover is full after about 0.25 s, starts to clear at 0.5 s and
    // is gone at 0.75 s.
    if (m_LoadingOption.delayBeforeFadeIn > 0) co_await YieldDelay::Wait(m_LoadingOption.delayBeforeFadeIn);
    InternalLoadingStart();
    Tweens::Fade(*m_CanvasGroup, 1, m_LoadingOption.fadeInDuration);
    co_await YieldDelay::Wait(m_LoadingOption.fadeInDuration);

    InternalTransitionStart();
    if (m_LoadingOption.delayBeforeFadeOut > 0) co_await YieldDelay::Wait(m_LoadingOption.delayBeforeFadeOut);
    InternalTransitionEnd();

    Tweens::Fade(*m_CanvasGroup, 0, m_LoadingOption.fadeOutDuration);
    co_await YieldDelay::Wait(m_LoadingOption.fadeOutDuration);
    InternalLoadingEnd();
    Finish();
}

void UIFadeLoading::Finish() {
    Tweens::KillWithin(Object());
    Object().SetActive(false);
    Cleanup();
    if (m_Waiting.empty()) return;
    // Taken off the queue before it runs, because an action it calls may queue or cancel.
    const Action startNext = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    startNext();
}

}  // namespace strandix
