// The ad manager's record of one full-screen unit: how its load stands, and who waits for its show to end.
#pragma once

#include <string>

#include "gameops/ads/max_ad_manager.h"

namespace strandix {

class MAXAdManager::VideoAdInfo : public Trackable {
public:
    virtual AdFormat Format() const = 0;
    bool IsRewarded() const { return Format() == AdFormat::Rewarded; }

    bool IsReady() const {
        return AdState == FullscreenAdState::Loaded && _sdk->IsFullscreenAdReady(Format(), AdUnitId);
    }
    // The service is not told the placement.
    void Show(const std::string& /*placementId*/) { _sdk->ShowFullscreenAd(Format(), AdUnitId); }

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

private:
    Ref<IAdMediationSdk> _sdk;
};

class MAXAdManager::InterstitialAdInfo final : public VideoAdInfo {
public:
    explicit InterstitialAdInfo(Ref<IAdMediationSdk> sdk) : VideoAdInfo(sdk) {}

    AdFormat Format() const override { return AdFormat::Interstitial; }
};

class MAXAdManager::RewardedAdInfo final : public VideoAdInfo {
public:
    explicit RewardedAdInfo(Ref<IAdMediationSdk> sdk) : VideoAdInfo(sdk) {}

    AdFormat Format() const override { return AdFormat::Rewarded; }

    AdRewardCallback OnRewardedEarned;
};

}  // namespace strandix
