// The game's screen group. Beside the screens it drives the loading screen and the fade, and can slide one
// screen out for another.
#pragma once

#include "common/screens/ui_canvas_group.h"
#include "common/screens/ui_popup.h"
#include "game/screens/transitions/ui_fade_loading.h"

namespace strandix {

enum class TranslateMode { None = 0, Immediately = 1, Fade = 2, Up = 3, Down = 4, Left = 5, Right = 6 };

class UIManager : public UICanvasGroup {
public:
    static inline Ref<UIManager> Instance;

    void HideAll();
    void SetInitLoadingVisibility(bool visibility) { m_InitLoading->Object().SetActive(visibility); }
    void FadeTransition(Action actionStart, Action actionEnd, Action actionTransionStart,
                        Action actionTransitionEnd, const ILoadingOption* option);
    // The usual fade, with `swap` run while the screen is covered.
    void FadeThrough(Action swap) { FadeTransition(nullptr, nullptr, std::move(swap), nullptr, nullptr); }

    // From the screen T to the screen TU. Fade changes neither.
    template <class T, class TU>
    void Translate(TranslateMode translateMode) {
        UIPopup* outgoing = GetUI<T>();
        UIPopup* incoming = GetUI<TU>();
        if (outgoing && incoming) Translate(*outgoing, *incoming, translateMode);
    }

    // In seconds. A slide takes verticalDuration, whatever its direction.
    float fadeDuration = 0.25f;
    float horizontalDuration = 0.35f;
    float verticalDuration = 0.35f;
    Ref<UIFadeLoading> m_FadeLoading;
    Ref<UIInitLoading> m_InitLoading;

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override { HideAll(); }

private:
    void Translate(UIPopup& outgoing, UIPopup& incoming, TranslateMode translateMode) const;
};

}  // namespace strandix
