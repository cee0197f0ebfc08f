// The facade as the ad manager's listener: each ad event goes into the analytics bookkeeping and on to the
// game. Posted work reads the ad-number snapshots when it runs, not when the event arrived.
#include <utility>

#include "engine/devices/devices.h"
#include "engine/devices/system.h"
#include "gameops/brovik_app.h"

namespace strandix {
namespace {

// The ad-paid handlers receive amounts as whole millionths of a currency unit, so 2500000 becomes
// 2.5. The integer turns into a float before the division, which leaves about seven significant
// digits.
float FromMillionths(std::int64_t value) {
    return static_cast<float>(value) / 1e6f;
}

}  // namespace

// Every load fails while the device is offline, so those failures tell nobody anything.
void BrovikApp::PostLoadFailure(std::string_view adFormat, Text adUnitId, Text errorMessage, Action raise) {
    // adFormat is captured as a view, not as its characters, so it must point at storage that
    // outlives the posted work. The callers pass AnalyticsManager constants.
    RunOnMainThread([=, this] {
        // The network is checked when the posted work runs. A failure that arrived offline is
        // therefore still reported if the connection is back by then; otherwise both the log entry
        // and the event are skipped.
        if (!Devices::Current().system.IsNetworkReachable()) return;
        _analyticsManager->LogBIAdRequestFailed(_adPlatform, adFormat, adUnitId, errorMessage);
        raise();
    });
}

void BrovikApp::OnBannerAdRefresh(Text adPlacement, Text adUnitId, Text adNetwork, float MAXEstValueUSD) {
    RunOnMainThread([=, this] {
        // The impression is logged before the event is raised, so the bookkeeping is done by the
        // time the game reacts.
        _analyticsManager->LogBIAdImpressionBanner(_adPlatform, adPlacement, adUnitId, adNetwork,
                                                   MAXEstValueUSD);
        evtBannerAdRefresh.Raise(adUnitId, adNetwork);
    });
}

void BrovikApp::OnBannerAdFailedToLoad(Text adUnitId, Text errorMessage) {
    PostLoadFailure(AnalyticsManager::AD_FORMAT_BANNER, adUnitId, errorMessage,
                    [=, this] { evtBannerAdFailedToLoad.Raise(adUnitId); });
}

void BrovikApp::OnBannerAdClicked(Text adPlacement, Text adUnitId, Text adNetwork) {
    // A banner click is not posted: the log entry and the event both happen inside this call, on
    // the caller's thread.
    _analyticsManager->LogBIAdClickBanner(_adPlatform, adPlacement, adUnitId, adNetwork);
    evtBannerAdClicked.Raise(adUnitId, adNetwork);
}

void BrovikApp::OnBannerAdPaid(Text adPlacement, Text adUnitId, Text adNetwork, std::int64_t value,
                               Text currencyCode, int precision) {
    RunOnMainThread([=, this] {
        // Only analytics hears of the amount here; the game's own signal for a paid banner is
        // raised in OnMaxSdkBannerPaid.
        _analyticsManager->LogBIAdValueBanner(_adPlatform, adPlacement, adUnitId, adNetwork,
                                              FromMillionths(value), currencyCode, precision);
    });
}

void BrovikApp::OnInterstitialAdStartLoading(Text adUnitId) {
    // Start and loaded notices go straight to the game on the calling thread, with no analytics
    // entry.
    evtInterstitialAdStartLoading.Raise(adUnitId);
}

void BrovikApp::OnInterstitialAdLoaded(Text adUnitId, Text adNetwork) {
    evtInterstitialAdLoaded.Raise(adUnitId, adNetwork);
}

void BrovikApp::OnInterstitialAdShow(Text placementId, Text adUnitId, Text adNetwork, float MAXEstValueUSD,
                                     VideoAdType adType) {
    // Capturing this means that _interstitialAdNumber is a member read at run time, not a copy
    // taken now. If it is 4 when the ad shows and a close sets it to 5 before this work runs, the
    // impression is logged with 5.
    RunOnMainThread([=, this] {
        _analyticsManager->LogBIAdImpressionInterstitial(_adPlatform, placementId, adUnitId, adNetwork,
                                                         _interstitialAdNumber, MAXEstValueUSD);
        evtInterstitialAdShow.Raise(placementId, adUnitId, adNetwork, adType);
    });
}

void BrovikApp::OnInterstitialFailedToDisplay(VideoAdType adType, Text errorMgs) {
    RunOnMainThread([=, this] { evtInterstitialFailedToDisplay.Raise(adType, errorMgs); });
}

void BrovikApp::OnInterstitialAdClosed(Text /*placemendId*/, Text /*adUnitId*/, VideoAdType adType) {
    // The snapshot is renewed before the event, so a handler that starts the next interstitial
    // already works with the new number. Shows, clicks and payments use this value until the next
    // close.
    _interstitialAdNumber = _analyticsManager->InterstitialAdNumber();
    evtInterstitialAdClosed.Raise(adType);
}

void BrovikApp::OnInterstitialAdFailedToLoad(Text adUnitId, Text errorMessage, VideoAdType adType) {
    // The event needs adType as well as the unit, so the closure carries both through
    // PostLoadFailure, which decides whether it runs.
    PostLoadFailure(AnalyticsManager::AD_FORMAT_INTER, adUnitId, errorMessage,
                    [=, this] { evtInterstitialAdFailedToLoad.Raise(adUnitId, adType); });
}

void BrovikApp::OnInterstitialAdClicked(Text placemendId, Text adUnitId, Text adNetwork, VideoAdType adType) {
    RunOnMainThread([=, this] {
        // The click carries the same ad number as the impression as long as no close has renewed
        // the snapshot between them.
        _analyticsManager->LogBIAdClickInterstitial(_adPlatform, placemendId, adUnitId, adNetwork,
                                                    _interstitialAdNumber);
        evtInterstitialAdClicked.Raise(placemendId, adUnitId, adNetwork, adType);
    });
}

void BrovikApp::OnInterstitialAdPaid(Text placemendId, Text adUnitId, Text adNetwork, std::int64_t value,
                                     Text currencyCode, int precision) {
    RunOnMainThread([=, this] {
        _analyticsManager->LogBIAdValueInterstitial(_adPlatform, placemendId, adUnitId, adNetwork,
                                                    _interstitialAdNumber, FromMillionths(value),
                                                    currencyCode, precision);
    });
}

void BrovikApp::OnRewardedAdStartLoading(Text adUnitId) {
    evtRewardedAdStartLoading.Raise(adUnitId);
}

void BrovikApp::OnRewardedAdLoaded(Text adUnitId, Text adNetwork) {
    evtRewardedAdLoaded.Raise(adUnitId, adNetwork);
}

void BrovikApp::OnRewardedAdShow(Text placemendId, Text adUnitId, Text adNetwork) {
    // Showing a rewarded ad logs no impression; that entry is made in OnRewardedAdUserEarned, once
    // the reward is granted.
    evtRewardedAdShow.Raise(placemendId, adUnitId, adNetwork);
}

void BrovikApp::OnRewardedAdClosed(Text /*placemendId*/, Text /*adUnitId*/) {
    // As with interstitials, the number is renewed before the game hears of the close. The
    // rewarded count has its own snapshot, so closing one kind of ad leaves the other's number
    // alone.
    _rewardedAdNumber = _analyticsManager->RewardedAdNumber();
    evtRewardedAdClosed.Raise();
}

void BrovikApp::OnRewardedAdUserEarned(Text placemendId, Text adUnitId, Text adNetwork,
                                       float MAXEstValueUSD) {
    RunOnMainThread([=, this] {
        // An ad that is closed without a reward never reaches this line and so gets no impression
        // entry from this listener.
        _analyticsManager->LogBIAdImpressionRewarded(_adPlatform, placemendId, adUnitId, adNetwork,
                                                     _rewardedAdNumber, MAXEstValueUSD);
        evtRewardedAdUserEarned.Raise(placemendId, adUnitId, adNetwork);
    });
}

void BrovikApp::OnRewardedAdFailedToLoad(Text adUnitId, Text errorMessage) {
    PostLoadFailure(AnalyticsManager::AD_FORMAT_REWARDED, adUnitId, errorMessage,
                    [=, this] { evtRewardedAdFailedToLoad.Raise(adUnitId); });
}

void BrovikApp::OnRewardedAdFailedToShow(Text placemendId, Text adUnitId, Text adNetwork) {
    evtRewardedAdFailedToShow.Raise(placemendId, adUnitId, adNetwork);
}

void BrovikApp::OnRewardedAdPaid(Text adPlacement, Text adUnitId, Text adNetwork, std::int64_t value,
                                 Text currencyCode, int precision) {
    RunOnMainThread([=, this] {
        _analyticsManager->LogBIAdValueRewarded(_adPlatform, adPlacement, adUnitId, adNetwork,
                                                _rewardedAdNumber, FromMillionths(value), currencyCode,
                                                precision);
    });
}

void BrovikApp::OnLogAdRevenue(double revenue, Text networkName, Text adUnitId, Text adPlacement) {
    // The revenue stays a double and is not scaled, unlike the integer amounts of the ad-paid
    // handlers.
    RunOnMainThread(
        [=, this] { _analyticsManager->LogAdRevenue(revenue, networkName, adUnitId, adPlacement); });
}

void BrovikApp::OnLogBIAdValueMAX(Text adFormat, Text adPlacement, Text adUnitId, Text networkName,
                                  double revenue, Text currency, int precision) {
    // A case-sensitive substring test, so "banner_top" counts as a banner and "BANNER" does not.
    // Capturing by reference is fine because the lambda is used only before this method returns.
    const auto formatHas = [&](std::string_view word) { return adFormat.find(word) != std::string::npos; };
    // This amount is passed on without division by a million, although it goes to the same logging
    // methods as the converted millionths.
    const auto value = static_cast<float>(revenue);
    // The three tests are independent: a format that contains two of the words is logged under
    // both, and one that contains none is not logged.
    if (formatHas("banner")) {
        _analyticsManager->LogBIAdValueBanner(_adPlatform, adPlacement, adUnitId, networkName, value,
                                              currency, precision);
    }
    if (formatHas("interstitial")) {
        _analyticsManager->LogBIAdValueInterstitial(_adPlatform, adPlacement, adUnitId, networkName,
                                                    _interstitialAdNumber, value, currency, precision);
    }
    // The whole word is needed, so a format of just "rewarded" does not match.
    if (formatHas("rewarded_video")) {
        _analyticsManager->LogBIAdValueRewarded(_adPlatform, adPlacement, adUnitId, networkName,
                                                _rewardedAdNumber, value, currency, precision);
    }
}

void BrovikApp::OnLogAdImpression(Text adPlatform, Text networkName, Text adUnitId, Text adFormat,
                                  Text currency, double revenue) {
    RunOnMainThread([=, this] {
        // The platform comes from the caller here, whereas the other entries use the stored
        // _adPlatform.
        _analyticsManager->LogAdImpression(adPlatform, networkName, adUnitId, adFormat, currency, revenue);
    });
}

void BrovikApp::OnMaxSdkInterstitialPaid(Text networkName, VideoAdType adType) {
    // Handlers learn the network and the ad type but not the amount, which reaches analytics
    // through the value-logging methods.
    evtInterstitialPaid.Raise(networkName, adType);
}

void BrovikApp::OnMaxSdkRewardedAdPaid() {
    evtRewardedAdPaid.Raise();
}

void BrovikApp::OnMaxSdkBannerPaid() {
    evtBannerPaid.Raise();
}

}  // namespace strandix
