// The collection: a card for each sign. Its Back button does whatever the screen that opened it has asked
// for.
#pragma once

#include <vector>

#include "common/screens/ui_popup.h"
#include "game/screens/menus/ui_collection_item.h"
#include "game/screens/transitions/ui_manager.h"
#include "game/startup/game_manager.h"

namespace strandix {

class UICollection : public UIPopup {
public:
    // Fades from the present screen into the collection.
    static void FadeInto(Action exitCallback);
    // The way out again, for an exit callback.
    template <class Screen>
    static void FadeBackTo() {
        DoButtonFeedback();
        UIManager::Instance->FadeThrough([] {
            UIManager::Instance->InactiveUI<UICollection>();
            UIManager::Instance->ActiveUI<Screen>(false, false);
        });
    }

    void SetActive(bool value) override;
    void RegisterCallback(Action exitCallback) { m_ExitCallback = std::move(exitCallback); }
    void OnButtonBackClicked();

    std::vector<Ref<UICollectionItem>> m_CollectionItems;
    // Runs at most once.
    Action m_ExitCallback;
};

}  // namespace strandix
