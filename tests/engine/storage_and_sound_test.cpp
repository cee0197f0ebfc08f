/*
 * Covers preferences, which are written to a store at the end of frames that changed them, and
 * sounds, which are played through a recording audio device. The preference tests hand their own
 * store to a headless host, while the sound tests use a full stage and read what was played or
 * logged.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "support/stage.h"

namespace strandix {
namespace {

class FlakyStore : public MemoryPreferenceStore {
public:
    bool Commit(const PreferenceChanges& changes) override {
        // Counts attempts, including those that fail.
        ++commits;
        return works && MemoryPreferenceStore::Commit(changes);
    }

    int commits = 0;
    bool works = true;
};

TEST(Preferences, OnlyAFrameThatChangesSomethingCommitsAndAFailedCommitIsTriedAgain) {
    FlakyStore store;
    HeadlessHost host({.preferences = &store});
    Preferences::SetInt("level", 3);
    Preferences::SetString("name", "dot");
    host.Step();
    // Writing an equal value is no change, so the count stays at 1 for the whole second.
    Preferences::SetInt("level", 3);
    host.Wait(1);
    EXPECT_EQ(store.commits, 1);

    store.works = false;
    Preferences::SetInt("level", 4);
    Preferences::DeleteKey("name");
    host.Wait(1);
    store.works = true;
    // The total of 3 is one first commit, one failed attempt and one retry; retrying on every
    // frame would give far more.
    host.Wait(3);
    EXPECT_EQ(store.commits, 3);
    EXPECT_EQ(store.Load(), (PreferenceMap{{"level", 4}}));
}

TEST(Preferences, AValueOfTheWrongTypeOrSizeReadsAsTheDefault) {
    MemoryPreferenceStore store;
    // The real is beyond the range of a float, 2 to the power 40 is beyond a 32-bit integer, and
    // the text is not parsed into the number 7.
    store.Commit({{"text", "7"}, {"real", 1e300}, {"huge", std::int64_t{1} << 40}});
    const HeadlessHost host({.preferences = &store});
    for (const char* key : {"text", "real", "huge", "missing"}) {
        EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
        EXPECT_EQ(Preferences::GetFloat(key, -1), -1) << key;
    }
    EXPECT_EQ(Preferences::GetString("huge", "none"), "none");
}

TEST(Sound, ASourcePlaysForTheLengthOfItsClipAtItsGroupsGain) {
    Stage stage;
    AudioMixer mixer;
    auto& source = stage.Add<AudioSource>();
    source.clip = Resources::LoadClip("Sounds/dot_collected");
    source.output = mixer.AddGroup("Effects");
    // The parameter is in decibels: 10 to the power of -20/20 is a gain of 0.1.
    mixer.SetParameter("Effects", -20);

    source.Play();
    source.Pause();
    // Paused time must not count towards the clip, so the full length is still to come after
    // UnPause.
    stage.Wait(10);
    source.UnPause();
    EXPECT_NEAR(*stage.WaitUntil([&] { return !source.IsPlaying(); }), source.clip->length, 0.02f);
    EXPECT_NEAR(stage.audio.played.at(0).gain, 0.1f, 1e-5f);
}

TEST(Sound, AClipThatIsCutShortIsReportedAndPlaysNothing) {
    Stage stage;
    stage.assets.Write("cut.wav", Resources::LoadClip("Sounds/dot_move")->wav.substr(0, 100));
    EXPECT_EQ(Resources::LoadClip("cut"), nullptr);
    EXPECT_EQ(stage.log.Take(LogLevel::Notice).size(), 1U);
}

}  // namespace
}  // namespace strandix
