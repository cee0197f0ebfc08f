/*
 * Fades the win popup in and leads on to the next level or to the collection. Next closes the
 * popup, stores the raised level and only then raises Init, so that its handlers can read the new
 * level.
 */
#include "game/screens/level/ui_win_level.h"

#include <limits>

#include "common/flow/event_delegate.h"
#include "game/screens/menus/ui_collection.h"
#include "game/screens/transitions/entrances.h"
#include "game/screens/transitions/ui_manager.h"
#include "game/startup/game_manager.h"

namespace strandix {
namespace {

constexpr float kFadeDuration = 0.25f;

}  // namespace

void UIWinLevel::SetActive(bool value) {
    UIPopup::SetActive(value);
    FadeIn(*m_Content, kFadeDuration);
}

void UIWinLevel::OnButtonNextClicked() {
    DoButtonFeedback();
    UIManager::Instance->InactiveUI<UIWinLevel>();
    const int level = User().GetProgressionLevel();
    // At the largest int the level stays as it is, because adding 1 would overflow.
    if (level < std::numeric_limits<int>::max()) User().SetProgressionLevel(level + 1);
    EventDelegate::GameStateChanged.Raise(GameState::Init, "");
}

void UIWinLevel::OnButtonCollectionClicked() {
    DoButtonFeedback();
    UICollection::FadeInto(UICollection::FadeBackTo<UIWinLevel>);
}

}  // namespace strandix
