// The real facade, with the packaged configuration, between fake outside services.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "gameops/ads/ad_rig.h"
#include "gameops/brovik_app.h"
#include "gameops/fake_services.h"
#include "support/stage.h"

namespace strandix {

class OpsRig : public testing::Test {
protected:
    // Gives a key of the packaged configuration another value, or takes it out.
    void Configure(const std::string& key, const std::optional<std::string>& value) {
        const std::size_t start = ini.find("\n" + key + " =");
        ASSERT_NE(start, ini.npos) << key;
        ini.replace(start, ini.find('\n', start + 1) - start, value ? "\n" + key + " = " + *value : "");
    }

    // Neither the analytics service nor the ad service has answered yet.
    void Initialize() {
        stage.assets.Write("app_configs.ini", ini);
        app = stage.Add<BrovikApp>(services);
        app->Initialize();
    }

    void AnalyticsBecomesReady() {
        analytics->answerCheck(DependencyStatus::Available);
        stage.Step();
    }

    void AdServiceBecomesReady() {
        adSdk->reportInitialized();
        stage.Step();
    }

    void Launch() {
        Initialize();
        AdServiceBecomesReady();
        AnalyticsBecomesReady();
    }

    // Quits, stays away, and leaves an empty scene and empty records.
    void Quit(std::chrono::seconds away = std::chrono::seconds(0)) {
        stage.Restart();
        Pass(away);
        stage.log.Take(LogLevel::Info);
        for (Lines* lines : {&analytics->events, &analytics->properties, &attribution->events, &adCalls}) {
            lines->clear();
        }
    }

    void Relaunch(std::chrono::seconds away = std::chrono::seconds(0)) {
        Quit(away);
        Launch();
    }

    void LeaveFor(std::chrono::seconds away) {
        stage.Host().Pause();
        Pass(away);
        stage.Host().Resume();
        stage.Step();
    }

    // On the wall clock only.
    void Pass(std::chrono::seconds time) { stage.Host().Clock().Advance(time); }

    AnalyticsManager& Analytics() { return *app->AnalyticsManager(); }

    Lines adCalls;
    std::shared_ptr<ScriptedAdSdk> adSdk = std::make_shared<ScriptedAdSdk>(adCalls);
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeCrashReporter> crashReporter = std::make_shared<FakeCrashReporter>();
    std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>();
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    OutsideServices services{adSdk, analytics, crashReporter, attribution, remote, device};
    // What the test's own listeners subscribe as, and write to.
    Trackable listener;
    Lines heard;

    Stage stage;
    std::string ini = Resources::ReadFile("app_configs.ini").value();
    Ref<BrovikApp> app;
};

}  // namespace strandix
