// An ad manager for running without an ad-mediation service. It keeps the settings it is given, shows
// nothing, and answers every show and every wait as failed at once.
#pragma once

#include <string>
#include <vector>

#include "gameops/ads/ad_manager.h"

namespace strandix {

// Requests do nothing and the readiness answers are constants, so a caller that polls sees a load
// that has failed, not one still under way. What can change after construction is the listener,
// the two ids, the banner placement and the banner's layout values.
class DummyAdManager final : public IAdManager {
public:
    DummyAdManager(bool enablePaddingBanner, bool usingAdaptiveBanner, std::string bannerAdId,
                   std::string interstitialAdId, bool hideBannerAdWhenAppPaused);

    Ref<IAdEventsListener> AdEventsListener() const override { return _adEventsListener; }
    void SetAdEventsListener(Ref<IAdEventsListener> listener) override { _adEventsListener = listener; }
    void CleanUp() override {}

    bool IsPlayingFullscreenlAds() const override { return false; }
    std::string InterstitialAdId() const override { return _interstitialAdId; }
    // No cold-start id is taken by the constructor, so there is none to report.
    std::string ColdsStartAdId() const override { return {}; }
    bool IsInterstitialAdLoaded() const override { return false; }
    // True while IsInterstitialAdLoaded is false, so a caller that waits for either outcome stops
    // at once instead of waiting for a load that never starts.
    bool IsInterstitialAdFailedToLoad() const override { return true; }

    std::string BannerAdId() const override { return _bannerAdId; }
    std::string BannerPlacementId() const override { return _bannerAdPlacement; }
    void SetBannerPlacementId(const std::string& placementId) override { _bannerAdPlacement = placementId; }
    bool IsPaddingBannerSupported() const override { return true; }
    bool IsUsingAdaptiveBanner() const override { return _isUsingAdaptiveBanner; }
    int PaddingBannerY() const override { return _bannerPaddingY; }
    int PaddingBannerX() const override { return _bannerPaddingX; }
    // No view is ever created, so this stays false even after RequestBanner and ActiveBannerAd.
    bool IsBannerAdActive() const override { return false; }
    Vector2 BannerPositionInPixels() const override { return _bannerPositionInPixels; }
    // Not part of the interface, so only a holder of the concrete type can call it. It sets what
    // BannerPositionInPixels reports, as there is no view here to derive a position from.
    void SetBannerPositionInPixels(Vector2 position) { _bannerPositionInPixels = position; }
    Event<>& OnBannerDidUpdateConfigs() override { return _onBannerDidUpdateConfigs; }

    void SetTestDevices(const std::vector<std::string>&) override {}
    void ShowDebuggerPanel() override {}

    void RequestBanner() override {}
    void ActiveBannerAd() override {}
    void DeactiveBannerAd() override {}
    void DestroyBannerAd() override {}
    void RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY,
                              bool useAdaptiveBanner) override;
    // Ignores the value and raises the event on every call, even for the same value twice, whereas
    // RefreshBannerConfigs stays silent when nothing changes.
    void SetSafeTopAdaptiveBanner(float) override { _onBannerDidUpdateConfigs.Raise(); }

    // Stored as given: an empty string clears the id, whereas an empty banner id in
    // RefreshBannerConfigs leaves the old one in place.
    void RefreshInterstitialConfigs(const std::string& adUnitId) override { _interstitialAdId = adUnitId; }
    bool IsInterstitialReady() const override { return false; }
    bool IsSoftLaunchAdReady() const override { return false; }
    bool IsColdStartAdReady() const override { return false; }
    bool IsAdBreakReady() const override { return false; }

    void RequestInterstitial(bool) override {}
    void RequestColdStartAd(bool) override {}
    void RequestSoftLaunchAd(bool) override {}
    void RequestAdBreak(bool) override {}

    // The callback runs with false before this returns, so the caller must be ready for it inside
    // its own call.
    void ShowInterstitial(const std::string&, AdClosedCallback cb, bool) override { FailShow(cb); }
    void ShowAdBreak(const std::string&, AdClosedCallback cb, bool) override { FailShow(cb); }
    void ShowAdSoftLaunch(const std::string&, AdClosedCallback cb, bool) override { FailShow(cb); }
    void ShowAdColdStart(const std::string&, AdClosedCallback cb, bool) override { FailShow(cb); }
    // The timeout is not used, because the routine has nothing to wait for and reports Failed
    // straight away.
    Routine WaitForInterstitialAdLoadedAndCallback(AdPollCallback cb, float) override { return FailWait(cb); }
    void AskToReloadMutedInterstitialAd() override {}

    void RequestInterstitial(const std::string&, bool) override {}
    void ShowInterstitialAd(const std::string&, const std::string&, AdClosedCallback cb, bool) override {
        FailShow(cb);
    }
    bool CheckInterstitialAdFailedToLoad(const std::string&) const override { return true; }
    bool CheckInterstitialAdLoaded(const std::string&) const override { return false; }
    Routine WaitForInterstitialAdLoadedAndCallback(std::string, AdPollCallback cb, float) override {
        return FailWait(cb);
    }
    void AskToReloadMutedInterstitialAd(const std::string&) override {}

    void RequestRewardedAd(bool) override {}
    void RequestRewardedAd(const std::string&, bool) override {}
    // The reward callback is dropped, so no reward is granted; only the closed callback runs, with
    // false.
    void ShowRewardedAd(const std::string&, AdRewardCallback, AdClosedCallback cbClosed, bool) override {
        FailShow(cbClosed);
    }
    void ShowRewardedAd(const std::string&, const std::string&, AdRewardCallback, AdClosedCallback cbClosed,
                        bool) override {
        FailShow(cbClosed);
    }
    bool IsRewardedAdLoaded() const override { return false; }
    bool IsRewardedAdLoaded(const std::string&) const override { return false; }
    Routine WaitForRewardedAdLoadedAndCallback(std::string, AdPollCallback cb, float) override {
        return FailWait(cb);
    }

private:
    // An empty callback is skipped, so a caller may pass none.
    static void FailShow(const AdClosedCallback& cb);
    // The callback is taken by value so that the coroutine owns its copy and does not depend on
    // the caller's argument still existing.
    static Routine FailWait(AdPollCallback cb);

    Vector2 _bannerPositionInPixels{0};
    std::string _interstitialAdId;
    Event<> _onBannerDidUpdateConfigs;
    Ref<IAdEventsListener> _adEventsListener;
    std::string _bannerAdId;
    std::string _bannerAdPlacement;
    bool _isUsingAdaptiveBanner;
    bool _isPaddingBannerAd;
    // Both paddings are zero until RefreshBannerConfigs, since the constructor takes none.
    int _bannerPaddingX = 0;
    int _bannerPaddingY = 0;
};

}  // namespace strandix
