/*
 * Reads the player's sound and vibration switches from the preferences once, in Init, and plays
 * button feedback by them.
 */
#include "game/startup/feedback_service.h"

#include "common/audio/audio_manager.h"
#include "engine/system/haptics.h"
#include "engine/system/preferences.h"

namespace strandix {

void FeedbackService::Init() {
    // A missing key counts as on. A switch changed later must also be set in these fields.
    soundEnabled = Preferences::GetInt(AudioManager::KeySoundOn, 1) == 1;
    vibrateEnabled = Preferences::GetInt(AudioManager::KeyVibrationOn, 1) == 1;
}

void FeedbackService::DoButtonFeedback() const {
    if (soundEnabled) AudioManager::Instance->PlaySound(SoundId::ButtonPressed, false, false);
    if (vibrateEnabled) Haptics::Play(HapticEffect::Selection);
}

}  // namespace strandix
