// The banner: its size and place, its showing and hiding, and its re-creation when the settings change.
// Lengths are in density-independent points unless they say pixels.
#include <cmath>

#include "engine/core/log.h"
#include "engine/system/screen.h"
#include "gameops/ads/max_ad_manager.h"
#include "gameops/device/native_helper.h"
#include "gameops/game_ops_utils.h"
#include "gameops/main_app_service.h"

namespace strandix {
namespace {

constexpr float kRedrawDelay = 0.5f;
constexpr float kResumeDelay = 0.5f;

float ToPoints(float pixels) {
    return pixels / NativeHelper::GetDeviceNativeScale();
}

float ScreenWidth() {
    return ToPoints(static_cast<float>(Screen::Size().x));
}

float SafeBottomInPixels() {
    return static_cast<float>(Screen::SafeInsets().bottom);
}

// The line that a banner stands on, from the top of the screen: the bottom of the safe area, if there is one.
float BaseLine() {
    const Vector2Int size = Screen::Size();
    const ScreenMetrics::Insets insets = Screen::SafeInsets();
    const bool hasSafeArea = size.x > insets.left + insets.right && size.y > insets.top + insets.bottom;
    return std::trunc(ToPoints(static_cast<float>(hasSafeArea ? size.y - insets.bottom : size.y)));
}

// From the left and the height above the safe area's bottom, to pixels from the screen's bottom left.
Vector2 ToPixels(Vector2 point) {
    return point * NativeHelper::GetDeviceNativeScale() + Vector2(0, SafeBottomInPixels());
}

}  // namespace

void MAXAdManager::RequestBanner() {
    if (_requestBannerCoroutine || _isBannerAdCreated || _bannerAdLoaded) return;
    _requestBannerCoroutine = _appService.StartCoroutine(CreateBanner());
}

Routine MAXAdManager::CreateBanner() {
    while (!_isInitialized) co_await WaitFor::NextFrame();

    if (_bannerViewId) _sdk->DestroyBanner(*_bannerViewId);
    HandOverTestDevices();
    CreateBannerView();
    _bannerViewId = _bannerAdId;
    _isBannerAdCreated = true;
    _sdk->ShowBanner(_bannerAdId);
    if (IsBannerMarkedHidden()) _sdk->HideBanner(_bannerAdId);
}

bool MAXAdManager::IsBannerPadded() const {
    return _isPaddingBannerAd && (_bannerPaddingX != 0 || _bannerPaddingY != 0);
}

Vector2 MAXAdManager::BannerSize() const {
    const bool padded = IsBannerPadded();
    const float width =
        padded ? std::trunc(ScreenWidth() - 2 * static_cast<float>(_bannerPaddingX)) : ScreenWidth();
    if (!_isUsingAdaptiveBanner) return {width, BrovikGameOpsUtils::DefaultBannerHeight(false)};
    return {width, _sdk->AdaptiveBannerHeight(padded ? width : IAdMediationSdk::kFullWidth)};
}

void MAXAdManager::CreateBannerView() {
    const Vector2 size = BannerSize();
    if (IsBannerPadded()) {
        CreateBannerViewAt(static_cast<float>(_bannerPaddingX), size);
    } else {
        _sdk->CreateBannerAtBottomCentre(_bannerAdId);
        MarkBannerIfAdaptive();
        _bannerPositionInPixels = ToPixels({0, size.y});
    }

    const auto safeTop = static_cast<float>(_safeBannerTopY);
    if (_isUsingAdaptiveBanner && safeTop != 0 && std::trunc(_bannerPositionInPixels.y) > safeTop) {
        const auto padding = static_cast<float>(_isPaddingBannerAd ? _bannerPaddingY : 0);
        _sdk->DestroyBanner(_bannerAdId);
        CreateScaledDownBannerView(size, ToPoints(safeTop - SafeBottomInPixels()) - padding);
    }
}

// Keeps the proportions of `size`, at a height that the service offers.
void MAXAdManager::CreateScaledDownBannerView(Vector2 size, float maxHeight) {
    const float height = _sdk->AdaptiveBannerHeight(maxHeight * size.x / size.y);
    const float width = height * size.x / size.y;
    CreateBannerViewAt((ScreenWidth() - width) / 2, {width, height});
}

void MAXAdManager::CreateBannerViewAt(float left, Vector2 size) {
    const float top = size.y + static_cast<float>(_bannerPaddingY);
    _sdk->CreateBannerAt(_bannerAdId, {left, BaseLine() - top});
    MarkBannerIfAdaptive();
    SetBannerWidth(size.x);
    _bannerPositionInPixels = ToPixels({_bannerPaddingX, top});
}

void MAXAdManager::MarkBannerIfAdaptive() {
    if (_isUsingAdaptiveBanner)
        _sdk->SetBannerExtraParameter(_bannerAdId, IAdMediationSdk::kAdaptiveBanner, "true");
}

// A view is sized on the UI thread, which here is the main one. The latest width wins.
void MAXAdManager::SetBannerWidth(float width) {
    _bannerWidth = width;
    _appService.RunOnMainThread([self = Ref<MAXAdManager>(this)] {
        if (self) self->_sdk->SetBannerWidth(self->_bannerAdId, self->_bannerWidth);
    });
}

void MAXAdManager::ActiveBannerAd() {
    _bannerIsAskedToBeHidden = false;
    if (_isBannerAdCreated && !IsBannerMarkedHidden()) _sdk->ShowBanner(_bannerAdId);
}

void MAXAdManager::DeactiveBannerAd() {
    _bannerIsAskedToBeHidden = true;
    if (_isBannerAdCreated) _sdk->HideBanner(_bannerAdId);
}

void MAXAdManager::DestroyBannerAd() {
    _bannerIsAskedToBeHidden = true;
    if (_isBannerAdCreated) _sdk->DestroyBanner(_bannerAdId);
}

void MAXAdManager::OnAppPerfChanged(bool lowPerf) {
    if (lowPerf) {
        Log::Warning("[MAXAdManager] OnAppPerfChanged(True) - Hide banner ad!");
        _bannerIsHiddenByAppPerf = true;
        if (_isBannerAdCreated) _sdk->HideBanner(_bannerAdId);
    } else if (_bannerIsHiddenByAppPerf) {
        Log::Warning("[MAXAdManager] OnAppPerfChanged(False) - Show banner ad!");
        _bannerIsHiddenByAppPerf = false;
        if (_isBannerAdCreated && !IsBannerMarkedHidden()) _sdk->ShowBanner(_bannerAdId);
    }
}

Routine MAXAdManager::LazyResumeBanner() {
    // The caller hosts this routine, and may outlive the manager.
    const Ref<MAXAdManager> self = this;
    co_await WaitFor::Seconds(kResumeDelay);
    if (self && !_appService.IsAppPaused() && !IsBannerMarkedHidden()) _sdk->ShowBanner(_bannerAdId);
}

void MAXAdManager::RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY,
                                        bool useAdaptiveBanner) {
    if (useAdaptiveBanner == _isUsingAdaptiveBanner && paddingX == _bannerPaddingX &&
        paddingY == _bannerPaddingY && (bannerAdId.empty() || bannerAdId == _bannerAdId)) {
        return;
    }
    _bannerPaddingX = paddingX;
    _bannerPaddingY = paddingY;
    _isUsingAdaptiveBanner = useAdaptiveBanner;
    if (!bannerAdId.empty()) _bannerAdId = bannerAdId;

    if (!_isBannerAdCreated) return;
    Log::Info("[MAXAdManager] Banner ad configs are updated! Let re-create banner ad!");
    RecreateBanner();
}

