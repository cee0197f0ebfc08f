// The game's way to advertisements: one banner, and any number of full-screen units, interstitial or
// rewarded. An operation without a unit id works on the configured unit of its kind; where there is none it
// answers false, NotRequested or empty.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "gameops/ads/ad_events_listener.h"
#include "gameops/ads/ad_types.h"

namespace strandix {

class IAdManager {
public:
    virtual ~IAdManager() = default;

    virtual Ref<IAdEventsListener> AdEventsListener() const = 0;
    virtual void SetAdEventsListener(Ref<IAdEventsListener> listener) = 0;
    // Stops listening to the service.
    virtual void CleanUp() = 0;

    virtual bool IsPlayingFullscreenlAds() const = 0;
    virtual std::string InterstitialAdId() const = 0;
    virtual std::string ColdsStartAdId() const = 0;
    virtual bool IsInterstitialAdLoaded() const = 0;
    virtual bool IsInterstitialAdFailedToLoad() const = 0;

    virtual std::string BannerAdId() const = 0;
    virtual std::string BannerPlacementId() const = 0;
    virtual void SetBannerPlacementId(const std::string& placementId) = 0;
    virtual bool IsPaddingBannerSupported() const = 0;
    virtual bool IsUsingAdaptiveBanner() const = 0;
    // In density-independent points.
    virtual int PaddingBannerY() const = 0;
    virtual int PaddingBannerX() const = 0;
    // Created and loaded, whether shown or hidden.
    virtual bool IsBannerAdActive() const = 0;
    // The banner's left offset (0 when centred), and its top edge above the bottom of the screen.
    virtual Vector2 BannerPositionInPixels() const = 0;
    virtual Event<>& OnBannerDidUpdateConfigs() = 0;

    virtual void SetTestDevices(const std::vector<std::string>& testDevices) = 0;
    virtual void ShowDebuggerPanel() = 0;

    // A wish to show or hide the banner also holds for one that is created later.
    virtual void RequestBanner() = 0;
    virtual void ActiveBannerAd() = 0;
    virtual void DeactiveBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;
    // An empty id keeps the present one.
    virtual void RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY,
                                      bool useAdaptiveBanner) = 0;
    // Keeps an adaptive banner within so many pixels of the bottom of the screen; 0 for no limit.
    virtual void SetSafeTopAdaptiveBanner(float screenPosY) = 0;

    virtual void RefreshInterstitialConfigs(const std::string& interstitialAdId) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsSoftLaunchAdReady() const = 0;
    virtual bool IsColdStartAdReady() const = 0;
    virtual bool IsAdBreakReady() const = 0;

    // With `autoRetry` a failed load is tried again, ever more slowly, until it succeeds.
    virtual void RequestInterstitial(bool autoRetry) = 0;
    virtual void RequestColdStartAd(bool autoRetry) = 0;
    virtual void RequestSoftLaunchAd(bool autoRetry) = 0;
    virtual void RequestAdBreak(bool autoRetry) = 0;

    // Every show ends in one call of its closing callback. With `autoPreLoad` the next load follows.
    virtual void ShowInterstitial(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) = 0;
    virtual void ShowAdBreak(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) = 0;
    virtual void ShowAdSoftLaunch(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) = 0;
    virtual void ShowAdColdStart(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) = 0;

    // The waits are routines for the caller to start. They request nothing. A timeout of 0 or less is none.
    virtual Routine WaitForInterstitialAdLoadedAndCallback(AdPollCallback cb, float timeout) = 0;
    virtual void AskToReloadMutedInterstitialAd() = 0;

    // A request introduces a unit id that was not known before.
    virtual void RequestInterstitial(const std::string& adUnitId, bool autoRetry) = 0;
    virtual void ShowInterstitialAd(const std::string& adUnitId, const std::string& placemendId,
                                    AdClosedCallback cb, bool autoPreload) = 0;
    virtual bool CheckInterstitialAdFailedToLoad(const std::string& adUnitId) const = 0;
    virtual bool CheckInterstitialAdLoaded(const std::string& adUnitId) const = 0;
    virtual Routine WaitForInterstitialAdLoadedAndCallback(std::string adUnitId, AdPollCallback cb,
                                                           float timeout) = 0;
    virtual void AskToReloadMutedInterstitialAd(const std::string& adUnitId) = 0;

    virtual void RequestRewardedAd(bool autoRetry) = 0;
    virtual void RequestRewardedAd(const std::string& adUnitId, bool autoRetry) = 0;
    // Only `cbRewardEarned` tells of the reward: an advertisement that is closed early was still shown.
    virtual void ShowRewardedAd(const std::string& placemendId, AdRewardCallback cbRewardEarned,
                                AdClosedCallback cbClosed, bool autoPreLoad) = 0;
    virtual void ShowRewardedAd(const std::string& placemendId, const std::string& adUnitId,
                                AdRewardCallback cbRewardEarned, AdClosedCallback cbClosed,
                                bool autoPreLoad) = 0;
    virtual bool IsRewardedAdLoaded() const = 0;
    virtual bool IsRewardedAdLoaded(const std::string& adUnitId) const = 0;
    virtual Routine WaitForRewardedAdLoadedAndCallback(std::string adUnitId, AdPollCallback cb,
                                                       float timeout) = 0;
};

}  // namespace strandix
