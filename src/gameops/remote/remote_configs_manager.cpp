/*
 * Registers defaults with the remote-configuration service, then runs an endless routine that
 * fetches, activates and waits. The routine and the service's callbacks meet in one status field:
 * the routine starts a fetch, and the callbacks decide whether it next waits for the cache to
 * expire or for a retry. A stored flag remembers across runs that fetched values exist. A separate
 * pending flag holds values back until CheckApplyLastFetchedConfigs passes them to the facade.
 */
#include "gameops/remote/remote_configs_manager.h"

#include "engine/core/log.h"
#include "engine/devices/system.h"
#include "engine/system/preferences.h"
#include "gameops/sdk/outside_services.h"
#include "gameops/values/wall_clock.h"

namespace strandix {
namespace {

IRemoteConfigSdk& Sdk() {
    return *OutsideServices::Current().remoteConfig;
}

std::string_view NameOf(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Throttled: return "Throttled";
        case FetchFailureReason::Error: return "Error";
        default: return "Invalid";
    }
}

// The UTC seconds are relabelled as local time without a shift, so the text shows UTC.
std::string Written(UtcTime time) {
    const auto sinceEpoch = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch();
    return Devices::Current().system.FormatDateTime(std::chrono::local_seconds(sinceEpoch));
}

}  // namespace

RemoteConfigsManager::RemoteConfigsManager(int durationCacheExpired, int durationRetryNextFetch,
                                           IMainAppService& appService)
    : _durationCacheExpired(durationCacheExpired),
      _durationRetryNextFetch(durationRetryNextFetch),
      _isRemoteConfigsExisted(Preferences::GetInt(KEY_REMOTE_CONFIGS_EXISTED) > 0),
      _appService(appService) {}

// Keeps the field and the stored preference in step, and writes to storage only on a change.
void RemoteConfigsManager::SetRemoteConfigsExisted(bool existed) {
    if (existed == _isRemoteConfigsExisted) return;
    _isRemoteConfigsExisted = existed;
    Preferences::SetInt(KEY_REMOTE_CONFIGS_EXISTED, existed ? 1 : 0);
    Preferences::Save();
}

void RemoteConfigsManager::Initialize(const NamedValues& defaultConfigs) {
    if (_isInitialized) return;
    // The Ref lets the answer arrive after the manager is gone, when it is ignored.
    Sdk().SetDefaults(defaultConfigs, [self = Ref<RemoteConfigsManager>(this)] {
        if (self) self->OnDefaultsSet();
    });
}

void RemoteConfigsManager::OnDefaultsSet() {
    _isInitialized = true;
    // With values from an earlier run, applying goes through the check and may have to wait for
    // Firebase, leaving the flag raised for a later call. On a first run there are only defaults,
    // which are applied at once.
    if (_isRemoteConfigsExisted) {
        _shouldApplyFetchedResult = true;
        CheckApplyLastFetchedConfigs();
    } else {
        _appService.ShouldApplyFetchedConfigs();
    }
}

// All three conditions must hold. A call that comes too early changes nothing and can be repeated.
void RemoteConfigsManager::CheckApplyLastFetchedConfigs() {
    if (!_isRemoteConfigsExisted || !_appService.IsFirebaseReady() || !_shouldApplyFetchedResult) return;
    Log::Info("[RemoteConfigs] Apply last fetched remote configs!");
    _appService.ShouldApplyFetchedConfigs();
    _shouldApplyFetchedResult = false;
}

// Never null, as the service's answer is wrapped for any key. A caller has to judge by the content
// whether there is a value.
std::shared_ptr<const IConfigValue> RemoteConfigsManager::GetValue(std::string_view key) const {
    return std::make_shared<ConfigValueWrapper>(GetFirebaseValue(key));
}

RemoteValue RemoteConfigsManager::GetFirebaseValue(std::string_view key) const {
    return Sdk().GetValue(key);
}

void RemoteConfigsManager::Run() {
    // A handle already held means the loop exists, so repeated calls do not start a second one.
    // The first fetch is started inside this call, as no wait is set yet.
    if (!_fetchLoop) _fetchLoop = _appService.StartCoroutine(RemoteConfigsTask());
}

