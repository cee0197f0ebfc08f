/*
 * Plays sounds by id on a pool of voices. OnStart applies the stored switches, indexes the clips
 * and makes the first voices. PlaySound then finds the clip, takes a voice whose object is
 * inactive, and builds and plays it; OnLateUpdate deactivates voices that have fallen silent,
 * which makes them free again. The music methods walk the same voices and pick out those marked as
 * music.
 */
#include "common/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/system/haptics.h"
#include "engine/system/preferences.h"
#include "engine/time/frame_time.h"

namespace strandix {

namespace {

constexpr int kFramesBetweenRecycling = 10;

bool IsSwitchOn(std::string_view key) {
    // A stored value other than 1 counts as off.
    return Preferences::GetInt(key, 1) == 1;
}

float Decibels(float volume) {
    constexpr float kInaudible = 0.001f;
    // The logarithm of 0 is minus infinity, so volumes under 0.001, which is -60 dB, get the fixed
    // silent level. Volume 1 gives 0 dB and 0.1 gives -20 dB.
    return volume < kInaudible ? AudioMixerGroup::kSilentDecibels : 20 * std::log10(volume);
}

// Reads up to the first id that is repeated.
template <class Row>
std::map<SoundId, const AudioClip*> ClipsById(const std::vector<Row>& rows) {
    std::map<SoundId, const AudioClip*> clips;
    for (const auto& [id, clip] : rows) {
        // emplace keeps the entry that is already there, so the first row of a repeated id is the
        // one that counts.
        if (clips.emplace(id, clip).second) continue;
        Log::Error("The sound id {} is listed twice; the rows after it are left out", static_cast<int>(id));
        break;
    }
    return clips;
}

}  // namespace

void AudioManager::OnStart() {
    SetEnableSound(IsSoundOn());
    SetEnableMusic(IsMusicOn());
    Haptics::Initialize();
    Haptics::SetEnabled(IsVirationOn());

    _soundDict = ClipsById(sounds);
    _musicDict = ClipsById(musics);
    for (int i = 0; i < _numberOfSoundHandler; ++i) AddHandler();
}

void AudioManager::OnLateUpdate() {
    // A voice that has ended may stay taken for up to ten frames, so a burst of sounds can make
    // FindFreeAudioSourceHandler add voices although some are already silent.
    if (Time::FrameCount() % kFramesBetweenRecycling != 0) return;
    for (const auto& handler : _audioSourceHandlers) {
        if (handler->NeedToCleanUp()) handler->CleanUp();
    }
}

void AudioManager::PlaySound(SoundId soundId, bool loop, bool singleId) {
    if (singleId && IsPlayingSound(soundId)) return;
    const auto found = _soundDict.find(soundId);
    // A row whose clip is null is passed over just like an unknown id.
    if (found == _soundDict.end() || !found->second) return;

    AudioSourceHandler& handler = FindFreeAudioSourceHandler();
    // With the sound switched off the voice is still built and played, only at volume 0. The last
    // argument marks it as no music, so the music methods leave it alone.
    handler.Build(soundId, found->second, soundVolume, loop, _soundMixerGroup, false);
    handler.Play();
}

bool AudioManager::IsPlayingSound(SoundId soundId) const {
    return std::ranges::any_of(_audioSourceHandlers,
                               [soundId](const auto& handler) { return handler->IsPlayingSound(soundId); });
}

AudioSourceHandler& AudioManager::FindFreeAudioSourceHandler() {
    for (const auto& handler : _audioSourceHandlers) {
        // Finding a voice does not reserve it. It becomes active in Play, so a second search
        // before that would return the same one.
        if (!handler->Object().IsActive()) return *handler;
    }
    return AddHandler();
}

AudioSourceHandler& AudioManager::AddHandler() {
    // The reference is to the handler and not to its slot in the vector, so it outlives a growth
    // of the vector.
    return *_audioSourceHandlers.emplace_back(Scene::Clone(*_audioSourceHandlerPrefab, Object()));
}

bool AudioManager::IsMusicOn() const {
    return IsSwitchOn(KeyMusicOn);
}

bool AudioManager::IsSoundOn() const {
    return IsSwitchOn(KeySoundOn);
}

bool AudioManager::IsVirationOn() const {
    return IsSwitchOn(KeyVibrationOn);
}

void AudioManager::SetEnableSound(bool value) {
    // PlaySound gives this volume to the voices it builds later; the mixer parameter is set from
    // the same value.
    soundVolume = value ? 1 : 0;
    _audioMixer.SetParameter(SoundVolume, Decibels(soundVolume));
}

void AudioManager::SetEnableMusic(bool value) {
    musicVolume = value ? 1 : 0;
    _audioMixer.SetParameter(MusicVolume, Decibels(musicVolume));
}

void AudioManager::EnableMusic() {
    SetEnableMusic(true);
    UnPauseMusic();
}

void AudioManager::DisableMusic() {
    SetEnableMusic(false);
    PauseMusic();
}

void AudioManager::Mute() {
    DisableSound();
    DisableMusic();
}

void AudioManager::UnMute() {
    SetEnableSound(IsSoundOn());
    SetEnableMusic(IsMusicOn());
    UnPauseMusic();
}

void AudioManager::PauseMusic() {
    SetEnableMusic(false);
    for (const auto& handler : _audioSourceHandlers) {
        if (handler->isMusic && handler->IsPlaying()) handler->Pause();
    }
}

void AudioManager::UnPauseMusic() {
    SetEnableMusic(true);
    for (const auto& handler : _audioSourceHandlers) {
        if (handler->isMusic && handler->Object().IsActive()) handler->UnPause();
    }
}

void AudioManager::StopMusic() {
    for (const auto& handler : _audioSourceHandlers) {
        if (handler->isMusic && handler->IsPlaying()) handler->Stop();
    }
}

}  // namespace strandix
