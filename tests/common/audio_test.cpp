/*
 * Builds an audio manager on a simulated stage, plays effects through it and checks the clips and
 * gains that reach the recorded audio device. Start runs first in a test, since it creates the
 * instance that BusyVoices reads. Sounds occupy voices, which are child objects of the manager
 * that are reused once their clip has ended.
 */
#include <gmock/gmock.h>

#include "common/audio/audio_builder.h"
#include "engine/system/haptics.h"
#include "engine/system/preferences.h"
#include "engine/time/frame_time.h"
#include "support/stage.h"

namespace strandix {
namespace {

class Sounds : public testing::Test {
protected:
    // The adjust function runs on the built manager before the first step, so a test can alter the
    // sound list before the manager starts to use it.
    AudioManager& Start(const std::function<void(AudioManager&)>& adjust = [](AudioManager&) {}) {
        Scene::Build("Audio", [&](SceneObject& object) { adjust(BuildAudioManager(object)); });
        stage.Step();
        return *AudioManager::Instance;
    }

    static std::vector<AudioSourceHandler*> BusyVoices() {
        return AudioManager::Instance->Object().GetInChildren<AudioSourceHandler>();
    }

    Stage stage;
};

TEST_F(Sounds, EveryEffectHasItsOwnClip) {
    using enum SoundId;
    const std::pair<SoundId, std::string_view> effects[] = {
        {ButtonPressed, "Sounds/button_pressed"},
        {DotMove, "Sounds/dot_move"},
        {DotCollected, "Sounds/dot_collected"},
        {DotSplit, "Sounds/dot_split"},
        {ZodiacStarSpawn, "Sounds/zodiac_star_spawn"},
        {ZodiacComplete, "Sounds/zodiac_complete"},
        {ZodiacAllStarApear, "Sounds/zodiac_all_star_appear"}};
    AudioManager& audio = Start();
    audio.PlaySound(Background1);
    // A background track takes no effect voice, and idle voices are not listed, so the size of
    // this list is the number of busy ones.
    EXPECT_TRUE(BusyVoices().empty());
    for (const auto& [id, clip] : effects) {
        audio.PlaySound(id);
        ASSERT_EQ(stage.audio.Count(clip), 1) << clip;
        EXPECT_EQ(stage.audio.played.back().gain, 1);
    }
}

TEST_F(Sounds, TheNinthSoundAtOnceMakesAVoiceThatStays) {
    AudioManager& audio = Start();
    const int objects = Scene::ObjectCount();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 9; ++i) audio.PlaySound(SoundId::DotMove);
        EXPECT_EQ(BusyVoices().size(), 9U);
        // Eight voices are ready from the start, so the ninth adds one object. The second round
        // needs nine again and finds them, which keeps the total at one extra.
        EXPECT_EQ(Scene::ObjectCount(), objects + 1);
        stage.Wait(1);
    }
}

TEST_F(Sounds, AFinishedVoiceIsFreedOnTheNextTenthFrame) {
    Start().PlaySound(SoundId::ButtonPressed);
    const AudioSourceHandler& voice = *BusyVoices().at(0);
    ASSERT_TRUE(stage.WaitUntil([&] { return !voice.IsPlaying(); }));
    const auto finished = Time::FrameCount();
    // On a multiple of ten the formula below would be ambiguous. Otherwise it rounds up: a clip
    // that ends on frame 23 is freed on frame 30.
    ASSERT_NE(finished % 10, 0);

    ASSERT_TRUE(stage.WaitUntil([] { return BusyVoices().empty(); }));
    EXPECT_EQ(Time::FrameCount(), (finished / 10 + 1) * 10);
    EXPECT_EQ(voice.soundId, SoundId::None);
}

TEST_F(Sounds, ASingleSoundDoesNotPlayOverItself) {
    AudioManager& audio = Start();
    // Another effect is already playing, which must not hold back the first DotMove; the second is
    // dropped because its own sound is still busy.
    audio.PlaySound(SoundId::DotSplit);
    audio.PlaySound(SoundId::DotMove, false, true);
    audio.PlaySound(SoundId::DotMove, false, true);
    EXPECT_EQ(stage.audio.Count("Sounds/dot_move"), 1);
}

TEST_F(Sounds, TheStoredSwitchesAreAppliedAtStart) {
    Preferences::SetInt("_key_settings_sound", 0);
    // A stored 2 leaves haptics off, just as a stored 0 turns the effects down to -80. Music has
    // nothing stored and stays at 0.
    Preferences::SetInt("_key_settings_vibra", 2);
    AudioManager& audio = Start();
    EXPECT_EQ(audio._audioMixer.GetParameter("SFXVolume"), -80);
    EXPECT_EQ(audio._audioMixer.GetParameter("MusicVolume"), 0);
    EXPECT_FALSE(Haptics::IsEnabled());

    audio.PlaySound(SoundId::DotMove);
    // A silenced effect still occupies a voice and is played with a gain of 0.
    EXPECT_EQ(BusyVoices().size(), 1U);
    for (const auto& sound : stage.audio.played) EXPECT_EQ(sound.gain, 0);

    audio.EnableSound();
    audio.PlaySound(SoundId::DotMove);
    EXPECT_EQ(stage.audio.played.back().gain, 1);
    // Returns to -80, so EnableSound has not changed the setting that UnMute goes by.
    audio.UnMute();
    EXPECT_EQ(audio._audioMixer.GetParameter("SFXVolume"), -80);
}

TEST_F(Sounds, ARepeatedIdIsReportedAndEndsTheList) {
    AudioManager& audio = Start([](AudioManager& built) { built.sounds[1] = built.sounds[0]; });
    EXPECT_EQ(stage.log.Take(LogLevel::Error).size(), 1U);
    audio.PlaySound(SoundId::ButtonPressed);
    audio.PlaySound(SoundId::DotSplit);
    // One of the two effects is heard: the list is cut at the repeated entry, and sounds listed
    // after it stay unknown.
    EXPECT_EQ(stage.audio.played.size(), 1U);
}

}  // namespace
}  // namespace strandix
