// The whole game on damaged files. The readers have tests of their own; these show that the game which stands
// on them says what is wrong and can still be played, drawn and left.
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/system/application.h"
#include "platform/system/folders.h"
#include "platform/system/sqlite_preference_store.h"
#include "play/whole_game.h"

namespace strandix {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A parser that calls itself for each bracket would go 100,000 calls deep on this text.
const std::string kDeepNesting(100'000, '[');

// A way to spoil a file: inflict takes the old content and returns what replaces it. The name
// labels the test.
struct Harm {
    const char* name;
    // Nothing removes the file.
    std::optional<std::string> (*inflict)(const std::string& content);
};

// Each number that begins a value, in JSON, SVG or the configuration.
std::string WithNumbersAs(std::string text, std::string_view replacement) {
    for (const std::string_view lead : {": ", "= ", "=\""}) {
        for (auto at = text.find(lead); at != text.npos; at = text.find(lead, at)) {
            // In "level": 12, the search stops behind the colon and space, the length is 2, and 12
            // is replaced. A quote, a bracket or a minus sign gives length 0 and stays. For digits
            // at the very end of the text the length is huge, and replace cuts it to what is left.
            at += lead.size();
            const auto length = text.find_first_not_of("0123456789.", at) - at;
            if (length > 0) text.replace(at, length, replacement);
        }
    }
    return text;
}

using Content = std::optional<std::string>;
// Missing and Empty differ: the first deletes the file, the second leaves one of zero bytes.
// CutShort keeps the first half, and 9e999 is beyond the range of a double, which ends near
// 1.8e308.
constexpr Harm kHarms[] = {
    {"Missing", [](const std::string&) -> Content { return std::nullopt; }},
    {"Empty", [](const std::string&) -> Content { return ""; }},
    {"CutShort", [](const std::string& text) -> Content { return text.substr(0, text.size() / 2); }},
    {"WrongTypes", [](const std::string& text) -> Content { return WithNumbersAs(text, "[true]"); }},
    {"HugeNumbers", [](const std::string& text) -> Content { return WithNumbersAs(text, "9e999"); }},
    {"DeepNesting", [](const std::string&) -> Content { return kDeepNesting; }},
};

class Damage : public WholeGame {
protected:
    Damage() { options.size = Vector2Int(180, 320); }

    // Building the list is the check: pictures that could not be read must not stop it.
    void Draw() { game->Host().GetEngine().BuildDrawList(); }

    // Wins the level, looks at the collection and moves on.
    void ExpectPlayable() {
        game->WaitForBoard();
        // Read before the win and compared at the end, since the level moves on only with the tap
        // on Next.
        const int level = State().level;
        Draw();
        Solve();
        game->WaitForScreen("UIWinLevel");
        Draw();
        game->Tap("OnButtonCollectionClicked");
        game->WaitForScreen("UICollection");
        Draw();
        game->Tap("OnButtonBackClicked");
        game->Tap("OnButtonNextClicked");
        EXPECT_EQ(State().level, level + 1);
    }
};

class DamagedAssets : public Damage, public testing::WithParamInterface<Harm> {
protected:
    DamagedAssets() {
        // The tests spoil this copy, so the packaged assets stay whole for the others. The option
        // has to be set before the launch.
        fs::copy(PackagedAssetsFolder() / ".", assets.Path(), fs::copy_options::recursive);
        options.assetsFolder = assets.Path();
    }

    // A file, or all that lies in a folder.
    void Spoil(const fs::path& path) {
        const fs::path whole = assets.Path() / path;
        if (fs::is_directory(whole)) {
            // The entries are collected first, because files may be removed on the way and a
            // running directory iterator need not cope with that predictably. They carry the
            // folder's path already; joining an absolute path to another yields the absolute one
            // unchanged.
            for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(whole), {}))
                Spoil(entry);
        } else if (const Content content = GetParam().inflict(assets.Read(path))) {
            assets.Write(path, *content);
        } else {
            fs::remove(whole);
        }
    }
};

TEST_P(DamagedAssets, AMapIsRefusedInOneLineAndCostsNoProgress) {
    Spoil("Levels/Level_2.json");
    options.level = 2;
    Launch();
    // No board will come, so the test does not wait for one; opening and closing the settings
    // shows that the buttons still respond.
    game->Tap("OnButtonSettingClicked");
    game->Tap("OnButtonCloseClicked");
    game->Host().Wait(3);
    Draw();
    // Exactly one line after three more seconds, so the refusal is not repeated with the frames.
    EXPECT_THAT(log.Take(LogLevel::Notice), ElementsAre(HasSubstr("Level_2.json")));
    EXPECT_THAT(State().screens, ElementsAre("UIGameplay"));
    EXPECT_THAT(State().nodes, IsEmpty());
    EXPECT_EQ(State().level, 2);
}

TEST_P(DamagedAssets, SignsPicturesAndSoundsAreDoneWithout) {
    for (const char* folder : {"Zodiacs", "Mosaics", "Art", "Sounds"}) Spoil(folder);
    LaunchAtLevel(2);
    ExpectPlayable();
    const auto notices = log.Take(LogLevel::Notice);
    // Many files are spoiled at once, so only the presence of these names is checked, not the
    // number of lines.
    for (const char* file : {"Zodiac_1", ".svg"}) EXPECT_THAT(notices, Contains(HasSubstr(file)));
}

TEST_P(DamagedAssets, TheConfigurationEndsTheGameWithOneLine) {
    Spoil("app_configs.ini");
    Launch();
    game->Host().Wait(1);
    // The exit is only requested, with code 1, which lets the test look at it afterwards.
    EXPECT_EQ(Application::RequestedExit(), 1);
    EXPECT_THAT(log.Take(LogLevel::Notice), ElementsAre(HasSubstr("cannot start")));
}

INSTANTIATE_TEST_SUITE_P(, DamagedAssets, testing::ValuesIn(kHarms),
                         [](const auto& harm) { return harm.param.name; });

TEST_F(Damage, WhateverTheStoredValuesHoldTheProgressIsPlayedOn) {
    // The limits of 32 and 64 bit integers, reals near and far beyond the largest float, bytes
    // that are not UTF-8, a number as text, and JSON that breaks off or nests too deeply.
    const PreferenceValue oddValues[] = {
        std::int64_t{INT32_MAX}, std::int64_t{INT32_MIN},          INT64_MAX,   3e38, -1e300, "", "\xff\xfe",
        "-9223372036854775808",  R"({"indexers":[{"levelIndex":)", kDeepNesting};
    // This first run fills the store with the keys that the loop then overwrites.
    LaunchAtLevel(2);
    ExpectPlayable();

    for (const PreferenceValue& value : oddValues) {
        SCOPED_TRACE(testing::PrintToString(value).substr(0, 100));
        // The running game holds the folder, and a second store on it would be refused. For the
        // same reason the store below ends with its scope, before the next launch.
        game.reset();
        {
            SqlitePreferenceStore store(data.Path());
            PreferenceChanges changes;
            // Each key that the game has stored gets the same odd value, whatever type it held
            // before.
            for (const auto& [key, sound] : store.Load()) changes[key] = value;
            ASSERT_TRUE(store.Commit(changes));
        }
        LaunchAtLevel(2);
        ExpectPlayable();
    }
}

TEST_F(Damage, WhateverTheRemoteValuesHoldTheGameIsPlayedOn) {
    for (const std::string value : {"2147483647", "-1e300", R"("")", "[[]]", "\"cut sh"}) {
        SCOPED_TRACE(value);
        std::vector<std::string> members;
        for (const char* key : {"MAX_android_banner_ad_id", "MAX_android_interstitial_ad_id", "test_devices",
                                "padding_banner_x_value", "padding_banner_y_value", "use_adaptive_banner"}) {
            // The value is pasted in as raw JSON, for example "test_devices":[[]]. The last one
            // never closes its quote, so there the whole file is unreadable and not just one
            // member.
            members.push_back(fmt::format(R"("{}":{})", key, value));
        }
        data.Write("remote_config.json", fmt::format("{{{}}}", fmt::join(members, ",")));

        // They count from the start after the one that fetches them.
        LaunchAtLevel(2);
        LaunchAtLevel(2);
        ExpectPlayable();
    }
}

TEST_F(Damage, AStoreThatIsCutShortIsSetAsideAndTheNewOneKeepsProgress) {
    LaunchAtLevel(2);
    // The game has to be gone before its store is read and cut, or it could still write to the
    // file.
    game.reset();
    const std::string store = data.Read("preferences.db");
    data.Write("preferences.db", store.substr(0, store.size() / 2));

    Launch();
    ExpectPlayable();
    EXPECT_THAT(log.Take(LogLevel::Notice), ElementsAre(HasSubstr("preferences.db.damaged")));
    Launch();
    game->WaitForBoard();
    EXPECT_EQ(State().level, 2);
}

TEST_F(Damage, ADataFolderThatCannotBeMadeCostsOneLine) {
    data.Write("file", "");
    // "file" is a plain file, so no folder can be made below it. A whole level is played, and the
    // failure may still be told only once.
    options.dataFolder = data.Path() / "file" / "data";
    Launch();
    ExpectPlayable();
    EXPECT_THAT(log.Take(LogLevel::Notice), ElementsAre(HasSubstr("progress cannot be saved")));
}

}  // namespace
}  // namespace strandix
