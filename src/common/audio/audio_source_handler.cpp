/*
 * Takes one voice through its cycle: Build sets up the source, Play activates the object and
 * starts it, and Stop or CleanUp deactivates it for the next sound.
 */
#include "common/audio/audio_source_handler.h"

#include <utility>

namespace strandix {

void AudioSourceHandler::Build(SoundId soundId, const AudioClip* audioClip, float volume, bool loop,
                               std::shared_ptr<const AudioMixerGroup> mixerGroup, bool isMusic) {
    this->soundId = soundId;
    this->isMusic = isMusic;

    AudioSource& source = *audioSource;
    // The voice is reused, so whatever its last sound left in these settings is overwritten.
    source.time = 0;
    source.spatialBlend = 0;
    source.stereoPan = 0;
    source.clip = audioClip;
    source.loop = loop;
    source.volume = volume;
    source.output = std::move(mixerGroup);
}

void AudioSourceHandler::Play() {
    Object().SetActive(true);
    audioSource->Play();
}

void AudioSourceHandler::Stop() {
    if (audioSource->IsPlaying()) audioSource->Stop();
    CleanUp();
}

void AudioSourceHandler::CleanUp() {
    soundId = SoundId::None;
    Object().SetActive(false);
}

}  // namespace strandix
