// The services that the operations layer talks to, each behind a small interface. Whoever assembles the app
// chooses the implementations and hands them to the facade, which shares in owning them.
#pragma once

#include <memory>

namespace strandix {

class IAdMediationSdk;
class IAnalyticsSdk;
class IAttributionSdk;
class ICrashReporter;
class IDeviceQueries;
class IRemoteConfigSdk;

struct OutsideServices {
    std::shared_ptr<IAdMediationSdk> adMediation;
    std::shared_ptr<IAnalyticsSdk> analytics;
    std::shared_ptr<ICrashReporter> crashReporter;
    std::shared_ptr<IAttributionSdk> attribution;
    std::shared_ptr<IRemoteConfigSdk> remoteConfig;
    std::shared_ptr<IDeviceQueries> device;

    // Those in use. Throws std::logic_error when there are none.
    static const OutsideServices& Current();
};

// Makes a set of services the current one for as long as it lives. The initialised facade holds one.
class OutsideServicesInUse {
public:
    explicit OutsideServicesInUse(OutsideServices services);
    OutsideServicesInUse(const OutsideServicesInUse&) = delete;
    OutsideServicesInUse& operator=(const OutsideServicesInUse&) = delete;
    ~OutsideServicesInUse();

private:
    OutsideServices m_Services;
};

}  // namespace strandix
