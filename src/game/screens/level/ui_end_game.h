// Lies over the stars' flight after a win, and offers to skip it.
#pragma once

#include "common/screens/ui_popup.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"

namespace strandix {

class UIEndGame : public UIPopup {
public:
    void SetActive(bool value) override;
    void OnButtonSkipClicked();

    Ref<Button> m_ButtonSkip;

private:
    Tween m_SkipReveal;
};

}  // namespace strandix
