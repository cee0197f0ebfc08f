// Holds the scene's popups and switches between them by type. A popup "is T" also when it derives from T,
// and the first in the list stands for its type.
#pragma once

#include <vector>

#include "common/screens/ui_canvas.h"
#include "common/screens/ui_popup.h"

namespace strandix {

class UICanvasGroup : public UICanvas {
public:
    // Shows every T and every forceOnly popup, and hides the rest; each is told, whatever its state. With
    // `force` the forceOnly ones are hidden too. Otherwise, with `overlayMode`, the first T is shown over
    // whatever is there. Returns the first T, or null.
    template <class T>
    T* ActiveUI(bool force = false, bool overlayMode = false) {
        T* first = GetUI<T>();
        if (overlayMode && !force) {
            if (first) static_cast<UIPopup*>(first)->SetActive(true);
            return first;
        }
        for (const auto& popup : m_PopupDict) {
            if (popup) popup->SetActive(popup.template As<T>() || (popup->forceOnly && !force));
        }
        return first;
    }

    // Hides the first T.
    template <class T>
    void InactiveUI() {
        if (UIPopup* popup = GetUI<T>()) popup->SetActive(false);
    }

    // The first T, or null.
    template <class T>
    T* GetUI() const {
        for (const auto& popup : m_PopupDict) {
            if (T* match = popup.template As<T>()) return match;
        }
        return nullptr;
    }

    std::vector<Ref<UIPopup>> m_PopupDict;
};

}  // namespace strandix
