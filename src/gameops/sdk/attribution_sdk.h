// The attribution service, which tells what brought an install and is told what the install is worth.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gameops/sdk/analytics_sdk.h"

namespace strandix {

class SceneObject;

struct Attribution {
    std::string network;
};

enum class AttributionEnvironment { Sandbox, Production };

enum class TrackingAuthorization { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    bool allowSuppressLogLevel = false;
    // Empty when there is none.
    std::string metaReferrerAppId;
    SdkLogLevel logLevel = SdkLogLevel::Info;
    // To be called on the main thread.
    std::function<void(const Attribution&)> onAttributionChanged;
    bool sendInBackground = false;
};

struct Revenue {
    double amount = 0;
    std::string currency;
};

struct AttributionEvent {
    std::string token;
    std::optional<Revenue> revenue;
    std::string transactionId;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AttributionAdRevenue {
    std::string source;
    Revenue revenue;
    std::string network;
    std::string adUnit;
    std::string placement;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    // Adds the component through which the service follows the app's life cycle. Start comes next.
    virtual void AttachTo(SceneObject& host) = 0;
    virtual void Start(AttributionConfig config) = 0;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
    // Unlike an event, this may come before Start.
    virtual void TrackAdRevenue(const AttributionAdRevenue& record) = 0;
    // The service's name for the ad mediation in use, as the source of ad revenue.
    virtual std::string AdRevenueSource() const = 0;

    virtual TrackingAuthorization TrackingAuthorizationStatus() const = 0;
    virtual void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> done) = 0;
};

}  // namespace strandix
