// The device queries as a desktop answers them. The window is the display, the country is the locale's, and
// there is no advertising identifier.
#pragma once

#include "gameops/sdk/device_queries.h"

namespace strandix {

class LocalDeviceQueries final : public IDeviceQueries {
public:
    std::unique_ptr<IAdvertisingIdInfo> GetAdvertisingIdInfo() override;
    void RequestAdvertisingIdentifier(AdvertisingIdCallback callback) override;
    std::string GetCountryCode() override;
    DisplayMetrics GetDisplayMetrics() override;
    AppIdentity GetAppIdentity() override;
};

}  // namespace strandix
