// Helpers of the operations layer: starting the analytics service, the way back to the main thread, the
// standard banner height and the order id of a purchase. Beside them stand two facades that do nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace strandix {

// A store receipt is three JSON texts, each inside the one before.
struct AndroidStoreReceipt {
    std::optional<std::string> Payload;
};

struct AndroidPayload {
    std::optional<std::string> json;
};

struct AndroidReceipt {
    std::optional<std::string> orderId;
};

class BrovikGameOpsUtils {
public:
    // In density-independent points.
    static constexpr int BANNER_AD_HEIGHT_ANDROID_LARGE = 90;
    static constexpr int BANNER_AD_HEIGHT_ANDROID_MEDIUM = 50;
    static constexpr int BANNER_AD_HEIGHT_ANDROID_SMALL = 32;

    // Calls back on a later frame if the analytics service is available and `owner` still there.
    static void InitFirebase(const Trackable& owner, Action callback);
    // Runs the action on a later frame, unless `owner` is gone by then. Actions keep no order.
    static void RunOnMainThread(const Trackable& owner, Action action);
    static void SetFirebaseUserId(std::string_view userId);

    static int DefaultBannerHeight(bool isIPad);

    // The receipt's order id, or nothing when it has none. An unreadable receipt gives `storeTransactionId`.
    static std::optional<std::string> GetIAPProductTransactionId(std::string_view storeReceipt,
                                                                 std::string_view storeTransactionId);
};

class FirebaseUtils {
public:
    struct ConfigValue {
        bool BooleanValue() const { return false; }
        double DoubleValue() const { return 0; }
        std::int64_t LongValue() const { return 0; }
        std::optional<std::string> StringValue() const { return std::nullopt; }
    };

    static ConfigValue GetRemoteConfigValue(std::string_view /*key*/) { return {}; }
};

class PerformanceMonitor {
public:
    static void StartPMTrace(std::string_view /*name*/) {}
    static void StopPMTrace(std::string_view /*name*/) {}
    static void SetPMTraceAttribute(std::string_view /*name*/, std::string_view /*attribute*/,
                                    std::string_view /*value*/) {}
    static void IncrementPMTraceMetric(std::string_view /*name*/, std::string_view /*metric*/,
                                       int /*value*/) {}
};

}  // namespace strandix
