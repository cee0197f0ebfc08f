// The audio device on SDL_mixer. Without a sound card it plays nothing.
#pragma once

#include <array>
#include <map>
#include <optional>

#include <SDL_mixer.h>

#include "engine/devices/audio_device.h"
#include "platform/sdl/sdl_support.h"

namespace strandix {

class SdlAudio : public IAudioDevice {
public:
    ~SdlAudio() override;

    // Finding a sound card takes a moment, so the host does it once the first frame is up.
    void Open();
    // Holds everything where it is while the app is in the background.
    void SetSuspended(bool suspended);

    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;

private:
    static constexpr int kChannelCount = 32;

    struct Channel {
        VoiceId voice = 0;
        bool paused = false;
        // The part of a clip that it plays.
        Mix_Chunk excerpt{};
    };

    const Mix_Chunk* Decoded(const AudioClip& clip);
    std::optional<int> ChannelOf(VoiceId voice) const;

    std::optional<SdlSubsystem> m_Subsystem;
    bool m_IsOpen = false;
    std::map<const AudioClip*, SdlOwner<Mix_Chunk, Mix_FreeChunk>> m_Chunks;
    std::array<Channel, kChannelCount> m_Channels;
    VoiceId m_LastVoice = 0;
};

}  // namespace strandix
