/*
 * Ties the operations layer to the outside services, which are looked up in OutsideServices at
 * each use. Starting analytics and returning to the main thread both depend on an owner, whose
 * disappearance cancels the callback. The banner height comes from the screen's measurements, and
 * the order id from three nested JSON texts.
 */
#include "gameops/game_ops_utils.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/time/worker.h"
#include "gameops/device/native_helper.h"
#include "gameops/sdk/analytics_sdk.h"
#include "gameops/sdk/outside_services.h"

namespace strandix {
namespace {

// Screen heights in density-independent points.
constexpr float kShortScreenBelow = 400;
// From this height on, points alone no longer decide, and the diagonal in inches is measured too.
constexpr float kTallScreenFrom = 720;

// One text field of a JSON object, or nothing when it has none. Throws for anything but an object.
std::optional<std::string> TextField(std::string_view json, std::string_view name) {
    const Json record = ParseJson(json);
    if (!record.is_object()) throw std::runtime_error("not a JSON object");
    const auto field = record.find(name);
    if (field == record.end() || field->is_null()) return std::nullopt;
    // A field that is not a string throws here, which GetIAPProductTransactionId treats as an
    // unreadable receipt.
    return field->get<std::string>();
}

}  // namespace

void BrovikGameOpsUtils::InitFirebase(const Trackable& owner, Action callback) {
    OutsideServices::Current().analytics->CheckAndFixDependencies(
        [owner = Ref<const Trackable>(owner), callback = std::move(callback)](DependencyStatus status) {
            // The owner is held by a Ref and tested here, because it may have gone while the
            // dependencies were being checked. Any other status ends the start silently, without
            // the callback.
            if (!owner || status != DependencyStatus::Available) return;
            IAnalyticsSdk& analytics = *OutsideServices::Current().analytics;
            analytics.SetCollectionEnabled(true);
            analytics.SetLogLevel(SdkLogLevel::Warning);
            analytics.CreateDefaultApp();
            Log::Info("[BrovikApp] Firebase is ready!");
            if (callback) callback();
        });
}

// The background task is empty: the action is passed as the step that follows it, and that step is
// what brings it back to the main thread.
void BrovikGameOpsUtils::RunOnMainThread(const Trackable& owner, Action action) {
    static const Action kEmptyTask = [] {};
    Worker::Run(owner, kEmptyTask, std::move(action));
}

void BrovikGameOpsUtils::SetFirebaseUserId(std::string_view userId) {
    OutsideServices::Current().analytics->SetUserId(userId);
    OutsideServices::Current().crashReporter->SetUserId(userId);
}

// A height of 1080 pixels at scale 3 is 360 points and gives 32. A height of 2400 is 800 points,
// so inches decide: with a width of 1080 at 420 dpi the diagonal is about 6.3, a phone, which
// gives 50.
int BrovikGameOpsUtils::DefaultBannerHeight(bool /*isIPad*/) {
    const float height = NativeHelper::GetDeviceScreenSizeVertical();
    const float points = std::ceil(height / NativeHelper::GetDeviceNativeScale());
    if (points < kShortScreenBelow) return BANNER_AD_HEIGHT_ANDROID_SMALL;
    if (points < kTallScreenFrom) return BANNER_AD_HEIGHT_ANDROID_MEDIUM;

    const float dpi = OutsideServices::Current().device->GetDisplayMetrics().xdpi;
    const bool isTablet = IsTabletSized(NativeHelper::GetDeviceScreenSizeHorizontal() / dpi, height / dpi);
    return isTablet ? BANNER_AD_HEIGHT_ANDROID_LARGE : BANNER_AD_HEIGHT_ANDROID_MEDIUM;
}

std::optional<std::string> BrovikGameOpsUtils::GetIAPProductTransactionId(
    std::string_view storeReceipt, std::string_view storeTransactionId) {
    // A missing Payload or json makes value() throw and so falls back to the store's id, while a
    // missing orderId in a readable receipt returns nothing.
    try {
        const AndroidStoreReceipt store{TextField(storeReceipt, "Payload")};
        const AndroidPayload payload{TextField(store.Payload.value(), "json")};
        const AndroidReceipt receipt{TextField(payload.json.value(), "orderId")};
        return receipt.orderId;
    } catch (const std::exception&) {
        return std::string(storeTransactionId);
    }
}

}  // namespace strandix
