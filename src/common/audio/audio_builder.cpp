/*
 * Puts an AudioManager on the given object and fills in what it needs before it starts: the two
 * mixer groups, the voice template that AddHandler clones, and the rows that OnStart turns into
 * its clip table.
 */
#include "common/audio/audio_builder.h"

#include <string>

#include "engine/scene/scene.h"
#include "engine/system/resources.h"

namespace strandix {

namespace {

void BuildVoice(SceneObject& object) {
    object.Add<AudioSourceHandler>().audioSource = object.Add<AudioSource>();
    // A voice counts as free while its object is inactive, so the template is kept in that state.
    object.SetActive(false);
}

}  // namespace

AudioManager& BuildAudioManager(SceneObject& object) {
    auto& audio = object.Add<AudioManager>();
    audio._soundMixerGroup = audio._audioMixer.AddGroup(std::string(AudioManager::SoundVolume));
    audio._musicMixerGroup = audio._audioMixer.AddGroup(std::string(AudioManager::MusicVolume));
    audio._audioSourceHandlerPrefab =
        Scene::BuildTemplate("Voice", BuildVoice, object).Get<AudioSourceHandler>();
    // Each id may appear once: ClipsById stops at the first repeat and drops the rows after it.
    audio.sounds = {
        {SoundId::ButtonPressed, Resources::LoadClip("Sounds/button_pressed")},
        {SoundId::DotMove, Resources::LoadClip("Sounds/dot_move")},
        {SoundId::DotCollected, Resources::LoadClip("Sounds/dot_collected")},
        {SoundId::DotSplit, Resources::LoadClip("Sounds/dot_split")},
        {SoundId::ZodiacStarSpawn, Resources::LoadClip("Sounds/zodiac_star_spawn")},
        {SoundId::ZodiacComplete, Resources::LoadClip("Sounds/zodiac_complete")},
        {SoundId::ZodiacAllStarApear, Resources::LoadClip("Sounds/zodiac_all_star_appear")},
    };
    return audio;
}

}  // namespace strandix
