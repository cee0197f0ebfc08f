/*
 * Passes the level number to the label and the time to the timer, which stays blank from the
 * announcement until the start. Opening the collection pauses the game and hands over a callback
 * that fades back here and resumes play.
 */
#include "game/screens/level/ui_gameplay.h"

#include "common/flow/event_delegate.h"
#include "game/screens/menus/ui_collection.h"
#include "game/screens/menus/ui_settings.h"
#include "game/screens/transitions/ui_manager.h"
#include "game/startup/game_manager.h"

namespace strandix {

void UIGameplay::AnnounceLevel(int level) {
    m_Level->text = fmt::to_string(level);
    m_UITimer->ShowBlank();
}

void UIGameplay::StartLevel(int level, float duration) {
    // Set before StartTimer, which reads the interval to work out its seconds.
    m_UITimer->m_TimeInterval = duration;
    m_UITimer->StartTimer();
    m_Level->text = fmt::to_string(level);
}

void UIGameplay::OnButtonSettingClicked() {
    DoButtonFeedback();
    UIManager::Instance->ActiveUI<UISettings>(false, true);
}

void UIGameplay::OnButtonCollectionClicked() {
    DoButtonFeedback();
    EventDelegate::GameStateChanged.Raise(GameState::Pause, "");
    UICollection::FadeInto([] {
        UICollection::FadeBackTo<UIGameplay>();
        EventDelegate::GameStateChanged.Raise(GameState::Play, "");
    });
}

}  // namespace strandix
