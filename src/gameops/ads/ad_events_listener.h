// Hears of everything that happens to an advertisement: loads, shows, clicks, rewards and revenue.
#pragma once

#include <cstdint>
#include <string>

#include "gameops/ads/ad_types.h"

namespace strandix {

// The `value` of a paid event is in millionths of the currency.
class IAdEventsListener {
public:
    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~IAdEventsListener() = default;

    // The callbacks are pure virtual: adding one here obliges each concrete listener to implement
    // it. Placement, unit and network are all plain strings, so the compiler does not notice when
    // two are swapped.
    virtual void OnBannerAdRefresh(const std::string& adPlacement, const std::string& adUnitId,
                                   const std::string& adNetwork, float MAXEstValueUSD) = 0;
    virtual void OnBannerAdFailedToLoad(const std::string& adUnitId, const std::string& errorMessage) = 0;
    virtual void OnBannerAdClicked(const std::string& adPlacement, const std::string& adUnitId,
                                   const std::string& adNetwork) = 0;
    // A `value` of 2500000 stands for 2.5 units of `currencyCode`. A 32-bit integer would end near
    // 2147 units, hence the 64 bits.
    virtual void OnBannerAdPaid(const std::string& adPlacement, const std::string& adUnitId,
                                const std::string& adNetwork, std::int64_t value,
                                const std::string& currencyCode, int precision) = 0;

    virtual void OnInterstitialAdStartLoading(const std::string& adUnitId) = 0;
    virtual void OnInterstitialAdLoaded(const std::string& adUnitId, const std::string& adNetwork) = 0;
    // The interstitial kinds share these callbacks, and `adType` tells them apart.
    virtual void OnInterstitialAdShow(const std::string& placementId, const std::string& adUnitId,
                                      const std::string& adNetwork, float MAXEstValueUSD,
                                      VideoAdType adType) = 0;
    // The type comes first here and no unit id is given, whereas a failed load names the unit
    // first and the type last.
    virtual void OnInterstitialFailedToDisplay(VideoAdType adType, const std::string& errorMgs) = 0;
    virtual void OnInterstitialAdClosed(const std::string& placemendId, const std::string& adUnitId,
                                        VideoAdType adType) = 0;
    virtual void OnInterstitialAdFailedToLoad(const std::string& adUnitId, const std::string& errorMessage,
                                              VideoAdType adType) = 0;
    virtual void OnInterstitialAdClicked(const std::string& placemendId, const std::string& adUnitId,
                                         const std::string& adNetwork, VideoAdType adType) = 0;
    // Carries no VideoAdType, unlike the show and the click, so a listener has only the ids to
    // tell the kinds apart.
    virtual void OnInterstitialAdPaid(const std::string& placemendId, const std::string& adUnitId,
                                      const std::string& adNetwork, std::int64_t value,
                                      const std::string& currencyCode, int precision) = 0;

    virtual void OnRewardedAdStartLoading(const std::string& adUnitId) = 0;
    virtual void OnRewardedAdLoaded(const std::string& adUnitId, const std::string& adNetwork) = 0;
    // The rewarded callbacks need no type, since VideoAdType has a single rewarded kind.
    virtual void OnRewardedAdShow(const std::string& placemendId, const std::string& adUnitId,
                                  const std::string& adNetwork) = 0;
    // Does not say whether the reward was earned; OnRewardedAdUserEarned reports that.
    virtual void OnRewardedAdClosed(const std::string& placemendId, const std::string& adUnitId) = 0;
    virtual void OnRewardedAdUserEarned(const std::string& placemendId, const std::string& adUnitId,
                                        const std::string& adNetwork, float MAXEstValueUSD) = 0;
    virtual void OnRewardedAdFailedToLoad(const std::string& adUnitId, const std::string& errorMessage) = 0;
    // Names the placement, unit and network but gives no error message, while a failed load gives
    // the message and only the unit.
    virtual void OnRewardedAdFailedToShow(const std::string& placemendId, const std::string& adUnitId,
                                          const std::string& adNetwork) = 0;
    virtual void OnRewardedAdPaid(const std::string& adPlacement, const std::string& adUnitId,
                                  const std::string& adNetwork, std::int64_t value,
                                  const std::string& currencyCode, int precision) = 0;

    // The network comes before the unit and the placement here, the reverse of the paid callbacks.
    // The revenue is a double with no currency beside it, and the rule of millionths covers only
    // `value`.
    virtual void OnLogAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                                const std::string& adPlacement) = 0;
    virtual void OnLogBIAdValueLevelPlay(const std::string& adPlacement, const std::string& adUnitId,
                                         const std::string& networkName, double revenue,
                                         const std::string& currency, int precision) = 0;
    // Takes the same arguments as the callback above, with the ad format put in front.
    virtual void OnLogBIAdValueMAX(const std::string& adFormat, const std::string& adPlacement,
                                   const std::string& adUnitId, const std::string& networkName,
                                   double revenue, const std::string& currency, int precision) = 0;
    // Here the currency precedes the revenue, and the network precedes the unit; both pairs are
    // the other way round in the two callbacks above.
    virtual void OnLogAdImpression(const std::string& adPlatform, const std::string& networkName,
                                   const std::string& adUnitId, const std::string& adFormat,
                                   const std::string& currency, double revenue) = 0;
    virtual void OnMaxSdkInterstitialPaid(const std::string& networkName, VideoAdType adType) = 0;
    // Without arguments, this and the banner call below tell only that a payment happened; amounts
    // come through the other callbacks.
    virtual void OnMaxSdkRewardedAdPaid() = 0;
    virtual void OnMaxSdkBannerPaid() = 0;
};

}  // namespace strandix
