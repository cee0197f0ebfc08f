/*
 * Answers from the engine's window and system facts. An advertising identifier can be asked for in
 * two ways, and both report its absence with the same text: GetId throws it, while the callback
 * receives it beside an empty identifier.
 */
#include "services/local_device_queries.h"

#include <stdexcept>

#include "engine/devices/devices.h"
#include "engine/devices/system.h"
#include "engine/system/screen.h"

namespace strandix {
namespace {

constexpr char kNoIdentifier[] = "this device has no advertising identifier";
// What makes a point density-independent.
constexpr float kPointsPerInch = 160;

class NoAdvertisingId final : public IAdvertisingIdInfo {
public:
    std::string GetId() const override { throw std::runtime_error(kNoIdentifier); }
    bool IsLimitAdTrackingEnabled() const override { return true; }
};

}  // namespace

std::unique_ptr<IAdvertisingIdInfo> LocalDeviceQueries::GetAdvertisingIdInfo() {
    return std::make_unique<NoAdvertisingId>();
}

void LocalDeviceQueries::RequestAdvertisingIdentifier(AdvertisingIdCallback callback) {
    // The callback runs before this method returns, so the caller must be ready for the answer by
    // then.
    callback("", false, kNoIdentifier);
}

std::string LocalDeviceQueries::GetCountryCode() {
    return Devices::Current().system.Facts().countryCode;
}

DisplayMetrics LocalDeviceQueries::GetDisplayMetrics() {
    // One density serves both directions: at a density of 2 both are 320 dots per inch.
    const float dpi = Screen::Density() * kPointsPerInch;
    return {.density = Screen::Density(),
            .widthPixels = Screen::Size().x,
            .heightPixels = Screen::Size().y,
            .xdpi = dpi,
            .ydpi = dpi};
}

AppIdentity LocalDeviceQueries::GetAppIdentity() {
    return {.identifier = "strandix", .productName = "Strandix", .version = STRANDIX_VERSION};
}

}  // namespace strandix
