/*
 * Exchanges one screen for another, either at once or by sliding both, and passes fades on to the
 * loading cover. Translate first puts the outgoing screen at its rest position and then picks the
 * way by mode. In a slide the tween callbacks finish the exchange, so it is not complete when
 * Translate returns.
 */
#include "game/screens/transitions/ui_manager.h"

#include "engine/time/tween.h"
#include "engine/ui/ui_rect.h"

namespace strandix {
namespace {

void Swap(UIPopup& outgoing, UIPopup& incoming) {
    incoming.SetActive(true);
    outgoing.OnDeactive();
    incoming.OnActive();
    // When a screen is swapped for itself it gets both calls but must stay active.
    if (&outgoing != &incoming) outgoing.SetActive(false);
    // An earlier slide out leaves a screen displaced by its travel, so it is brought back here.
    incoming.Object().SetLocalPosition(Vector3(0));
}

// Each tween belongs to the screen that its callback touches.
void Slide(UIPopup& outgoing, UIPopup& incoming, Vector2 direction, float duration) {
    // For Up and a height of 800 the travel is (0, 800): the outgoing screen moves from 0 to 800
    // while the incoming one moves from -800 to 0.
    const Vector3 travel(direction * outgoing.Object().Get<UIRect>()->Size(), 0);
    incoming.SetActive(true);
    incoming.Object().SetLocalPosition(-travel);
    Tweens::MoveLocal(outgoing.Object(), travel, duration).OnComplete([&outgoing] {
        outgoing.OnDeactive();
        outgoing.SetActive(false);
    });
    Tweens::MoveLocal(incoming.Object(), Vector3(0), duration).OnComplete([&incoming] {
        // OnActive comes only on arrival, although the screen has been active since the slide
        // began.
        incoming.OnActive();
    });
}

}  // namespace

void UIManager::HideAll() {
    for (const auto& popup : m_PopupDict) popup->SetActive(false);
}

void UIManager::FadeTransition(Action actionStart, Action actionEnd, Action actionTransionStart,
                               Action actionTransitionEnd, const ILoadingOption* option) {
    m_FadeLoading->Transition(std::move(actionStart), std::move(actionEnd), std::move(actionTransionStart),
                              std::move(actionTransitionEnd), option);
}

void UIManager::Translate(UIPopup& outgoing, UIPopup& incoming, TranslateMode translateMode) const {
    outgoing.Object().SetLocalPosition(Vector3(0));
    switch (translateMode) {
        case TranslateMode::None:
        case TranslateMode::Immediately: return Swap(outgoing, incoming);
        // A swap under the cover goes through FadeTransition or FadeThrough instead.
        case TranslateMode::Fade: return;
        case TranslateMode::Up: return Slide(outgoing, incoming, {0, 1}, verticalDuration);
        case TranslateMode::Down: return Slide(outgoing, incoming, {0, -1}, verticalDuration);
        case TranslateMode::Left: return Slide(outgoing, incoming, {-1, 0}, verticalDuration);
        case TranslateMode::Right: return Slide(outgoing, incoming, {1, 0}, verticalDuration);
    }
}

}  // namespace strandix
