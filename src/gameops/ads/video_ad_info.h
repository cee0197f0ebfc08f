// The ad manager's record of one full-screen unit: how its load stands, and who waits for its show to end.
#pragma once

#include <string>

#include "gameops/ads/max_ad_manager.h"

namespace strandix {

class MAXAdManager::VideoAdInfo : public Trackable {
public:
    // Loaded, and the service still has the ad.
    virtual bool IsReady() const = 0;
    // The service is not told the placement.
    virtual void Show(const std::string& placementId) = 0;

    // The kind of record, which a request may load as the other kind.
    bool IsRewarded() const;
    AdFormat Format() const { return IsRewarded() ? AdFormat::Rewarded : AdFormat::Interstitial; }

    std::string AdUnitId;
    VideoAdType AdType = VideoAdType::InterNormal;
    FullscreenAdState AdState = FullscreenAdState::Null;
    // Held until the load has been handed to the service.
    RoutineHandle RequestAdCoroutine;
    bool LoadedAdWithMutedSound = false;
    // Set while a show is pending.
    AdClosedCallback OnAdClosed;
    // Failed loads since the last good one.
    int RetryAttempt = 0;
    bool AutoRetry = false;
    bool AutoPreload = false;

protected:
    explicit VideoAdInfo(Ref<IAdMediationSdk> sdk) : _sdk(sdk) {}

    bool IsReadyAs(AdFormat format) const {
        return AdState == FullscreenAdState::Loaded && _sdk->IsFullscreenAdReady(format, AdUnitId);
    }
    void ShowAs(AdFormat format) { _sdk->ShowFullscreenAd(format, AdUnitId); }

private:
    Ref<IAdMediationSdk> _sdk;
};

class MAXAdManager::InterstitialAdInfo final : public VideoAdInfo {
public:
    explicit InterstitialAdInfo(Ref<IAdMediationSdk> sdk) : VideoAdInfo(sdk) {}

    bool IsReady() const override { return IsReadyAs(AdFormat::Interstitial); }
    void Show(const std::string& /*placementId*/) override { ShowAs(AdFormat::Interstitial); }
};

class MAXAdManager::RewardedAdInfo final : public VideoAdInfo {
public:
    explicit RewardedAdInfo(Ref<IAdMediationSdk> sdk) : VideoAdInfo(sdk) {}

    bool IsReady() const override { return IsReadyAs(AdFormat::Rewarded); }
    void Show(const std::string& /*placementId*/) override { ShowAs(AdFormat::Rewarded); }

    AdRewardCallback OnRewardedEarned;
};

inline bool MAXAdManager::VideoAdInfo::IsRewarded() const {
    return dynamic_cast<const RewardedAdInfo*>(this) != nullptr;
}

}  // namespace strandix
