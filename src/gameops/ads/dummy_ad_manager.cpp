/*
 * Keeps the banner settings and turns down shows and waits. New settings are stored first and then
 * announced through one event, while a refusal changes no state and answers only through the
 * caller's callback.
 */
#include "gameops/ads/dummy_ad_manager.h"

#include <utility>

namespace strandix {

DummyAdManager::DummyAdManager(bool enablePaddingBanner, bool usingAdaptiveBanner, std::string bannerAdId,
                               std::string interstitialAdId, bool /*hideBannerAdWhenAppPaused*/)
    : _interstitialAdId(std::move(interstitialAdId)),
      _bannerAdId(std::move(bannerAdId)),
      _isUsingAdaptiveBanner(usingAdaptiveBanner),
      _isPaddingBannerAd(enablePaddingBanner) {}

void DummyAdManager::RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY,
                                          bool useAdaptiveBanner) {
    // An empty id means "keep the present one", so on a new manager an empty id with paddings 0, 0
    // and the same adaptive flag raises no event.
    const bool sameUnit = bannerAdId.empty() || bannerAdId == _bannerAdId;
    const bool samePadding = paddingX == _bannerPaddingX && paddingY == _bannerPaddingY;
    if (sameUnit && samePadding && useAdaptiveBanner == _isUsingAdaptiveBanner) return;

    if (!sameUnit) _bannerAdId = bannerAdId;
    _bannerPaddingX = paddingX;
    _bannerPaddingY = paddingY;
    _isUsingAdaptiveBanner = useAdaptiveBanner;
    // Raised last, so a handler that reads the getters sees the new values.
    _onBannerDidUpdateConfigs.Raise();
}

void DummyAdManager::FailShow(const AdClosedCallback& cb) {
    if (cb) cb(false);
}

Routine DummyAdManager::FailWait(AdPollCallback cb) {
    if (cb) cb(false, PollFullscreenAdErrorCode::Failed);
    co_return;
}

}  // namespace strandix