// While the status is Fetching neither branch applies, and the loop only passes frames until a
// callback changes it.
Routine RemoteConfigsManager::RemoteConfigsTask() {
    while (true) {
        if (_remoteConfigsStatus == RemoteConfigsStatus::FetchedSuccess) {
            Log::Info("[RemoteConfigs] Waiting for cache expired: {}s", _durationCacheExpired);
            co_await WaitFor::Seconds(static_cast<float>(_durationCacheExpired));
            _remoteConfigsStatus = RemoteConfigsStatus::ShouldFetch;
        } else if (_remoteConfigsStatus == RemoteConfigsStatus::ShouldFetch) {
            // With a retry set at second 1000 for 60 seconds later, a loop arriving at 1001 waits
            // 59. A time already past gives no wait.
            const std::int64_t remaining = _shouldWaitForNextFetchTime - WallClock::UnixSeconds();
            if (remaining > 0) {
                Log::Info("[RemoteConfigs] Waiting for next fetch time: {}s", remaining);
                co_await WaitFor::Seconds(static_cast<float>(remaining));
            }
            // Set before the fetch starts, so that it cannot overwrite a status set by the answer.
            _remoteConfigsStatus = RemoteConfigsStatus::Fetching;
            FetchRemoteConfigsAsync();
        }
        // Every pass gives up the frame here, without which an unfinished fetch would lock the
        // loop in one frame.
        co_await WaitFor::NextFrame();
    }
}

void RemoteConfigsManager::FetchRemoteConfigsAsync() {
    Log::Info("[RemoteConfigs] FetchRemotConfigsAsync");
    _lastFetchTimeStamp = WallClock::UnixSeconds();
    // The cache duration goes to the service too, so its idea of fresh values matches the loop's
    // wait.
    Sdk().Fetch(std::chrono::seconds(_durationCacheExpired),
                [self = Ref<RemoteConfigsManager>(this)](bool completed) {
                    if (self) self->FetchRemoteConfigsComplete(completed);
                });
}

void RemoteConfigsManager::FetchRemoteConfigsComplete(bool completed) {
    // An incomplete fetch is retried without consulting LastFetch.
    if (!completed) return FetchAgainIn(_durationRetryNextFetch);

    const FetchInfo info = Sdk().LastFetch();
    switch (info.status) {
        case FetchStatus::Success:
            Log::Info("[RemoteConfigs] FetchRemoteConfigsComplete => Activating...!");
            // The fetch details are copied into the callback, so the time logged is that of this
            // fetch.
            Sdk().Activate([self = Ref<RemoteConfigsManager>(this), info](bool succeeded) {
                if (self) self->OnActivated(succeeded, info.fetchTime);
            });
            break;
        case FetchStatus::Failure: OnFetchFailed(info.failureReason); break;
        case FetchStatus::Pending:
            Log::Info("[RemoteConfigs] Fetch status: Pending ({})", NameOf(info.failureReason));
            break;
    }
}

void RemoteConfigsManager::OnActivated(bool succeeded, UtcTime fetchTime) {
    // A failed activation counts as an ordinary error, and the whole fetch is repeated after the
    // retry delay.
    if (!succeeded) return OnFetchFailed(FetchFailureReason::Error);

    Log::Info("[RemoteConfigs] Remote data is loaded and ready (last fetch time {}).", Written(fetchTime));
    SetRemoteConfigsExisted(true);
    _lastSuccessfulFetchTimeStamp = WallClock::UnixSeconds();
    _isFirstFetchCompleted = true;
    _isFirstFetchSuccessful = true;
    _remoteConfigsStatus = RemoteConfigsStatus::FetchedSuccess;
    // Only marks the values as waiting; they reach the facade when CheckApplyLastFetchedConfigs is
    // next called.
    _shouldApplyFetchedResult = true;
}

void RemoteConfigsManager::OnFetchFailed(FetchFailureReason reason) {
    // Throttling brings the fixed wait of 1800 seconds, whatever retry delay was configured.
    FetchAgainIn(reason == FetchFailureReason::Throttled ? DURATION_THROTTLED_WAIT : _durationRetryNextFetch);
    Log::Info("[RemoteConfigs] FetchRemoteConfigs failed with reason: {}", NameOf(reason));
}

void RemoteConfigsManager::FetchAgainIn(int seconds) {
    _remoteConfigsStatus = RemoteConfigsStatus::ShouldFetch;
    // Stored as a point in time, so frames that pass before the loop looks at it shorten the wait.
    _shouldWaitForNextFetchTime = WallClock::UnixSeconds() + seconds;
}

}  // namespace strandix
