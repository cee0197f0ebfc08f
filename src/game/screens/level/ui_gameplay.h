// What stands above the board during play: the level number, the countdown, and the ways to the settings and
// the collection.
#pragma once

#include "common/screens/ui_popup.h"
#include "engine/graphics/label.h"
#include "game/screens/level/ui_timer.h"

namespace strandix {

class UIGameplay : public UIPopup {
public:
    // Replaces the last level's number and time while the board is still being built.
    void AnnounceLevel(int level);
    // Durations are in minutes.
    void StartLevel(int level, float duration);
    void AddMoreDuration(float duration) { m_UITimer->AddDuration(duration); }

    void OnButtonSettingClicked();
    void OnButtonCollectionClicked();
    void OnButtonBackClicked() {}
    void OnButtonResetClicked() {}
    void OnButtonCheatClicked() {}

    Ref<Label> m_Level;
    Ref<UITimer> m_UITimer;
};

}  // namespace strandix
