/*
 * Answers questions about the device from three sources: the device queries of OutsideServices,
 * the engine's system services and its screen. Nothing is kept between calls, so every answer is
 * current. Callbacks run before the method that takes them returns.
 */
#include "gameops/device/native_helper.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/devices/devices.h"
#include "engine/devices/system.h"
#include "engine/system/screen.h"
#include "gameops/sdk/outside_services.h"
#include "gameops/values/loose_value.h"

namespace strandix {
namespace {

IDeviceQueries& Device() {
    return *OutsideServices::Current().device;
}

}  // namespace

// A failure of either getter is handed over as text in the callback. GetAdvertisingIdInfo stands
// before the try, so what it throws reaches the caller and the callback does not run.
void NativeHelper::AndroidRequestAdvertisingIdentifierAsync::Request(const AdvertisingIdCallback& callback) {
    const auto info = Device().GetAdvertisingIdInfo();
    std::string advertisingId;
    // Stays true when reading fails, so a receiver has to look at the error and the identifier as
    // well.
    bool trackingEnabled = true;
    std::string error;
    try {
        advertisingId = info->GetId();
        trackingEnabled = !info->IsLimitAdTrackingEnabled();
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    callback(advertisingId, trackingEnabled, error);
}

void NativeHelper::RequestIsLimitedAdTracking(const std::function<void(bool)>& callback) {
    // Capturing by reference is sound only because Request calls back before it returns.
    AndroidRequestAdvertisingIdentifierAsync::Request(
        [&](const std::string& advertisingId, bool trackingEnabled, const std::string& error) {
            Log::Info("advertisingId: {} - trackingEnabled: {} - error: {}", advertisingId,
                      LooseValue(trackingEnabled).ToText(), error);
            // Any one sign is enough: tracking enabled with an empty identifier still gives true.
            callback(!trackingEnabled || !error.empty() || advertisingId.empty());
        });
}

std::string NativeHelper::GetCountryCode() {
    return Device().GetCountryCode();
}

std::string NativeHelper::GetCountry() {
    const std::string code = GetCountryCode();
    if (code.empty()) throw std::runtime_error("the locale names no country");
    if (auto name = Devices::Current().system.RegionName(code)) return *name;
    throw std::runtime_error(fmt::format("\"{}\" is not a known country", code));
}

float NativeHelper::GetDeviceNativeScale() {
    return Device().GetDisplayMetrics().density;
}

float NativeHelper::GetDeviceScreenSizeHorizontal() {
    return static_cast<float>(Screen::Size().x);
}

float NativeHelper::GetDeviceScreenSizeVertical() {
    return static_cast<float>(Screen::Size().y);
}

// Compares the diagonal: 3 by 5 inches gives about 5.8, a phone, and 4 by 6 gives about 7.2, a
// tablet.
bool IsTabletSized(float widthInches, float heightInches) {
    constexpr float kSmallestTabletDiagonal = 6.5f;
    return std::sqrt(widthInches * widthInches + heightInches * heightInches) >= kSmallestTabletDiagonal;
}

}  // namespace strandix
