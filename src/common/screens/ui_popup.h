// One screen of a UICanvasGroup. It is shown exactly while its object is active; screens override SetActive
// with their opening and closing effects.
#pragma once

#include "common/screens/ui_canvas.h"

namespace strandix {

class UIPopup : public UICanvas {
public:
    void SetActive(bool value) override {
        UICanvas::SetActive(value);
        m_IsActive = value;
    }

    // The panel that the opening effect animates.
    Ref<SceneObject> m_Content;
    // Shown along with every other popup; only a forced switch hides it.
    bool forceOnly = false;

protected:
    bool m_IsActive = false;
};

}  // namespace strandix
