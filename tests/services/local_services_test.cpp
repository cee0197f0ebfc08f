#include "services/local_services.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/system/preferences.h"
#include "gameops/brovik_app.h"
#include "services/json_lines_file.h"
#include "services/local_remote_config.h"
#include "support/stage.h"

namespace strandix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::SizeIs;

// The facade as the game runs it: the packaged configuration over the local services.
class AsShipped : public testing::Test {
protected:
    // The LocalServices object is a temporary that is gone after the first statement, so what
    // Services() returns has to work without it.
    static BrovikApp& Start(Stage& stage, const fs::path& dataFolder) {
        BrovikApp& app = stage.Add<BrovikApp>(LocalServices(dataFolder).Services());
        app.Initialize();
        // The byte FF is not valid UTF-8. It must reach the file as the replacement character and
        // not cost the whole record.
        app.AnalyticsManager()->TrackEventWithParameters(
            "game_over", {{"level", 3}, {"time", 1.5f}, {"by", "\xFF"}}, false);
        app.AdManager()->RequestBanner();
        stage.Wait(1);
        return app;
    }

    // Declared before the stage and so destroyed after it: the folder is still there while the
    // engine shuts down.
    TempFolder data;
    Stage stage;
};

TEST_F(AsShipped, EverythingBecomesReadyOfflineAndIsWrittenDown) {
    stage.system.online = false;
    BrovikApp& app = Start(stage, data.Path() / "new");
    EXPECT_TRUE(app.RemoteConfigsManager()->IsFirstFetchSuccessful());
    EXPECT_TRUE(app.AdManager()->IsBannerAdActive());

    const std::string analytics = data.Read("new/analytics.jsonl");
    for (const char* line : {R"({"event":"game_over","params":{"level":3,"time":1.5,"by":"�"}})",
                             R"({"user_property":"Device","value":"Phone_360_640"})",
                             R"({"user_property":"LimitedAdTracking","value":"True"})",
                             R"({"user_property":"Mediasource","value":"Organic"})"}) {
        // The line break belongs to the match, so each record must end its line.
        EXPECT_THAT(analytics, HasSubstr(std::string(line) + "\n"));
    }
    EXPECT_THAT(data.Read("new/attribution.jsonl"), HasSubstr("{\"event\":\"show_banner\",\"params\":{}}\n"));
}

TEST_F(AsShipped, ADataFolderThatCannotBeWrittenCostsOneWarningAFile) {
    // A plain file stands where a parent folder is needed, so creating the data folder fails
    // whatever rights the test runs with.
    data.Write("file", "");
    EXPECT_TRUE(Start(stage, data.Path() / "file" / "data").AdManager()->IsBannerAdActive());
    // One warning each for analytics.jsonl and attribution.jsonl, however many records are lost.
    EXPECT_THAT(stage.log.Take(LogLevel::Warning), SizeIs(2));
}

TEST_F(AsShipped, PipesInPlaceOfTheFilesDoNotBlockTheGame) {
    for (const char* name : {"analytics.jsonl", "attribution.jsonl", "remote_config.json"}) {
        // Opening a pipe normally blocks until somebody opens the other end, so the test would
        // hang here if the files were opened in the plain way.
        ASSERT_EQ(mkfifo((data.Path() / name).c_str(), S_IRWXU), 0);
    }
    EXPECT_FALSE(Start(stage, data.Path()).RemoteConfigsManager()->IsFirstFetchSuccessful());
}

TEST_F(AsShipped, AbsurdRemoteValuesDoNoHarm) {
    // The first number is one more than a 32-bit int holds, the second is beyond every integer
    // type, and the third value is no boolean. The id is a number where a text is expected, and is
    // read as "7".
    data.Write("remote_config.json",
               R"({"padding_banner_x_value": 2147483648, "padding_banner_y_value": 1e300,
                                         "use_adaptive_banner": "perhaps", "MAX_android_banner_ad_id": 7})");
    // The first run fetches the values and the second starts with them, since Restart carries the
    // preferences over.
    Start(stage, data.Path());
    stage.Restart();
    EXPECT_EQ(Start(stage, data.Path()).AdManager()->BannerAdId(), "7");
}

TEST_F(AsShipped, TheServicesMayOutliveTheEngine) {
    const LocalServices services(data.Path());
    stage.Add<BrovikApp>(services.Services()).Initialize();
    stage.Step();
    // The app goes down with its scene while the services live on to the end of the test. The step
    // after it gives late callbacks a frame in which to run.
    stage.Restart();
    stage.Step();
    EXPECT_FALSE(BrovikApp::Instance);
}

