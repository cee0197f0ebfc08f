// Loading full-screen units: requests, the retry of a failed load, and the waits for its outcome.
#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/time/frame_time.h"
#include "gameops/ads/max_ad_manager.h"
#include "gameops/ads/video_ad_info.h"
#include "gameops/main_app_service.h"

namespace strandix {
namespace {

using Unit = MAXAdManager::VideoAdInfo;

// The wait before a retry doubles with each failure: 2, 4, ... 64 seconds, and then stays.
constexpr int kMaxRetryDoublings = 6;

// OnAdLoadFailed raises the count before passing it, so the first failure gives 1 << 1 = 2 seconds
// and the seventh is held at 1 << 6 = 64. The cap also keeps the shift within an int, however long
// the failures go on.
float RetryDelay(int attempt) {
    return static_cast<float>(1 << std::min(attempt, kMaxRetryDoublings));
}

// A null unit is in no state at all, so for a slot without a record both the loaded and the failed
// queries answer false.
bool IsIn(const Unit* unit, FullscreenAdState state) {
    return unit && unit->AdState == state;
}

std::string_view LogName(AdFormat kind) {
    return kind == AdFormat::Rewarded ? "rewarded ad" : "interstitial ad";
}

// Whether the unit is loading or loaded already, which the log is told.
bool ExplainIfNoLoadIsDue(const Unit& unit, std::string_view name) {
    // Null, LoadFailed and Used fall to the default and may load. A Used unit has given its ad to
    // a show, so it needs a new one. Load sets Loading before its own waits, so a unit sitting out
    // a retry delay is refused here too.
    switch (unit.AdState) {
        case FullscreenAdState::Loading:
            Log::Info("[MAXAdManager] Waiting for last {} response!", name);
            return true;
        case FullscreenAdState::Loaded: Log::Info("[MAXAdManager] Use last {} response!", name); return true;
        default: return false;
    }
}

// Timeout doubles as "no outcome yet": it covers Null, Loading and Used alike. AwaitLoadOutcome
// relies on this to decide whether to go on waiting.
PollFullscreenAdErrorCode PollResult(const Unit* unit) {
    if (!unit) return PollFullscreenAdErrorCode::NotRequested;
    if (unit->AdState == FullscreenAdState::Loaded) return PollFullscreenAdErrorCode::Success;
    if (unit->AdState == FullscreenAdState::LoadFailed) return PollFullscreenAdErrorCode::Failed;
    return PollFullscreenAdErrorCode::Timeout;
}

// The caller hosts this routine, and may outlive the manager and its units.
Routine AwaitLoadOutcome(Ref<const Unit> unit, AdPollCallback cb, float timeout) {
    // A timeout of zero or less sets no limit, and the wait then lasts until the load has an
    // outcome or the unit is gone. A unit that is already loaded or failed skips the loop and is
    // answered without waiting a frame.
    const double deadline = Time::Now() + timeout;
    while (PollResult(unit.Get()) == PollFullscreenAdErrorCode::Timeout) {
        co_await WaitFor::NextFrame();
        if (timeout > 0 && Time::HasReached(deadline)) break;
    }
    // Read again after the loop, so that a load finishing in the very frame of the deadline is
    // reported as Success and not as Timeout.
    const PollFullscreenAdErrorCode result = PollResult(unit.Get());
    if (cb) cb(result == PollFullscreenAdErrorCode::Success, result);
}

}  // namespace

// Goes by the recorded state alone. IsInterstitialReady also asks the SDK whether it still has the
// ad, and is the stricter test before a show.
bool MAXAdManager::IsInterstitialAdLoaded() const {
    return IsIn(_interstitialAdInfo, FullscreenAdState::Loaded);
}

// The failed state lasts until the next load begins, since Load overwrites it with Loading.
bool MAXAdManager::IsInterstitialAdFailedToLoad() const {
    return IsIn(_interstitialAdInfo, FullscreenAdState::LoadFailed);
}

bool MAXAdManager::CheckInterstitialAdLoaded(const std::string& adUnitId) const {
    return IsIn(FindUnit(adUnitId), FullscreenAdState::Loaded);
}

bool MAXAdManager::CheckInterstitialAdFailedToLoad(const std::string& adUnitId) const {
    return IsIn(FindUnit(adUnitId), FullscreenAdState::LoadFailed);
}

bool MAXAdManager::IsRewardedAdLoaded() const {
    return IsIn(_rewardedAdInfo, FullscreenAdState::Loaded);
}

// The kind of record is not checked, so the id of a loaded interstitial gives true as well.
bool MAXAdManager::IsRewardedAdLoaded(const std::string& adUnitId) const {
    return IsIn(FindUnit(adUnitId), FullscreenAdState::Loaded);
}

void MAXAdManager::RequestInterstitial(bool autoRetry) {
    if (!_interstitialAdInfo) return;
    // Stored before the refusals below, so a load already under way takes on the new choice: a
    // call with false while one is loading means that its failure will not be retried.
    _interstitialAdInfo->AutoRetry = autoRetry;
    if (ExplainIfNoLoadIsDue(*_interstitialAdInfo, "interstitial")) return;
    // The handle is held until Load has called the SDK, so this also stops a second routine beside
    // one whose unit does not say Loading.
    if (_interstitialAdInfo->RequestAdCoroutine) {
        Log::Info("[MAXAdManager] Interstitial is already requested!");
        return;
    }
    StartLoad(*_interstitialAdInfo, AdFormat::Interstitial);
}

// A request loads the kind it is for, whichever kind of record it finds under the id.
void MAXAdManager::RequestInterstitial(const std::string& adUnitId, bool autoRetry) {
    RequestUnit(&FindOrAddUnit(adUnitId, AdFormat::Interstitial), AdFormat::Interstitial, autoRetry);
}

// Like the soft launch and ad break units, this one is loaded as an interstitial. If the slot has
// no record, RequestUnit ignores the call without a log line.
void MAXAdManager::RequestColdStartAd(bool autoRetry) {
    RequestUnit(_coldStartAdInfo, AdFormat::Interstitial, autoRetry);
}

void MAXAdManager::RequestSoftLaunchAd(bool autoRetry) {
    RequestUnit(_softLaunchAdInfo, AdFormat::Interstitial, autoRetry);
}

void MAXAdManager::RequestAdBreak(bool autoRetry) {
    RequestUnit(_adBreakInfo, AdFormat::Interstitial, autoRetry);
}

void MAXAdManager::RequestRewardedAd(bool autoRetry) {
    RequestUnit(_rewardedAdInfo, AdFormat::Rewarded, autoRetry);
}

// The first request for an id creates its record, so the request by id has a unit to work on even
// if the id was not set up beforehand.
void MAXAdManager::RequestRewardedAd(const std::string& adUnitId, bool autoRetry) {
    RequestUnit(&FindOrAddUnit(adUnitId, AdFormat::Rewarded), AdFormat::Rewarded, autoRetry);
}

// The common path of the requests. It refuses without an error when a load is running or an ad is
// in hand, so callers may repeat a request freely; they learn the outcome from the state, the
// listeners or a wait.
void MAXAdManager::RequestUnit(VideoAdInfo* unit, AdFormat kind, bool autoRetry) {
    if (!unit) return;
    unit->AutoRetry = autoRetry;
    if (ExplainIfNoLoadIsDue(*unit, LogName(kind)) || unit->RequestAdCoroutine) return;
    StartLoad(*unit, kind);
}

void MAXAdManager::AskToReloadMutedInterstitialAd() {
    ReloadMuted(_interstitialAdInfo);
}

void MAXAdManager::AskToReloadMutedInterstitialAd(const std::string& adUnitId) {
    ReloadMuted(FindUnit(adUnitId));
}

// Acts only on an ad that was loaded while sound was allowed. Load asks the app service about
// muting afresh, so the new ad follows the setting of that moment.
void MAXAdManager::ReloadMuted(VideoAdInfo* unit) {
    if (!IsIn(unit, FullscreenAdState::Loaded) || unit->LoadedAdWithMutedSound) return;
    Log::Info("[MAXAdManager] Ask to reload muted interstitial ad: {}", unit->AdUnitId);
    // Started directly, because RequestUnit would turn down a unit that is Loaded.
    StartLoad(*unit, unit->Format());
}

// Makes no checks of its own, since a retry starts from LoadFailed and a muted reload from Loaded.
// The routine keeps a bare pointer to the unit, which must therefore stay alive until the load has
// been handed over.
void MAXAdManager::StartLoad(VideoAdInfo& unit, AdFormat kind, float delay) {
    unit.RequestAdCoroutine = _appService.StartCoroutine(Load(&unit, kind, delay));
}

Routine MAXAdManager::Load(VideoAdInfo* unit, AdFormat kind, float delay) {
    // Set ahead of the waits below, so that requests made during them find a load in progress and
    // start no other.
    unit->AdState = FullscreenAdState::Loading;
    while (!_isInitialized) co_await WaitFor::NextFrame();
    // The delay runs from the moment the manager is initialised, so a retry delay is never used up
    // by waiting for the SDK.
    if (delay > 0) co_await WaitFor::Seconds(delay);

    Log::Info("[MAXAdManager] Requesting {}...", LogName(kind));
    Notify(kind == AdFormat::Rewarded ? &IAdEventsListener::OnRewardedAdStartLoading
                                      : &IAdEventsListener::OnInterstitialAdStartLoading,
           unit->AdUnitId);

    // Read after the waits, so that the load follows the setting at the time of the request to the
    // SDK and not at the time the routine was started.
    const bool muted = _appService.ShouldMuteVideoAd();
    HandOverTestDevices();
    _sdk->SetMuted(muted);
    _sdk->LoadFullscreenAd(kind, unit->AdUnitId);
    // Kept for ReloadMuted, which passes over ads that were loaded muted.
    unit->LoadedAdWithMutedSound = muted;
    // Cleared at the handover and not at the outcome. From here on it is the Loading state that
    // holds off further requests, until OnAdLoaded or OnAdLoadFailed changes it.
    unit->RequestAdCoroutine = {};
}

// Listeners are notified before the unit turns Loaded, and also for an id that has no record.
// Banners have their own handler, and other formats are ignored.
void MAXAdManager::OnAdLoaded(const AdInfo& ad) {
    switch (ad.format) {
        case AdFormat::Interstitial:
            Notify(&IAdEventsListener::OnInterstitialAdLoaded, ad.adUnitId, ad.networkName);
            break;
        case AdFormat::Rewarded:
            Notify(&IAdEventsListener::OnRewardedAdLoaded, ad.adUnitId, ad.networkName);
            break;
        case AdFormat::Banner: OnBannerLoaded(ad); return;
        default: return;
    }

    if (VideoAdInfo* unit = FindUnit(ad.adUnitId)) {
        // The next failure starts again from the 2 second delay.
        unit->RetryAttempt = 0;
        unit->AdState = FullscreenAdState::Loaded;
    }
}

void MAXAdManager::OnAdLoadFailed(const AdInfo& ad, const AdError& error) {
    switch (ad.format) {
        case AdFormat::Interstitial:
            Notify(&IAdEventsListener::OnInterstitialAdFailedToLoad, ad.adUnitId, error.message,
                   GetInterAdType(ad.adUnitId));
            break;
        case AdFormat::Rewarded:
            Notify(&IAdEventsListener::OnRewardedAdFailedToLoad, ad.adUnitId, error.message);
            break;
        case AdFormat::Banner: OnBannerLoadFailed(ad, error); return;
        default: return;
    }

    // With AutoRetry on, there is no limit to the number of attempts. The third failure in a row
    // raises RetryAttempt from 2 to 3 and so waits 1 << 3 = 8 seconds.
    if (VideoAdInfo* unit = FindUnit(ad.adUnitId)) {
        unit->AdState = FullscreenAdState::LoadFailed;
        // The retry is of the kind whose load failed.
        if (unit->AutoRetry) StartLoad(*unit, ad.format, RetryDelay(++unit->RetryAttempt));
    }
}

// Not a coroutine itself: the slot is read at the call, so a record put there later is not the one
// waited for. An empty slot gives the callback NotRequested.
Routine MAXAdManager::WaitForInterstitialAdLoadedAndCallback(AdPollCallback cb, float timeout) {
    return AwaitLoadOutcome(_interstitialAdInfo, std::move(cb), timeout);
}

// A routine of its own, so that the id is looked up when the wait starts rather than when it is made.
Routine MAXAdManager::WaitForInterstitialAdLoadedAndCallback(std::string adUnitId, AdPollCallback cb,
                                                             float timeout) {
    // The id is taken by value because a coroutine keeps its parameters in its frame; a reference
    // could dangle by the time this line runs.
    Routine wait = AwaitLoadOutcome(FindUnit(adUnitId), std::move(cb), timeout);
    co_await wait;
}

Routine MAXAdManager::WaitForRewardedAdLoadedAndCallback(std::string adUnitId, AdPollCallback cb,
                                                         float timeout) {
    // The wait looks at the unit's state and not at its kind, so one routine serves both.
    return WaitForInterstitialAdLoadedAndCallback(std::move(adUnitId), std::move(cb), timeout);
}

}  // namespace strandix
