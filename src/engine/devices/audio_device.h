// The device that plays sound. The engine keeps track of what is playing by its own clock, so the game
// behaves the same with the silent backend.
#pragma once

#include <string>

namespace strandix {

struct AudioClip {
    std::string path;
    // The whole WAV file.
    std::string wav;
    float length = 0;
};

using VoiceId = int;

struct VoiceSettings {
    // 0 to 1.
    float gain = 1;
    // -1 is left, 1 is right.
    float pan = 0;
    bool loop = false;
    float startTime = 0;
};

// Operations on a voice that has finished do nothing.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    virtual VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

class SilentAudio : public IAudioDevice {
public:
    VoiceId Play(const AudioClip&, const VoiceSettings&) override { return 0; }
    void SetGain(VoiceId, float) override {}
    void SetPaused(VoiceId, bool) override {}
    void Stop(VoiceId) override {}
};

}  // namespace strandix
