// The developer panel: jump to a level, force an outcome, look into the advertisements or switch them off.
// Only a scene that is built with its control can open it.
#pragma once

#include "common/screens/ui_popup.h"
#include "engine/graphics/label.h"
#include "engine/ui/text_input.h"

namespace strandix {

class UICheatIngame : public UIPopup {
public:
    void SetActive(bool value) override;

    // Does nothing unless the field holds a whole number.
    void OnButtonGotoLevelClicked();
    void OnButtonLoseClicked();
    void OnButtonWinClicked();
    void OnButtonCloseClicked();
    void OnButtonShowAdPanelClicked();
    void OnButtonDisableAdClicked();

    Ref<TextInput> m_InputLevel;
    Ref<Label> m_LevelDetail;
};

}  // namespace strandix
