#include <sstream>

#include "engine/core/log.h"
#include "gameops/ops_rig.h"

namespace strandix {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

class Facade : public OpsRig {
protected:
    void ExpectStartUpToFailWith(const testing::Matcher<std::string>& text) {
        Quit();
        analytics->answerCheck = nullptr;
        EXPECT_THAT([this] { Initialize(); }, ThrowsMessage<ConfigError>(text));
        EXPECT_FALSE(analytics->answerCheck);
        // What was half started must bear the frames that run before the app ends.
        stage.Step(3);
    }

    void RunFrames(int count, float rate) {
        for (int i = 0; i < count; ++i) stage.Host().Step(1 / rate);
    }
};

TEST_F(Facade, EveryMissingKeyAndEveryBadValueStopsTheStartUpAndIsNamed) {
    const std::string packaged = ini;
    std::istringstream lines(packaged);
    std::string section;
    int keys = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('[')) section = line;
        if (line.empty() || line.starts_with(';') || line == section) continue;
        const std::string key = line.substr(0, line.find(" ="));
        if (key == "MAX_unified_consent_flow_value") continue;
        ++keys;

        ini = packaged;
        Configure(key, std::nullopt);
        ExpectStartUpToFailWith(section + " " + key + ": the key is missing");

        const bool isTyped = line.ends_with("true") || line.ends_with("false") || std::isdigit(line.back());
        if (!isTyped) continue;
        ini = packaged;
        Configure(key, "hunter2");
        ExpectStartUpToFailWith(
            AllOf(StartsWith(section + " " + key + ": the value"), Not(HasSubstr("hunter2"))));
    }
    EXPECT_EQ(keys, 35);
}

TEST_F(Facade, ADamagedConfigurationStopsTheStartUpWithItsReason) {
    Configure("event_names", "a;b;a");
    Configure("android_event_tokens", "1;2;3");
    ExpectStartUpToFailWith("[Adjust] event_names: entry 3 repeats an earlier name");
    ini = "[General]\nenable_fps_cou";
    ExpectStartUpToFailWith(HasSubstr("line 2. Key and value not found!"));
    ini = "";
    ExpectStartUpToFailWith("[Analytics] android_fb_app_id: the section is missing");
}

TEST_F(Facade, KeysThatAreNotNeededMayBeAbsent) {
    Configure("enable_fps_counter", "false");
    Configure("fps_update_interval", std::nullopt);
    Configure("MAX_unified_consent_flow_value", std::nullopt);
    Launch();
    RunFrames(100, 10);
    EXPECT_EQ(app->AverageFPS(), 0);
}

TEST_F(Facade, HandsTheAdServiceItsKeyUserAndTestDevices) {
    Preferences::SetString("UserIDKey", "player");
    Configure("MAX_SDK_key", "sdk-key");
    Configure("MAX_set_user_journey", "true");
    Configure("test_devices", "a;;b");
    Launch();
    app->AdManager()->RequestAdBreak(false);
    EXPECT_THAT(adCalls, IsSupersetOf({"key sdk-key", "user player", "devices a++b",
                                       "load interstitial house_ad_break"}));
}

TEST_F(Facade, StartsAttributionAfterTellingTheGameThatAdsAreReady) {
    Configure("android_app_token", "token");
    Configure("android_fb_app_id", "42");
    Configure("is_set_meta_referrer", "true");
    Initialize();
    app->OnAdSDKInitialized.Subscribe(listener,
                                      [&] { heard.push_back(attribution->config ? "late" : "first"); });
    EXPECT_FALSE(app->IsAdjustReady());

    AdServiceBecomesReady();
    EXPECT_THAT(heard, ElementsAre("first"));
    EXPECT_TRUE(app->IsAdjustReady());
    EXPECT_TRUE(Scene::Root().FindDescendant("Adjust"));
    EXPECT_EQ(attribution->config->appToken, "token");
    EXPECT_EQ(attribution->config->metaReferrerAppId, "42");
    EXPECT_EQ(attribution->config->environment, AttributionEnvironment::Production);

    app->RequestATTPopupAdjust();
    attribution->authorization = TrackingAuthorization::Denied;
    app->RequestATTPopupAdjust();
    EXPECT_EQ(attribution->prompts, 1);
}

