// Frames the constellation after a loss, says what went wrong, and offers a retry and perhaps more time in
// return for an advertisement.
#pragma once

#include "common/screens/ui_popup.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"

namespace strandix {

class UILoseLevel : public UIPopup {
public:
    void SetActive(bool value) override;
    void Setup(bool hasContinue);
    void ShowReason(bool timedOut);
    void PreloadReasons() const;

    void OnButtonContinueClicked();
    void OnButtonRetryClicked();

    Ref<Button> m_ContinueButton;
    Ref<Button> m_RetryButton;
    // Where Retry stands below Continue, and where on its own.
    Vector3 m_RetrySecondPlace{0};
    Vector3 m_RetryOnlyPlace{0};
    Ref<Label> m_Title;
    Ref<Label> m_Explanation;

private:
    void OnRewardAdClosed(bool granted);

    bool m_IsAwaitingAd = false;
};

}  // namespace strandix
