// One reusable voice of the AudioManager. It is free exactly while its object is inactive.
#pragma once

#include <memory>

#include "common/audio/sound_id.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace strandix {

class AudioSourceHandler : public Component {
public:
    void Build(SoundId soundId, const AudioClip* audioClip, float volume, bool loop,
               std::shared_ptr<const AudioMixerGroup> mixerGroup, bool isMusic);
    void Play();
    void Stop();
    void Pause() { audioSource->Pause(); }
    void UnPause() { audioSource->UnPause(); }

    bool IsPlaying() const { return audioSource->IsPlaying() && Object().IsActive(); }
    bool IsPlayingSound(SoundId id) const { return IsPlaying() && soundId == id; }

    // Silent, but not free yet.
    bool NeedToCleanUp() const { return Object().IsActive() && !audioSource->IsPlaying(); }
    void CleanUp();

    Ref<AudioSource> audioSource;
    SoundId soundId = SoundId::None;
    bool isMusic = false;
};

}  // namespace strandix
