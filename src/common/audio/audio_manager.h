// Plays the game's numbered sound effects on a growing set of reusable voices, and applies the sound, music
// and vibration switches that the settings screen stores. Music has a switch and a mixer group, but none is
// ever played.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "common/audio/audio_source_handler.h"
#include "common/audio/sound_id.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace strandix {

struct ItemSound {
    SoundId soundId = SoundId::None;
    const AudioClip* audioClip = nullptr;
};

struct ItemMusic {
    SoundId musicId = SoundId::None;
    const AudioClip* audioClip = nullptr;
};

class AudioManager : public Component {
public:
    static constexpr float VOLUME_DELTA = 1.0f;

    // Parameters of the mixer.
    static constexpr std::string_view MasterVolume = "MasterVolume";
    static constexpr std::string_view MusicVolume = "MusicVolume";
    static constexpr std::string_view SoundVolume = "SFXVolume";

    // Integer preferences: a switch is on at 1, and when it was never stored.
    static constexpr std::string_view KeyMusicOn = "_key_settings_music";
    static constexpr std::string_view KeySoundOn = "_key_settings_sound";
    static constexpr std::string_view KeyVibrationOn = "_key_settings_vibra";

    static inline Ref<AudioManager> Instance;

    // With `singleId`, a sound that is still playing is not started again. An unknown id plays nothing.
    void PlaySound(SoundId soundId, bool loop = false, bool singleId = false);
    // The first that is free, or else a new one.
    AudioSourceHandler& FindFreeAudioSourceHandler();

    // The stored switches.
    bool IsMusicOn() const;
    bool IsSoundOn() const;
    bool IsVirationOn() const;

    // These turn the mixer up or down, and store nothing.
    void SetEnableSound(bool value);
    void SetEnableMusic(bool value);
    void EnableSound() { SetEnableSound(true); }
    void DisableSound() { SetEnableSound(false); }
    void EnableMusic();
    void DisableMusic();
    void Mute();
    void UnMute();

    void PauseMusic();
    void UnPauseMusic();
    void StopMusic();

    // These three do nothing.
    void PlayMusic(SoundId /*soundId*/, bool /*loop*/, bool /*singleId*/) {}
    static void PlaySound(const AudioClip* /*audioClip*/) {}
    void Vibrate() {}

    std::vector<ItemMusic> musics;
    std::vector<ItemSound> sounds;
    // How many voices are made in advance, from a template that is stored inactive.
    int _numberOfSoundHandler = 8;
    Ref<AudioSourceHandler> _audioSourceHandlerPrefab;
    AudioMixer _audioMixer;
    std::shared_ptr<const AudioMixerGroup> _soundMixerGroup;
    std::shared_ptr<const AudioMixerGroup> _musicMixerGroup;

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnLateUpdate() override;

private:
    AudioSourceHandler& AddHandler();
    bool IsPlayingSound(SoundId soundId) const;

    std::map<SoundId, const AudioClip*> _soundDict;
    std::map<SoundId, const AudioClip*> _musicDict;
    float musicVolume = 1;
    float soundVolume = 1;
    std::vector<Ref<AudioSourceHandler>> _audioSourceHandlers;
};

}  // namespace strandix