TEST_F(Facade, ASecondOneIsRefusedAndItsEndLeavesTheFirstInPlace) {
    Launch();
    BrovikApp& second = stage.Add<BrovikApp>(services);
    second.Initialize();
    EXPECT_THAT(stage.log.Take(LogLevel::Error),
                ElementsAre("[BrovikApp] Brovik instance is already created!"));
    EXPECT_EQ(second.AdManager(), nullptr);

    LeaveFor(48h);
    second.Object().Destroy();
    stage.Step();
    EXPECT_EQ(BrovikApp::Instance, app);
    Analytics().TrackEvent("still_here", false);
    EXPECT_THAT(analytics->events, Contains("still_here"));
}

TEST_F(Facade, AnswersThatArriveAfterItsEndAreIgnored) {
    Launch();
    remote->answerDefaults();
    stage.Step(2);
    app->OnLogAdRevenue(1, "net", "unit", "place");
    app->Object().Destroy();
    stage.Step(2);
    EXPECT_FALSE(BrovikApp::Instance);
    EXPECT_FALSE(adSdk->listener);

    analytics->answerCheck(DependencyStatus::Available);
    adSdk->reportInitialized();
    attribution->config->onAttributionChanged({"network"});
    remote->answerDefaults();
    remote->answerFetch(true);
    stage.Step(2);
    EXPECT_FALSE(Preferences::HasKey("ADJUST_MEDIASOURCE"));
}

TEST_F(Facade, ReportsEachCrossingOf48FramesASecondOnce) {
    Configure("fps_update_interval", "0.99");
    Initialize();
    app->OnAppPerfChanged.Subscribe(listener, [&](bool low) { heard.push_back(low ? "low" : "normal"); });

    RunFrames(48, 48);
    EXPECT_EQ(app->AverageFPS(), 48);
    EXPECT_THAT(heard, IsEmpty());

    // A frame that takes no time does not count.
    stage.Host().Step(0);
    RunFrames(48, 47.5f);
    EXPECT_EQ(app->AverageFPS(), 47);
    RunFrames(2 * 48, 47.5f);
    RunFrames(64, 64);
    EXPECT_THAT(heard, ElementsAre("low", "normal"));
    EXPECT_THAT(stage.log.Take(LogLevel::Warning),
                ElementsAre("[BrovikApp] App is running in low performance!",
                            "[BrovikApp] App back to normal performance!"));
}

TEST_F(Facade, PauseAndFocusMakeOneEventAndAResumeChecksTheWholeDateFirst) {
    Launch();
    app->SubscribeAppPause(listener, [&](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });
    app->SubscribeAppDateChanged(listener, [&] { heard.push_back("date"); });
    app->SubscribeAppQuit(listener, [&] { heard.push_back("quit"); });

    LeaveFor(11h);
    EXPECT_THAT(Drain(heard), ElementsAre("paused", "resumed"));
    // From 4 March to 4 April.
    LeaveFor(std::chrono::days(31));
    EXPECT_THAT(Drain(heard), ElementsAre("paused", "date", "resumed"));

    // Local midnight comes an hour before that of UTC.
    stage.Host().Clock().SetLocalOffset(1h);
    stage.Step(2);
    Quit();
    EXPECT_THAT(heard, ElementsAre("date", "paused", "quit"));
}

TEST_F(Facade, UnsubscribingTakesBackOneSubscriptionAndWaitingReplacesAll) {
    Initialize();
    for (const char* name : {"first", "second"}) {
        app->SubscribeAppPerfChanged(listener, [this, name](bool) { heard.push_back(name); });
    }
    app->UnSubscribeAppPerfChanged(listener);
    app->ProcessAppPerfChanged(true);

    app->evtFirebaseInited.Subscribe(listener, [&] { heard.push_back("replaced"); });
    app->WaitToFirebaseInit([&] { heard.push_back("ready"); });
    AnalyticsBecomesReady();
    EXPECT_THAT(heard, ElementsAre("first", "ready"));
}

}  // namespace
}  // namespace strandix
