/*
 * Opens the collection behind a fade and gives every card the player's present level at each
 * showing. The opener supplies the callback that Back will run.
 */
#include "game/screens/menus/ui_collection.h"

#include <utility>

namespace strandix {

void UICollection::FadeInto(Action exitCallback) {
    UIManager::Instance->FadeThrough([exitCallback] {
        UIManager::Instance->ActiveUI<UICollection>(false, false)->m_ExitCallback = exitCallback;
    });
}

void UICollection::SetActive(bool value) {
    UIPopup::SetActive(value);
    if (!value) return;
    const int level = User().GetProgressionLevel();
    for (const auto& item : m_CollectionItems) item->SetProgressionLevel(level);
}

void UICollection::OnButtonBackClicked() {
    // Emptied before it runs, so a second click during the fade finds nothing to call.
    if (const Action exit = std::exchange(m_ExitCallback, nullptr)) exit();
}

}  // namespace strandix
