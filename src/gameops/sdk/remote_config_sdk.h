// The remote-configuration service. Values are fetched, then activated; activated values outlast the run.
// Every operation that takes a callback answers on the main thread, on a later frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/devices/clock.h"
#include "gameops/values/loose_value.h"

namespace strandix {

enum class FetchStatus { Success, Failure, Pending };

enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    // Invalid unless the fetch failed.
    FetchFailureReason failureReason = FetchFailureReason::Invalid;
    UtcTime fetchTime;
};

// One value, read each way by the service's own rules.
struct RemoteValue {
    bool booleanValue = false;
    double doubleValue = 0;
    std::int64_t longValue = 0;
    std::string stringValue;
};

class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;

    virtual void SetDefaults(const NamedValues& defaults, std::function<void()> done) = 0;
    // What was fetched less than `cacheExpiry` ago may be served again. LastFetch tells how a completed fetch
    // went.
    virtual void Fetch(std::chrono::seconds cacheExpiry, std::function<void(bool completed)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    // Having nothing new to activate counts as a success.
    virtual void Activate(std::function<void(bool succeeded)> done) = 0;
    // The activated value, else the default, else an empty one.
    virtual RemoteValue GetValue(std::string_view key) const = 0;
};

}  // namespace strandix
