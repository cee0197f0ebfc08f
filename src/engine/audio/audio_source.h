// Plays one clip at a time. Hiding its object stops it.
#pragma once

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/devices/audio_device.h"
#include "engine/scene/component.h"

namespace strandix {

class AudioSource : public Component {
public:
    // Starts the clip at `time`.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // False while paused.
    bool IsPlaying() const { return m_State == State::Playing; }

    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;
    // -1 is left, 1 is right.
    float stereoPan = 0;
    // 0 is plain 2D sound; at 1 the pan follows the object's place on the screen instead.
    float spatialBlend = 0;
    // The play position in seconds.
    float time = 0;
    std::shared_ptr<const AudioMixerGroup> output;

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    float Gain() const;
    float Pan() const;

    State m_State = State::Stopped;
    VoiceId m_Voice = 0;
    float m_AppliedGain = 0;
};

}  // namespace strandix