void MAXAdManager::SetSafeTopAdaptiveBanner(float screenPosY) {
    const auto safeTop = static_cast<int>(screenPosY);
    if (safeTop == _safeBannerTopY) return;
    _safeBannerTopY = safeTop;
    if (_isBannerAdCreated) RecreateBanner();
}

void MAXAdManager::RecreateBanner() {
    // A request that is still pending waits for the old view, which is about to go.
    _requestBannerCoroutine = {};
    _isBannerAdCreated = false;
    _bannerAdLoaded = false;
    RequestBanner();
    _onBannerDidUpdateConfigs.Raise();
}

void MAXAdManager::OnBannerLoaded(const AdInfo& ad) {
    _requestBannerCoroutine = {};
    _bannerAdLoaded = true;
    Notify(&IAdEventsListener::OnBannerAdRefresh, _bannerAdPlacement, ad.adUnitId, ad.networkName,
           static_cast<float>(ad.revenue));
    if (IsBannerMarkedHidden()) {
        _sdk->HideBanner(_bannerAdId);
    } else {
        _appService.StartCoroutine(RedrawBanner());
    }
}

// Hiding and showing the view makes the service lay the new advertisement out afresh.
Routine MAXAdManager::RedrawBanner() {
    co_await WaitFor::Seconds(kRedrawDelay);
    if (IsBannerMarkedHidden()) co_return;
    _sdk->HideBanner(_bannerAdId);
    _sdk->ShowBanner(_bannerAdId);
}

void MAXAdManager::OnBannerLoadFailed(const AdInfo& ad, const AdError& error) {
    _requestBannerCoroutine = {};
    _bannerAdLoaded = false;
    Notify(&IAdEventsListener::OnBannerAdFailedToLoad, ad.adUnitId, error.message);
}

}  // namespace strandix
