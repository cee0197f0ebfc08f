// Frames the constellation after a win. Its Next button is the one place where progress moves on.
#pragma once

#include "common/screens/ui_popup.h"

namespace strandix {

class UIWinLevel : public UIPopup {
public:
    void SetActive(bool value) override;

    void OnButtonNextClicked();
    void OnButtonCollectionClicked();
};

}  // namespace strandix
