// Remote configuration for a build without the service: it serves the defaults and nothing else.
#pragma once

#include <map>
#include <utility>

#include "gameops/main_app_service.h"
#include "gameops/remote/remote_configs.h"

namespace strandix {

// Stands in for the fetching manager behind the same interface, so the facade needs no special
// case. Values do not change after Initialize, whatever is called later.
class DummyRemoteConfigsManager final : public IRemoteConfigsManager {
public:
    // Keeps the default in its loose form and converts it at each call, so one default can be read
    // as several types.
    class ConfigValue final : public IConfigValue {
    public:
        explicit ConfigValue(LooseValue rawValue) : _rawValue(std::move(rawValue)) {}

        bool BooleanValue() const override { return _rawValue.ToBoolean(); }
        double DoubleValue() const override { return _rawValue.ToDouble(); }
        std::int64_t LongValue() const override { return _rawValue.ToLong(); }
        std::string StringValue() const override { return _rawValue.ToText(); }

    private:
        LooseValue _rawValue;
    };

    explicit DummyRemoteConfigsManager(IMainAppService& appService) : _appService(appService) {}

    bool IsInitialized() const override { return _isInitialized; }
    std::int64_t LastSuccessfulFetchTimeStamp() const override { return _lastSuccessfulFetchTimeStamp; }
    std::int64_t LastFetchTimeStamp() const { return _lastFetchTimeStamp; }
    // True from construction, so code that waits for the first fetch goes on at once.
    bool IsFirstFetchCompleted() const override { return true; }
    bool IsFirstFetchSuccessful() const override { return true; }

    // Applies on every call, with no pending flag to test.
    void CheckApplyLastFetchedConfigs() override { _appService.ShouldApplyFetchedConfigs(); }
    // Throws DuplicateDefault for a key that it has already.
    void Initialize(const NamedValues& defaultConfigs) override;
    void Run() override;
    // Null for a key without a default, so callers must test the result.
    std::shared_ptr<const IConfigValue> GetValue(std::string_view key) const override;

private:
    // Values are shared, so one that was handed out outlives the manager. The transparent
    // comparison lets a string_view be looked up directly.
    std::map<std::string, std::shared_ptr<const ConfigValue>, std::less<>> _defaultValues;
    // Held by reference, so the service must outlive the manager.
    IMainAppService& _appService;
    bool _isInitialized = false;
    std::int64_t _lastSuccessfulFetchTimeStamp = 0;
    std::int64_t _lastFetchTimeStamp = 0;
};

}  // namespace strandix
