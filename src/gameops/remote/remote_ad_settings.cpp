/*
 * Connects the packaged configuration with the remote one for advertising. Defaults builds the
 * values to register with a remote manager, and Read later gathers the settings from that manager,
 * going back to the packaged configuration for unit ids and for the padding switch.
 */
#include "gameops/remote/remote_ad_settings.h"

namespace strandix {
namespace {

// Where the packaged configuration has the same setting, it has it under the same key.
constexpr char kBannerAdId[] = "MAX_android_banner_ad_id";
constexpr char kInterstitialAdId[] = "MAX_android_interstitial_ad_id";
constexpr char kShowMediationDebugger[] = "MAX_show_mediation_debugger";
constexpr char kPaddingX[] = "padding_banner_x_value";
constexpr char kPaddingY[] = "padding_banner_y_value";
constexpr char kUseAdaptiveBanner[] = "use_adaptive_banner";
constexpr char kTestDevices[] = "test_devices";

}  // namespace

// These keys must stay in step with those that Read asks for, or a registered default is not
// found.
NamedValues RemoteAdSettings::Defaults(const AppConfigs& packaged) {
    return {
        {kShowMediationDebugger, packaged.GetValue(kShowMediationDebugger, "MAX").BooleanValue()},
        // The service is told of these two, but the unit ids are read under their packaged keys.
        {"banner_ad_id", packaged.GetValue(kBannerAdId, "MAX").StringValue()},
        {"interstitial_ad_id", packaged.GetValue(kInterstitialAdId, "MAX").StringValue()},
        {kPaddingX, 0},
        {kPaddingY, 0},
        {kUseAdaptiveBanner, packaged.GetValue(kUseAdaptiveBanner, "AdConfig").BooleanValue()},
        {kTestDevices, ""},
    };
}

RemoteAdSettings RemoteAdSettings::Read(const IRemoteConfigsManager& remote, const AppConfigs& packaged) {
    // The getter passed in fixes the type T, so a missing value becomes false, 0 or an empty
    // string to match.
    const auto read = [&]<class T>(std::string_view key, T (IConfigValue::*as)() const) {
        const auto value = remote.GetValue(key);
        return value ? ((*value).*as)() : T{};
    };
    // With a manager that knows only the defaults, the packaged key has no remote value, so read
    // gives an empty string and the packaged id is used.
    const auto unitId = [&](std::string_view key) {
        const std::string id = read(key, &IConfigValue::StringValue);
        return id.empty() ? packaged.GetValue(key, "MAX").StringValue() : id;
    };
    // The packaged switch outranks the remote value: when it is off, the padding is 0 and the
    // remote key is not read.
    const auto padding = [&](std::string_view key) {
        const bool isEnabled = packaged.GetValue("enable_padding_banner", "AdConfig").BooleanValue();
        return isEnabled ? static_cast<int>(read(key, &IConfigValue::LongValue)) : 0;
    };

    // Designated initialisers must follow the order in which the struct declares its fields.
    return {
        .testDevices = read(kTestDevices, &IConfigValue::StringValue),
        .bannerAdId = unitId(kBannerAdId),
        .paddingX = padding(kPaddingX),
        .paddingY = padding(kPaddingY),
        .useAdaptiveBanner = read(kUseAdaptiveBanner, &IConfigValue::BooleanValue),
        .interstitialAdId = unitId(kInterstitialAdId),
        .showMediationDebugger = read(kShowMediationDebugger, &IConfigValue::BooleanValue),
    };
}

}  // namespace strandix
