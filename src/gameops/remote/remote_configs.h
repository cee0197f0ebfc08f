// Remote configuration as the facade sees it: settings that can change without a new release of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gameops/config/config_value.h"
#include "gameops/values/loose_value.h"

namespace strandix {

class IConfigValue {
public:
    virtual ~IConfigValue() = default;

    virtual bool BooleanValue() const = 0;
    virtual double DoubleValue() const = 0;
    virtual std::int64_t LongValue() const = 0;
    virtual std::string StringValue() const = 0;
};

class IRemoteConfigsManager {
public:
    virtual ~IRemoteConfigsManager() = default;

    virtual bool IsInitialized() const = 0;
    // In Unix seconds.
    virtual std::int64_t LastSuccessfulFetchTimeStamp() const = 0;
    virtual bool IsFirstFetchCompleted() const = 0;
    virtual bool IsFirstFetchSuccessful() const = 0;

    virtual void CheckApplyLastFetchedConfigs() = 0;
    // Registers the defaults, then has the facade apply the current values.
    virtual void Initialize(const NamedValues& defaultConfigs) = 0;
    // Starts fetching.
    virtual void Run() = 0;
    // May be null for a key that has no value.
    virtual std::shared_ptr<const IConfigValue> GetValue(std::string_view key) const = 0;
};

class DuplicateDefault : public ConfigError {
public:
    explicit DuplicateDefault(const std::string& key)
        : ConfigError("the remote key \"" + key + "\" has a default already") {}
};

}  // namespace strandix
