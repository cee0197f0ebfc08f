// Outside services that write down what they receive, one line a call, and answer when a test tells them to.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "gameops/sdk/analytics_sdk.h"
#include "gameops/sdk/attribution_sdk.h"
#include "gameops/sdk/device_queries.h"
#include "gameops/sdk/remote_config_sdk.h"

namespace strandix {

using Lines = std::vector<std::string>;

// What was written since the last time.
inline Lines Drain(Lines& lines) {
    return std::exchange(lines, {});
}

// An event reads: name text='a' integer=1 real=0.5d
class FakeAnalytics : public IAnalyticsSdk {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override { answerCheck = done; }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetLogLevel(SdkLogLevel) override {}
    void CreateDefaultApp() override {}
    void SetUserId(std::string_view id) override { userId = id; }
    ScreenViewNames ScreenView() const override { return {"view", "name", "class"}; }

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        std::string line(name);
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=" + std::visit([](const auto& typed) { return Written(typed); }, value);
        }
        events.push_back(line);
        everything.push_back(line);
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties.push_back(fmt::format("{}={}", name, value));
        everything.push_back(properties.back());
    }

    std::function<void(DependencyStatus)> answerCheck;
    bool collecting = false;
    std::string userId;
    Lines events;
    Lines properties;
    Lines everything;

private:
    static std::string Written(const std::string& text) { return "'" + text + "'"; }
    static std::string Written(std::int64_t integer) { return std::to_string(integer); }
    static std::string Written(double real) { return fmt::format("{}d", real); }
};

class FakeCrashReporter : public ICrashReporter {
public:
    void SetUserId(std::string_view id) override { userId = id; }

    std::string userId;
};

class FakeAttribution : public IAttributionSdk {
public:
    void AttachTo(SceneObject&) override {}
    void Start(AttributionConfig with) override { config = std::move(with); }
    std::string AdRevenueSource() const override { return "source"; }
    TrackingAuthorization TrackingAuthorizationStatus() const override { return authorization; }
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)>) override { ++prompts; }

    void TrackEvent(const AttributionEvent& event) override {
        std::string line = event.token;
        if (const auto& revenue = event.revenue) {
            line += fmt::format(" {} {} {}", revenue->amount, revenue->currency, event.transactionId);
        }
        for (const auto& [key, value] : event.callbackParameters) line += " " + key + "=" + value;
        events.push_back(line);
    }

    void TrackAdRevenue(const AttributionAdRevenue& ad) override {
        events.push_back(fmt::format("{} {} {} {} {} {}", ad.source, ad.revenue.amount, ad.revenue.currency,
                                     ad.network, ad.adUnit, ad.placement));
    }

    std::optional<AttributionConfig> config;
    TrackingAuthorization authorization = TrackingAuthorization::NotDetermined;
    int prompts = 0;
    Lines events;
};

class FakeRemoteConfig : public IRemoteConfigSdk {
public:
    void SetDefaults(const NamedValues& values, std::function<void()> done) override {
        for (const auto& [key, value] : values) defaults.push_back(key + "=" + value.ToText());
        answerDefaults = done;
    }
    void Fetch(std::chrono::seconds expiry, std::function<void(bool)> done) override {
        ++fetches;
        cacheExpiry = expiry;
        answerFetch = done;
    }
    FetchInfo LastFetch() const override { return lastFetch; }
    void Activate(std::function<void(bool)> done) override { answerActivate = done; }
    RemoteValue GetValue(std::string_view) const override { return {}; }

    Lines defaults;
    int fetches = 0;
    std::chrono::seconds cacheExpiry{0};
    FetchInfo lastFetch;
    std::function<void()> answerDefaults;
    std::function<void(bool)> answerFetch;
    std::function<void(bool)> answerActivate;
};

// A query whose answer a test has taken away fails.
class FakeDevice : public IDeviceQueries {
public:
    struct IdInfo : IAdvertisingIdInfo {
        std::string GetId() const override { return Answer(id, "no id"); }
        bool IsLimitAdTrackingEnabled() const override { return Answer(limited, "no flag"); }

        std::optional<std::string> id = "ad-id";
        std::optional<bool> limited = false;
    };

    std::unique_ptr<IAdvertisingIdInfo> GetAdvertisingIdInfo() override {
        return std::make_unique<IdInfo>(info);
    }
    void RequestAdvertisingIdentifier(AdvertisingIdCallback callback) override {
        answerIdRequest = callback;
        if (answersAtOnce) callback(info.GetId(), true, "");
    }
    std::string GetCountryCode() override { return countryCode; }
    DisplayMetrics GetDisplayMetrics() override { return Answer(display, "no display"); }
    AppIdentity GetAppIdentity() override { return app; }

    IdInfo info;
    bool answersAtOnce = true;
    AdvertisingIdCallback answerIdRequest;
    std::string countryCode = "PT";
    std::optional<DisplayMetrics> display = DisplayMetrics{2.75f, 1080, 2340, 400, 400};
    AppIdentity app{"test.package", "Test Game", "1.2"};

private:
    template <class T>
    static T Answer(const std::optional<T>& answer, const char* failure) {
        if (!answer) throw std::runtime_error(failure);
        return *answer;
    }
};

}  // namespace strandix
