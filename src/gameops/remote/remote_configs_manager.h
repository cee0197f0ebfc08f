// Keeps the values of the remote-configuration service fresh, with a loop that fetches, activates and waits.
// The facade applies values once a run, at initialisation, so what is fetched now counts from the next start.
#pragma once

#include <cstdint>
#include <utility>

#include "gameops/main_app_service.h"
#include "gameops/remote/remote_configs.h"
#include "gameops/sdk/remote_config_sdk.h"

namespace strandix {

// Trackable, so that callbacks given to the service can notice when the manager is gone. The
// facade is asked to run the loop and to apply values; this class itself does neither.
class RemoteConfigsManager final : public IRemoteConfigsManager, public Trackable {
public:
    // Success leads from Fetching to FetchedSuccess, and the end of the cache time back to
    // ShouldFetch. A failure goes from Fetching straight to ShouldFetch, with a time to wait for.
    enum class RemoteConfigsStatus { ShouldFetch = 0, Fetching = 1, FetchedSuccess = 2 };

    // Holds its own copy of the service's answer with all four forms already converted, so the
    // getters cannot fail and a later fetch does not alter it.
    class ConfigValueWrapper final : public IConfigValue {
    public:
        explicit ConfigValueWrapper(RemoteValue value) : _orignalValue(std::move(value)) {}

        bool BooleanValue() const override { return _orignalValue.booleanValue; }
        double DoubleValue() const override { return _orignalValue.doubleValue; }
        std::int64_t LongValue() const override { return _orignalValue.longValue; }
        std::string StringValue() const override { return _orignalValue.stringValue; }

    private:
        RemoteValue _orignalValue;
    };

    // In seconds, like the two durations of the constructor.
    static constexpr int DURATION_THROTTLED_WAIT = 1800;
    // Names a preference stored on the device. With another name, values fetched in earlier runs
    // would no longer be recognised as existing.
    static constexpr std::string_view KEY_REMOTE_CONFIGS_EXISTED = "REMOTE_CONFIGS_EXISTED";

    // The first duration is both the pause after a success and the cache age given to the service.
    // The second is the pause after a failure other than throttling.
    RemoteConfigsManager(int durationCacheExpired, int durationRetryNextFetch, IMainAppService& appService);

    bool IsInitialized() const override { return _isInitialized; }
    std::int64_t LastSuccessfulFetchTimeStamp() const override { return _lastSuccessfulFetchTimeStamp; }
    std::int64_t LastFetchTimeStamp() const { return _lastFetchTimeStamp; }
    bool IsFirstFetchCompleted() const override { return _isFirstFetchCompleted; }
    bool IsFirstFetchSuccessful() const override { return _isFirstFetchSuccessful; }
    // Whether fetched values were ever activated on this device.
    bool IsRemoteConfigsExisted() const { return _isRemoteConfigsExisted; }
    void SetRemoteConfigsExisted(bool existed);

    // Does nothing unless values exist, Firebase is ready and a result is pending.
    void CheckApplyLastFetchedConfigs() override;
    void Initialize(const NamedValues& defaultConfigs) override;
    void Run() override;
    std::shared_ptr<const IConfigValue> GetValue(std::string_view key) const override;
    RemoteValue GetFirebaseValue(std::string_view key) const;

private:
    void OnDefaultsSet();
    Routine RemoteConfigsTask();
    void FetchRemoteConfigsAsync();
    void FetchRemoteConfigsComplete(bool completed);
    void OnActivated(bool succeeded, UtcTime fetchTime);
    void OnFetchFailed(FetchFailureReason reason);
    void FetchAgainIn(int seconds);

    int _durationCacheExpired;
    int _durationRetryNextFetch;
    // Loaded from the preferences in the constructor, so it can be true before this run has
    // fetched anything.
    bool _isRemoteConfigsExisted;
    RemoteConfigsStatus _remoteConfigsStatus = RemoteConfigsStatus::ShouldFetch;
    // In Unix seconds. Zero lies in the past, so the first fetch does not wait.
    std::int64_t _shouldWaitForNextFetchTime = 0;
    // Raised when values from an earlier run are found or new ones are activated, and lowered once
    // they are applied.
    bool _shouldApplyFetchedResult = false;
    bool _isFirstFetchCompleted = false;
    bool _isFirstFetchSuccessful = false;
    bool _isInitialized = false;
    std::int64_t _lastSuccessfulFetchTimeStamp = 0;
    std::int64_t _lastFetchTimeStamp = 0;
    // Must outlive the manager, which keeps only this reference.
    IMainAppService& _appService;
    // Empty until Run starts the loop.
    RoutineHandle _fetchLoop;
};

}  // namespace strandix
