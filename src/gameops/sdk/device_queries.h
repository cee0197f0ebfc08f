// The questions that only the operating system can answer. A query that fails throws std::runtime_error.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace strandix {

struct DisplayMetrics {
    // Pixels to a density-independent point.
    float density = 1;
    int widthPixels = 0;
    int heightPixels = 0;
    float xdpi = 0;
    float ydpi = 0;
};

// The app as it is installed.
struct AppIdentity {
    std::string identifier;
    std::string productName;
    std::string version;
};

// The error is empty when all went well.
using AdvertisingIdCallback =
    std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

class IAdvertisingIdInfo {
public:
    virtual ~IAdvertisingIdInfo() = default;

    virtual std::string GetId() const = 0;
    virtual bool IsLimitAdTrackingEnabled() const = 0;
};

class IDeviceQueries {
public:
    virtual ~IDeviceQueries() = default;

    // Holds the calling thread until the system has answered. On Android this is "getAdvertisingIdInfo" of
    // "com.google.android.gms.ads.identifier.AdvertisingIdClient"; look the class and the activity up once.
    virtual std::unique_ptr<IAdvertisingIdInfo> GetAdvertisingIdInfo() = 0;
    // The same question without waiting. The answer comes on the main thread, at once or later.
    virtual void RequestAdvertisingIdentifier(AdvertisingIdCallback callback) = 0;
    // The ISO 3166 code of the locale's country, which may be empty. On Android, of "java.util.Locale".
    virtual std::string GetCountryCode() = 0;
    // On Android, the "android.util.DisplayMetrics" of the default display.
    virtual DisplayMetrics GetDisplayMetrics() = 0;
    virtual AppIdentity GetAppIdentity() = 0;
};

}  // namespace strandix
