/*
 * Drives one voice on the audio device and keeps a clock of its own beside it. Play starts a voice
 * at the current time, and OnUpdate then passes on changes of gain and decides from the clock when
 * the clip wraps or ends. The voice number is only used while the state is not Stopped.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/devices/devices.h"
#include "engine/system/screen.h"
#include "engine/time/frame_time.h"

namespace strandix {
namespace {

IAudioDevice& Device() {
    return Devices::Current().audio;
}

}  // namespace

void AudioSource::Play() {
    // A paused voice is ended as well, or it would be left behind when m_Voice is overwritten.
    if (m_State != State::Stopped) Device().Stop(m_Voice);
    m_State = State::Stopped;
    if (!clip || !IsLive()) return;

    m_AppliedGain = Gain();
    m_Voice = Device().Play(*clip, {.gain = m_AppliedGain, .pan = Pan(), .loop = loop, .startTime = time});
    m_State = State::Playing;
}

void AudioSource::Stop() {
    if (m_State != State::Stopped) Device().Stop(m_Voice);
    m_State = State::Stopped;
    time = 0;
}

void AudioSource::Pause() {
    if (m_State != State::Playing) return;
    Device().SetPaused(m_Voice, true);
    m_State = State::Paused;
}

void AudioSource::UnPause() {
    if (m_State != State::Paused) return;
    Device().SetPaused(m_Voice, false);
    m_State = State::Playing;
}

void AudioSource::OnUpdate() {
    if (m_State != State::Playing) return;
    if (const float gain = Gain(); gain != m_AppliedGain) {
        m_AppliedGain = gain;
        Device().SetGain(m_Voice, gain);
    }

    time += Time::DeltaTime();
    if (!clip || time < clip->length) return;
    if (loop && clip->length > 0) {
        // Keeps the overshoot: with a length of 2, a time of 2.03 becomes 0.03.
        time = std::fmod(time, clip->length);
    } else {
        // The device runs a little behind this clock, so the voice is left to end by itself.
        m_State = State::Stopped;
        time = 0;
    }
}

float AudioSource::Gain() const {
    return Clamp01(volume * (output ? output->Gain() : 1));
}

float AudioSource::Pan() const {
    // At a spatialBlend of 1, an object at x 3 in a view that ends at x 6 pans to 0.5. The pan is
    // set when Play starts the voice and does not follow the object afterwards.
    const float panOnScreen = Object().Position().x / Screen::View().max.x;
    return std::clamp(Lerp(stereoPan, panOnScreen, spatialBlend), -1.0f, 1.0f);
}

}  // namespace strandix
