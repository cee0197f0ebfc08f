/*
 * Answers every lookup from the defaults given to Initialize. Run contacts no service: it stamps
 * the time as if a fetch had succeeded and has the facade apply the same values.
 */
#include "gameops/remote/dummy_remote_configs_manager.h"

#include "gameops/values/wall_clock.h"

namespace strandix {

void DummyRemoteConfigsManager::Initialize(const NamedValues& defaultConfigs) {
    for (const auto& [key, value] : defaultConfigs) {
        // The first value of a repeated key stays, and the throw leaves the manager uninitialised.
        if (!_defaultValues.emplace(key, std::make_shared<ConfigValue>(value)).second)
            throw DuplicateDefault(key);
    }
    _isInitialized = true;
    _appService.ShouldApplyFetchedConfigs();
    CheckApplyLastFetchedConfigs();
}

void DummyRemoteConfigsManager::Run() {
    _lastFetchTimeStamp = WallClock::UnixSeconds();
    _lastSuccessfulFetchTimeStamp = _lastFetchTimeStamp;
    _appService.ShouldApplyFetchedConfigs();
}

std::shared_ptr<const IConfigValue> DummyRemoteConfigsManager::GetValue(std::string_view key) const {
    const auto entry = _defaultValues.find(key);
    return entry == _defaultValues.end() ? nullptr : entry->second;
}

}  // namespace strandix