TEST(JsonLinesFile, SetsAFullFileAsideAndLosesNoRecordDoingSo) {
    const TempFolder data;
    JsonLinesFile file(data.Path() / "log");
    const auto record = [](int number) {
        return JsonRecord{{"n", number}, {"pad", std::string(100'000, '.')}};
    };
    // A record is a little over 100,000 bytes and ten fill a file. Records 1 to 10 are set aside
    // as log.1, 11 to 20 later replace them there, and 21 to 25 remain in log.
    for (int number = 1; number <= 25; ++number) file.Append(record(number));

    EXPECT_TRUE(data.Read("log.1").starts_with(R"({"n":11,)"));
    EXPECT_EQ(std::ranges::count(data.Read("log.1"), '\n'), 10);
    EXPECT_TRUE(data.Read("log").starts_with(R"({"n":21,)"));
    EXPECT_EQ(std::distance(fs::directory_iterator(data.Path()), {}), 2);
}

TEST(JsonLinesFile, StartsANewLineAfterOneThatWasCutShort) {
    const TempFolder data;
    data.Write("log", "{\"cut");
    // The line break has to come first, or the new record would be joined to the cut one and both
    // would be unreadable.
    JsonLinesFile(data.Path() / "log").Append({{"n", 1}});
    EXPECT_EQ(data.Read("log"), "{\"cut\n{\"n\":1}\n");
}

class LocalRemote : public testing::Test {
protected:
    // Fetches and activates what the file holds.
    FetchStatus Serve(std::string_view text, std::chrono::seconds cacheExpiry = 0s) {
        data.Write("values.json", text);
        bool answered = false;
        service.Fetch(cacheExpiry, [&](bool) { answered = true; });
        EXPECT_FALSE(answered);
        stage.Step();
        EXPECT_TRUE(answered);
        service.Activate([](bool) {});
        return service.LastFetch().status;
    }

    TempFolder data;
    Stage stage;
    // Built from the folder's path, so it has to be declared after the folder.
    LocalRemoteConfig service{data.Path() / "values.json"};
};

TEST_F(LocalRemote, ServesItsCacheUntilThatExpires) {
    Serve(R"({"k": 1})", 60s);
    // The fetch succeeds from the cache: the file already says 2, but the value stays 1 until the
    // 60 seconds are over.
    EXPECT_EQ(Serve(R"({"k": 2})", 60s), FetchStatus::Success);
    EXPECT_EQ(service.GetValue("k").longValue, 1);
    stage.Host().Clock().Advance(60s);
    Serve(R"({"k": 2})", 60s);
    EXPECT_EQ(service.GetValue("k").longValue, 2);
}

TEST_F(LocalRemote, AMalformedFileFailsTheFetchAndLeavesTheValues) {
    Serve(R"({"k": 1})");
    // In turn: nothing, an object cut short, a root that is no object, a nested value, a number
    // too large for a double, nesting deep enough to exhaust a recursive parser's stack, and a
    // valid object followed by 2 MiB of spaces, which can only be refused for its size.
    const std::string malformed[] = {"",
                                     R"({"k": 2)",
                                     "[]",
                                     R"({"k": {"a": 2}})",
                                     R"({"k": 1e999})",
                                     std::string(100'000, '['),
                                     "{}" + std::string(2 << 20, ' ')};
    for (const std::string& text : malformed) {
        EXPECT_EQ(Serve(text), FetchStatus::Failure) << text.substr(0, 20);
        EXPECT_EQ(service.GetValue("k").longValue, 1);
    }
}

TEST_F(LocalRemote, ReadsEveryValueEachWayAndFallsBackToTheDefault) {
    // A null in the file counts as no value, so the default 5 shows through, while the file's true
    // replaces the default false.
    service.SetDefaults({{"null", 5}, {"flag", false}}, [] {});
    Serve(R"({"null": null, "flag": true, "real": -2.75, "text": "12", "word": "yes"})");
    const auto read = [this](std::string_view key) {
        const RemoteValue value = service.GetValue(key);
        return fmt::format("{} {} {} {}", value.booleanValue, value.doubleValue, value.longValue,
                           value.stringValue);
    };
    EXPECT_EQ(read("null"), "false 5 5 5");
    EXPECT_EQ(read("flag"), "true 0 0 true");
    // The whole number is cut towards zero, so -2.75 gives -2 and not -3.
    EXPECT_EQ(read("real"), "false -2.75 -2 -2.75");
    EXPECT_EQ(read("text"), "false 12 12 12");
    EXPECT_EQ(read("word"), "false 0 0 yes");
    EXPECT_EQ(read("unknown"), "false 0 0 ");

    // The stored values are cut short here, and a new service that reads them must come up empty
    // instead of failing.
    Preferences::SetString(LocalRemoteConfig::kActivatedKey, R"({"text": "1)");
    EXPECT_EQ(LocalRemoteConfig("").GetValue("text").stringValue, "");
}

}  // namespace
}  // namespace strandix
