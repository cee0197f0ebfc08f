// The user properties. The preferences remember what was reported, so each goes out once or when it changes.
#include <algorithm>

#include <fmt/format.h>

#include "engine/system/preferences.h"
#include "gameops/analytics/analytics_manager.h"
#include "gameops/device/native_helper.h"
#include "gameops/sdk/analytics_sdk.h"
#include "gameops/sdk/attribution_sdk.h"
#include "gameops/sdk/outside_services.h"
#include "gameops/values/numbers.h"
#include "gameops/values/wall_clock.h"

namespace strandix {
namespace {

// Goes straight to the service with no queue, so the routines here wait for Firebase before they
// call it.
void Report(std::string_view property, std::string_view value) {
    OutsideServices::Current().analytics->SetUserProperty(property, value);
}

// Such as "Phone_392_850": the kind, then the short and the long side in density-independent points.
std::string DescribeDevice() {
    const DisplayMetrics display = OutsideServices::Current().device->GetDisplayMetrics();
    const auto width = static_cast<float>(display.widthPixels);
    const auto height = static_cast<float>(display.heightPixels);
    // Pixels over dots per inch give the size in inches for the tablet test, and pixels over
    // density give the points. A display of 1080 by 2340 at density 2.75 gives 392 and 850. Taking
    // the smaller side first makes the text the same in portrait and landscape.
    return fmt::format("{}_{}_{}",
                       IsTabletSized(width / display.xdpi, height / display.ydpi) ? "Tablet" : "Phone",
                       Truncate(std::min(width, height) / display.density),
                       Truncate(std::max(width, height) / display.density));
}

// Year, month and day with padding, in the local calendar: 5 March 2024 gives "20240305".
std::string DescribeJoinDate(UtcTime firstOpenDate) {
    const auto date = WallClock::LocalDate(firstOpenDate);
    return fmt::format("{}{:02}{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

// Reports first and remembers second, so the key is not set if the report throws.
void ReportAndRemember(std::string_view property, std::string_view key, const std::string& value) {
    Report(property, value);
    Preferences::SetString(key, value);
}

}  // namespace

// A report that failed is no longer running, so it does not stand in the way of the next.
void AnalyticsManager::StartReport() {
    // Keeps to one report at a time; a call during a running one leaves it to finish.
    if (!_report.IsRunning()) _report = _appService.StartCoroutine(ReportUserProperties());
}

Routine AnalyticsManager::ReportUserProperties() {
    co_await AwaitFirebaseReady(&_appService);

    if (Preferences::GetString(KEY_USER_PROPERTY_DEVICE_TYPE).empty()) {
        ReportAndRemember(USER_PROPERTY_DEVICE_TYPE, KEY_USER_PROPERTY_DEVICE_TYPE, DescribeDevice());
    }
    // Read back from the preferences, so it is also filled when the property went out in an
    // earlier run.
    PlayerInfo.Device = Preferences::GetString(KEY_USER_PROPERTY_DEVICE_TYPE);

    if (Preferences::GetString(KEY_USER_PROPERTY_JOINDATE).empty()) {
        ReportAndRemember(USER_PROPERTY_JOIN_DATE, KEY_USER_PROPERTY_JOINDATE,
                          DescribeJoinDate(_firstOpenDate));
        Preferences::Save();
    }
    PlayerInfo.JoinDate = Preferences::GetString(KEY_USER_PROPERTY_JOINDATE);

    const std::string version = OutsideServices::Current().device->GetAppIdentity().version;
    // Compared with the stored text rather than tested for emptiness, because an update changes
    // it: "1.2" stored and "1.3" running sends "1.3".
    if (Preferences::GetString(KEY_USER_PROPERTY_VERSION) != version) {
        ReportAndRemember(USER_PROPERTY_VERSION, KEY_USER_PROPERTY_VERSION, version);
        Preferences::Save();
    }
    PlayerInfo.Version = version;

    // Awaited, so the event below is raised only after the retained days are dealt with.
    co_await ReportUserRetainedDays();

    // Cleared before the event is raised, so a StartReport reached from a handler is not held back
    // by this run.
    _report = {};
    OnRequiredUserPropertiesReported.Raise();
    // Asked for after the event, so its handlers cannot count on this run's answer in
    // `LimitedAdTracking`.
    NativeHelper::RequestIsLimitedAdTracking([this](bool isLimited) {
        Report(USER_PROPERTY_LAT, LooseValue(isLimited).ToText());
        PlayerInfo.LimitedAdTracking = isLimited;
    });
}

// The number is stored only after it has gone out, so a run that never gets that far leaves it to the next.
Routine AnalyticsManager::ReportUserRetainedDays() {
    // Reads both numbers afresh at each call, since either may change during the wait. The default
    // of -1 stands for nothing stored.
    const auto isStored = [this] {
        return Preferences::GetInt(KEY_USER_PROPERTY_RETAINEDDAYS, -1) == _retainedDays;
    };
    if (_retainedDays >= 0 && !isStored()) co_await AwaitFirebaseReady(&_appService);
    // Checked again after the wait: the date change and the full report may both be waiting here,
    // and the second to wake finds the number stored and leaves.
    if (isStored()) co_return;

    // A negative number, from a clock set back, is not reported but is still stored below.
    if (_retainedDays >= 0) Report(USER_PROPERTY_RETAINEDDAYS, std::to_string(_retainedDays));
    Preferences::SetInt(KEY_USER_PROPERTY_RETAINEDDAYS, _retainedDays);
    Preferences::Save();
}

// Takes its texts by value because the routine outlives the call: they are kept in its frame
// during the wait, where a view could dangle.
Routine AnalyticsManager::ReportFirebaseUserProperty(std::string property, std::string value) {
    co_await AwaitFirebaseReady(&_appService);
    Report(property, value);
}

void AnalyticsManager::AdjustAttributionChangedDelegate(const Attribution& attribution) {
    // The network is copied into the task, because `attribution` is only a reference and may be
    // gone when the task runs.
    _appService.RunOnMainThread([this, network = attribution.network] {
        // The first network that is not empty stays for good; later attributions are ignored.
        if (network.empty() || !Preferences::GetString(KEY_ADJUST_MEDIASOURCE).empty()) return;
        // Stored before the routine starts waiting, so another attribution arriving meanwhile does
        // not start a second report.
        Preferences::SetString(KEY_ADJUST_MEDIASOURCE, network);
        Preferences::Save();
        _appService.StartCoroutine(
            ReportFirebaseUserProperty(std::string(USER_PROPERTY_MEDIASOURCE), network));
    });
}

}  // namespace strandix
