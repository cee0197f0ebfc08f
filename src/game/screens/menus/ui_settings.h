// The settings dialog: the sound and vibration switches, a restart of the level, and the terms of service.
// It takes the board's input away while it is open, but the countdown runs on.
#pragma once

#include <string>

#include "common/screens/ui_popup.h"
#include "common/screens/ui_toggle_slider.h"

namespace strandix {

class UISettings : public UIPopup {
public:
    void SetActive(bool value) override;

    void OnButtonCloseClicked();
    void OnButtonResetClicked();
    void OnButtonHomeClicked() {}
    void OnButtonTnPClicked();
    void OnToggleSoundValueChanged(float value);
    void OnToggleVibrateValueChanged(float value);

    Ref<UIToggleSlider> m_ToggleSound;
    Ref<UIToggleSlider> m_ToggleVibrate;
    std::string m_TermsOfServiceUrl;
};

}  // namespace strandix
