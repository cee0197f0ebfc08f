// An analytics service and crash reporter that need no account: what they receive is appended to a file.
//
//     {"event":"game_over","params":{"level":3}}
//     {"user_property":"Version","value":"1.0.1"}
//     {"user_id":"..."}
//     {"crash_user_id":"..."}
#pragma once

#include <filesystem>
#include <utility>

#include "engine/core/ref.h"
#include "gameops/sdk/analytics_sdk.h"
#include "services/json_lines_file.h"

namespace strandix {

class LocalAnalytics final : public IAnalyticsSdk, public Trackable {
public:
    explicit LocalAnalytics(std::filesystem::path file) : m_File(std::move(file)) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    // Nothing is recorded until collection is switched on.
    void SetCollectionEnabled(bool enabled) override { m_Collecting = enabled; }
    void SetLogLevel(SdkLogLevel) override {}
    void CreateDefaultApp() override {}

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;
    ScreenViewNames ScreenView() const override { return {"screen_view", "screen_name", "screen_class"}; }

private:
    void Record(const JsonRecord& record);

    JsonLinesFile m_File;
    bool m_Collecting = false;
};

class LocalCrashReporter final : public ICrashReporter {
public:
    explicit LocalCrashReporter(std::filesystem::path file) : m_File(std::move(file)) {}

    void SetUserId(std::string_view userId) override;

private:
    JsonLinesFile m_File;
};

}  // namespace strandix
