// A cover that fades in, lets the caller swap what is behind it, and fades out. It takes every press for as
// long as it is up. A transition that is started during another waits for its turn.
#pragma once

#include <deque>

#include "engine/ui/canvas.h"
#include "game/screens/transitions/ui_base_loading.h"

namespace strandix {

// In seconds.
struct FadeLoadingOption : ILoadingOption {
    FadeLoadingOption(float delayBeforeFadeIn, float fadeInDuration, float delayBeforeFadeOut,
                      float fadeOutDuration)
        : delayBeforeFadeIn(delayBeforeFadeIn),
          fadeInDuration(fadeInDuration),
          delayBeforeFadeOut(delayBeforeFadeOut),
          fadeOutDuration(fadeOutDuration) {}

    static FadeLoadingOption DefaultOption() { return {0, 0.25f, 0.25f, 0.25f}; }

    float delayBeforeFadeIn;
    float fadeInDuration;
    float delayBeforeFadeOut;
    float fadeOutDuration;
};

class UIFadeLoading : public UIBaseLoading {
public:
    // The actions run as the fade-in starts, at the very end, once covered, and as the fade-out starts.
    void Transition(Action actionStart, Action actionEnd, Action actionTransionStart,
                    Action actionTransitionEnd, const ILoadingOption* option) override;
    // Takes the cover away at once, and drops every action that has not run yet.
    void Cancel();

    Ref<CanvasGroup> m_CanvasGroup;

private:
    Routine AwaitFade();
    void Finish();

    FadeLoadingOption m_LoadingOption = FadeLoadingOption::DefaultOption();
    // Each of these starts a transition.
    std::deque<Action> m_Waiting;
};

}  // namespace strandix
