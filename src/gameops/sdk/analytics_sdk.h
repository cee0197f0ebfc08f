// The app-analytics service and its crash reporter.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace strandix {

enum class DependencyStatus { Available = 0, Unavailable = 1 };

enum class SdkLogLevel { Verbose, Info, Warning, Error, Suppress };

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// What the service itself calls a screen view and its two parameters.
struct ScreenViewNames {
    std::string event;
    std::string screenName;
    std::string screenClass;
};

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    // Answers on the main thread, on a later frame. Nothing else is called unless the answer is Available.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetLogLevel(SdkLogLevel level) = 0;
    virtual void CreateDefaultApp() = 0;

    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual ScreenViewNames ScreenView() const = 0;
};

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetUserId(std::string_view userId) = 0;
};

}  // namespace strandix
