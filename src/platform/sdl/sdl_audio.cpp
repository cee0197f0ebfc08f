/*
 * Plays clips on SDL_mixer's channels. Play decodes a clip once, takes a free channel and gives it
 * a new voice number, by which the later calls find the channel again. Once another sound has
 * taken the channel, the old number matches nothing and those calls do nothing. Until Open has
 * succeeded, Play returns voice 0.
 */
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace strandix {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBytesPerFrame = kStereo * sizeof(Sint16);
constexpr int kBufferFrames = 512;
constexpr int kAnyChannel = -1;

// The system's sound libraries print pages of complaints when there is no sound card.
class MutedStderr {
public:
    MutedStderr() : m_Saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy there would be no way back, so stderr is then left as it is.
        if (m_Saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }

private:
    int m_Saved;
};

// A gain of 1 gives SDL_mixer's full volume of 128, and 0.5 gives 64.
int MixerVolume(float gain) {
    return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

// The volume of one side. A pan of 0.5 asks for the left with 0.5, which gives 127, and for the
// right with -0.5, which is clamped to the full 255.
Uint8 SideVolume(float panAway) {
    return static_cast<Uint8>(255 * std::clamp(1 - panAway, 0.0f, 1.0f));
}

}  // namespace

SdlAudio::~SdlAudio() {
    if (!m_IsOpen) return;
    // The channels play straight from the chunks' samples, so they stop before the chunks are
    // freed.
    Mix_HaltChannel(kAnyChannel);
    m_Chunks.clear();
    Mix_CloseAudio();
}

void SdlAudio::Open() {
    // A failed start leaves m_Subsystem set as well, so a sound card is looked for once.
    if (m_Subsystem) return;
    {
        const MutedStderr muted;
        m_IsOpen = m_Subsystem.emplace(SDL_INIT_AUDIO).IsRunning() &&
                   Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
    }
    if (!m_IsOpen) return Log::Warning("No sound: {}", SDL_GetError());
    Mix_AllocateChannels(kChannelCount);
}

void SdlAudio::SetSuspended(bool suspended) {
    // On the way back from suspension, a voice that the game itself had paused stays paused.
    for (int i = 0; m_IsOpen && i < kChannelCount; ++i)
        suspended || m_Channels[i].paused ? Mix_Pause(i) : Mix_Resume(i);
}

VoiceId SdlAudio::Play(const AudioClip& clip, const VoiceSettings& settings) {
    const Mix_Chunk* chunk = m_IsOpen ? Decoded(clip) : nullptr;
    // With all the channels busy this gives -1, and the new sound is dropped rather than cutting
    // another off.
    const int index = chunk ? Mix_GroupAvailable(kAnyChannel) : -1;
    if (index < 0) return 0;

    // Cut to a whole frame before it becomes bytes, or left and right could swap: 0.5 s is 22050
    // frames, which is 88200 bytes.
    const auto skipped =
        static_cast<Uint32>(std::clamp(settings.startTime, 0.0f, clip.length) * kSampleRate) * kBytesPerFrame;
    if (skipped >= chunk->alen) return 0;

    Channel& channel = m_Channels[index];
    // The excerpt borrows the decoded samples, and its leading 0 says that it does not own them.
    // SDL_mixer keeps a pointer to it while it plays, so it lives in m_Channels and not on the
    // stack.
    channel = {++m_LastVoice, false, {0, chunk->abuf + skipped, chunk->alen - skipped, MIX_MAX_VOLUME}};
    Mix_Volume(index, MixerVolume(settings.gain));
    Mix_SetPanning(index, SideVolume(settings.pan), SideVolume(-settings.pan));
    Mix_PlayChannel(index, &channel.excerpt, settings.loop ? -1 : 0);
    return channel.voice;
}

void SdlAudio::SetGain(VoiceId voice, float gain) {
    if (const auto index = ChannelOf(voice)) Mix_Volume(*index, MixerVolume(gain));
}

void SdlAudio::SetPaused(VoiceId voice, bool paused) {
    const auto index = ChannelOf(voice);
    if (!index) return;
    m_Channels[*index].paused = paused;
    paused ? Mix_Pause(*index) : Mix_Resume(*index);
}

void SdlAudio::Stop(VoiceId voice) {
    if (const auto index = ChannelOf(voice)) Mix_HaltChannel(*index);
}

const Mix_Chunk* SdlAudio::Decoded(const AudioClip& clip) {
    const auto [entry, isNew] = m_Chunks.try_emplace(&clip);
    // A clip that cannot be decoded keeps its null entry, so it is tried and reported once.
    if (isNew) {
        entry->second.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.wav.data(), static_cast<int>(clip.wav.size())), 1));
        if (!entry->second) Log::Notice("the sound {}.wav cannot be played: {}", clip.path, SDL_GetError());
    }
    return entry->second.get();
}

std::optional<int> SdlAudio::ChannelOf(VoiceId voice) const {
    const auto* channel = std::ranges::find(m_Channels, voice, &Channel::voice);
    // Unused channels hold voice 0, so a search for 0 could find one.
    if (voice == 0 || channel == m_Channels.end()) return std::nullopt;
    return static_cast<int>(channel - m_Channels.begin());
}

}  // namespace strandix
