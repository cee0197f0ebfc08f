/*
 * Pauses the game when the dialog opens and sets both switches from the audio manager's state.
 * Each switch handler turns the slider's position into on or off, applies it, and stores it in the
 * preferences as 1 or 0. Close and reset share CloseWith, which takes the dialog down before it
 * raises Play or Replay.
 */
#include "game/screens/menus/ui_settings.h"

#include "common/audio/audio_manager.h"
#include "common/flow/event_delegate.h"
#include "engine/devices/devices.h"
#include "engine/devices/system.h"
#include "engine/system/haptics.h"
#include "engine/system/preferences.h"
#include "game/screens/transitions/entrances.h"
#include "game/screens/transitions/ui_manager.h"
#include "game/startup/feedback_service.h"
#include "game/startup/game_manager.h"

namespace strandix {
namespace {

constexpr float kPopDuration = 0.25f;
// The slider must be past this point to count as on: 0.75 itself is still off.
constexpr float kOnThreshold = 0.75f;

void CloseWith(GameState state) {
    DoButtonFeedback();
    UIManager::Instance->InactiveUI<UISettings>();
    EventDelegate::GameStateChanged.Raise(state, "");
}

}  // namespace

void UISettings::SetActive(bool value) {
    Object().SetActive(value);
    if (value) {
        PopIn(*m_Content, kPopDuration);
        EventDelegate::GameStateChanged.Raise(GameState::Pause, "");
    }
    // Runs on hiding as well as on showing, so the switches are set from the audio manager both
    // times.
    m_ToggleSound->SetValue(AudioManager::Instance->IsSoundOn() ? 1 : 0);
    m_ToggleVibrate->SetValue(AudioManager::Instance->IsVirationOn() ? 1 : 0);
}

void UISettings::OnButtonCloseClicked() {
    CloseWith(GameState::Play);
}

void UISettings::OnButtonResetClicked() {
    CloseWith(GameState::Replay);
}

void UISettings::OnButtonTnPClicked() {
    DoButtonFeedback();
    Devices::Current().system.OpenUrl(m_TermsOfServiceUrl);
}

void UISettings::OnToggleSoundValueChanged(float value) {
    auto* feedback = GameManager::Instance->GetService<FeedbackService>();
    // Without the service the whole change is dropped, and the stored preference keeps its old
    // value.
    if (!feedback) return;
    const bool on = value > kOnThreshold;
    feedback->soundEnabled = on;
    // One switch governs both the sound effects and the music.
    AudioManager::Instance->SetEnableSound(on);
    AudioManager::Instance->SetEnableMusic(on);
    Preferences::SetInt(AudioManager::KeySoundOn, on ? 1 : 0);
}

void UISettings::OnToggleVibrateValueChanged(float value) {
    auto* feedback = GameManager::Instance->GetService<FeedbackService>();
    if (!feedback) return;
    const bool on = value > kOnThreshold;
    feedback->vibrateEnabled = on;
    Haptics::SetEnabled(on);
    Preferences::SetInt(AudioManager::KeyVibrationOn, on ? 1 : 0);
}

}  // namespace strandix
