// Showing full-screen units: the app's input is off from the start of a show until the service reports its
// end.
#include <functional>
#include <utility>

#include "engine/core/log.h"
#include "gameops/ads/max_ad_manager.h"
#include "gameops/ads/video_ad_info.h"
#include "gameops/device/native_helper.h"
#include "gameops/main_app_service.h"

namespace strandix {
namespace {

using Unit = MAXAdManager::VideoAdInfo;

// The virtual IsReady asks the SDK about the format of the record's own kind, so the caller need
// not know which kind it holds.
bool IsReady(const Unit* unit) {
    return unit && unit->IsReady();
}

void WarnNotLoaded() {
    Log::Warning("[MAXAdManager] VideoAd is not loaded yet!");
}

// A routine, since a device with a sound switch takes some frames to tell. This one answers at once.
Routine CheckSoundSwitch(std::function<void(bool muted)> answer) {
    answer(NativeHelper::IsMuted());
    // The body awaits nothing, so this statement is what makes the function a coroutine.
    co_return;
}

// The next ad is loaded as the kind that was shown.
AdFormat ShownKind(const AdInfo& ad) {
    return ad.format == AdFormat::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
}

// The callback is taken out first, because it may start the unit's next show.
void EndPendingShow(Unit& unit, bool wasShown) {
    // The emptied field also means that a second call for the same show does nothing, and a unit
    // without a callback is passed over.
    if (const AdClosedCallback onClosed = std::exchange(unit.OnAdClosed, nullptr)) onClosed(wasShown);
}

}  // namespace

// Needs both the Loaded state and the SDK's word that it still has the ad. An empty slot is not
// ready.
bool MAXAdManager::IsInterstitialReady() const {
    return IsReady(_interstitialAdInfo);
}

bool MAXAdManager::IsSoftLaunchAdReady() const {
    return IsReady(_softLaunchAdInfo);
}

bool MAXAdManager::IsColdStartAdReady() const {
    return IsReady(_coldStartAdInfo);
}

bool MAXAdManager::IsAdBreakReady() const {
    return IsReady(_adBreakInfo);
}

// Each of these entry points picks a unit and the field that records its placement, and leaves the
// rest to Show. The callback is called with false if the show is refused or fails, and with true
// once the ad has been closed.
void MAXAdManager::ShowInterstitial(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) {
    Show(_interstitialAdInfo, _interstitialPlacementId, {placemendId, std::move(cb), autoPreLoad});
}

void MAXAdManager::ShowAdBreak(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) {
    Show(_adBreakInfo, _adBreakPlacementId, {placemendId, std::move(cb), autoPreLoad});
}

void MAXAdManager::ShowAdSoftLaunch(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) {
    Show(_softLaunchAdInfo, _softLaunchPlacementId, {placemendId, std::move(cb), autoPreLoad});
}

void MAXAdManager::ShowAdColdStart(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) {
    Show(_coldStartAdInfo, _coldStartPlacementId, {placemendId, std::move(cb), autoPreLoad});
}

// The id comes before the placement here, while ShowRewardedAd by id takes the placement first.
// Both are strings, so the compiler will not notice a swap.
void MAXAdManager::ShowInterstitialAd(const std::string& adUnitId, const std::string& placemendId,
                                      AdClosedCallback cb, bool autoPreload) {
    Show(FindUnit(adUnitId), _interstitialPlacementId, {placemendId, std::move(cb), autoPreload});
}

void MAXAdManager::ShowRewardedAd(const std::string& placemendId, AdRewardCallback cbRewardEarned,
                                  AdClosedCallback cbClosed, bool autoPreLoad) {
    Show(_rewardedAdInfo, _videoAdPlacementId,
         {placemendId, std::move(cbClosed), autoPreLoad, std::move(cbRewardEarned)});
}

void MAXAdManager::ShowRewardedAd(const std::string& placemendId, const std::string& adUnitId,
                                  AdRewardCallback cbRewardEarned, AdClosedCallback cbClosed,
                                  bool autoPreLoad) {
    // The cast gives null for an unknown id and for an interstitial record alike, and Show then
    // answers the closed callback with false.
    Show(dynamic_cast<RewardedAdInfo*>(FindUnit(adUnitId)), _videoAdPlacementId,
         {placemendId, std::move(cbClosed), autoPreLoad, std::move(cbRewardEarned)});
}

void MAXAdManager::Show(VideoAdInfo* unit, std::string& placementField, ShowRequest request) {
    // Nothing is stored before these refusals, so that a pending show keeps its callbacks and placement.
    if (!unit || _checkingSoundSwitch || RefuseIfPlaying(*unit)) {
        // The refusal is answered within the call, before input is touched, so the caller's
        // callback may run before Show returns.
        if (request.onClosed) request.onClosed(false);
        return;
    }

    const std::string placement = request.placement.empty() ? kNoPlacement : request.placement;
    placementField = placement;
    unit->AutoPreload = request.autoPreload;
    // A record of the other kind has nowhere to keep a reward callback, so one given with it is
    // dropped. For a rewarded unit the field is replaced on each accepted show, even by an empty
    // callback, so that an earlier show's callback cannot be paid again.
    if (auto* rewarded = dynamic_cast<RewardedAdInfo*>(unit)) {
        rewarded->OnRewardedEarned = std::move(request.onReward);
    }

    // Off before the sound check, so that the player cannot act in the frames it may take. The
    // wrapper below is the counterpart that turns input on again, so each way a show can end has
    // to go through it.
    _appService.SetAppInputActive(false);
    const AdClosedCallback onClosed = [this, cb = std::move(request.onClosed)](bool wasShown) {
        // Input comes back before the callback runs. If the callback starts another show, that
        // show turns input off, and the reverse order would turn it on again underneath the ad.
        _appService.SetAppInputActive(true);
        if (cb) cb(wasShown);
    };

    // When the app wants silence, the device's switch makes no difference, so the check is
    // skipped.
    if (_appService.ShouldMuteVideoAd()) {
        Play(*unit, placement, true, onClosed);
        return;
    }
    // While this is set, Show refuses other requests. The answer may come after Show has returned,
    // hence the copies of placement and callback; the unit is held by a bare pointer and has to
    // outlive the check.
    _checkingSoundSwitch =
        _appService.StartCoroutine(CheckSoundSwitch([this, unit, placement, onClosed](bool muted) {
            // Cleared before Play, because Play may answer a failure at once and that callback
            // must be able to ask for another show.
            _checkingSoundSwitch = {};
            Play(*unit, placement, muted, onClosed);
        }));
}

// Refuses whenever an ad is playing; the readiness of the requested unit only chooses the warning.
bool MAXAdManager::RefuseIfPlaying(const VideoAdInfo& unit) const {
    if (!_isPlayingFullscreenlAds) return false;
    if (unit.IsReady()) {
        Log::Warning("[MAXAdManager] Another VideoAd is playing!");
    } else {
        WarnNotLoaded();
    }
    return true;
}

void MAXAdManager::Play(VideoAdInfo& unit, const std::string& placement, bool muted,
                        AdClosedCallback onClosed) {
    // Readiness is tested here and not in Show, since the ad may be lost while the sound switch is
    // being checked. By now input is off, and onClosed(false) turns it on again.
    if (!unit.IsReady()) {
        WarnNotLoaded();
        onClosed(false);
        return;
    }
    // The flag, the id and the callback are all in place before the SDK is asked to show, so that
    // a report arriving during that call is already recognised by StopPlaying.
    _isPlayingFullscreenlAds = true;
    _playingAdUnitId = unit.AdUnitId;
    unit.OnAdClosed = std::move(onClosed);
    // The ad is spent from here on: IsReady turns false, and a request may load the next one.
    unit.AdState = FullscreenAdState::Used;
    _videoAdPlacementId = placement;
    // The mute setting was last set for some load, perhaps of another unit, so it is set again for
    // this show.
    _sdk->SetMuted(muted);
    unit.Show(placement);
}

void MAXAdManager::OnAdDisplayed(const AdInfo& ad) {
    if (ad.format == AdFormat::Rewarded) {
        Notify(&IAdEventsListener::OnRewardedAdShow, _videoAdPlacementId, ad.adUnitId, ad.networkName);
    } else if (ad.format == AdFormat::Interstitial) {
        Notify(&IAdEventsListener::OnInterstitialAdShow, _interstitialPlacementId, ad.adUnitId,
               ad.networkName, static_cast<float>(ad.revenue), GetInterAdType(ad.adUnitId));
    }
}

// Only a report on the unit that is showing ends the show; one on any other unit changes nothing, so
// that a later show cannot take over the pending one's callbacks.
bool MAXAdManager::StopPlaying(const AdInfo& ad) {
    // A repeated report finds the flag off and returns false, which lets the callers end each show
    // just once.
    if (!_isPlayingFullscreenlAds || ad.adUnitId != _playingAdUnitId) return false;
    _isPlayingFullscreenlAds = false;
    _playingAdUnitId.clear();
    return true;
}

void MAXAdManager::OnAdDisplayFailed(const AdInfo& ad, const AdError& error) {
    // First of all, so that code run by the notices or the callback below finds no ad playing and
    // may start a show.
    const bool wasPlaying = StopPlaying(ad);
    VideoAdInfo* unit = FindUnit(ad.adUnitId);
    if (ad.format == AdFormat::Rewarded) {
        Notify(&IAdEventsListener::OnRewardedAdFailedToShow, _videoAdPlacementId, ad.adUnitId,
               ad.networkName);
    } else if (unit) {
        Notify(&IAdEventsListener::OnInterstitialFailedToDisplay, GetInterAdType(ad.adUnitId), error.message);
    }
    if (!wasPlaying || !unit) return;

    // The ad never appeared, so the callback hears false; the wrapper made in Show gives input
    // back.
    EndPendingShow(*unit, false);
    if (unit->AutoPreload) StartLoad(*unit, ShownKind(ad));
}

// Does not depend on the show still being in progress. OnAdHidden leaves the reward callback in
// place, so a reward reported after the ad has closed is still paid.
void MAXAdManager::OnAdRewardReceived(const AdInfo& ad, const AdReward& reward) {
    Notify(&IAdEventsListener::OnRewardedAdUserEarned, _videoAdPlacementId, ad.adUnitId, ad.networkName,
           static_cast<float>(ad.revenue));

    const auto* unit = dynamic_cast<RewardedAdInfo*>(FindUnit(ad.adUnitId));
    // A copy, since the callback may replace itself by starting a show.
    if (const AdRewardCallback onReward = unit ? unit->OnRewardedEarned : nullptr)
        onReward(reward.label, reward.amount);
}

void MAXAdManager::OnAdHidden(const AdInfo& ad) {
    const bool wasPlaying = StopPlaying(ad);
    VideoAdInfo* unit = FindUnit(ad.adUnitId);
    if (!unit) return;

    if (ad.format == AdFormat::Rewarded) {
        Notify(&IAdEventsListener::OnRewardedAdClosed, _videoAdPlacementId, ad.adUnitId);
    } else {
        Notify(&IAdEventsListener::OnInterstitialAdClosed, _interstitialPlacementId, ad.adUnitId,
               unit->AdType);
    }
    // The close is reported to listeners either way, but a report on a unit that was not playing
    // has no callback to end and no ad to replace.
    if (!wasPlaying) return;
    EndPendingShow(*unit, true);
    // Passing the unit's own AutoRetry leaves that choice as it was. If the callback above has
    // already begun a load, RequestUnit sees it and starts no second one.
    if (unit->AutoPreload) RequestUnit(unit, ShownKind(ad), unit->AutoRetry);
}

}  // namespace strandix
