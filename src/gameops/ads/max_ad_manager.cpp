// The ad manager's start-up, its list of full-screen units, and the forwarding of clicks and revenue.
#include "gameops/ads/max_ad_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "gameops/ads/video_ad_info.h"

namespace strandix {
namespace {

constexpr const char* kConsentFlowParameter = "eifc";
// Sent beside the revenue in the two reports that name a currency; the amount itself is passed on
// unconverted.
constexpr const char* kCurrency = "USD";

// The words by which the analytics know a format.
std::string AnalyticsName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded_video";
        case AdFormat::MediumRectangle: return "Mrec";
        case AdFormat::AppOpen: return "AppOpen";
    }
    // A format without a case above gives an empty name.
    return {};
}

// Any word not listed here, an empty one included, gives 0.
int PrecisionCode(std::string_view precision) {
    if (precision == "estimated") return 1;
    if (precision == "publisher_defined") return 2;
    if (precision == "exact") return 3;
    return 0;
}

}  // namespace

MAXAdManager::MAXAdManager(IAdMediationSdk& sdk, IMainAppService& appService, MAXAdSettings settings)
    : AmazonAppId(settings.amazonID),
      IsAmazonTestMode(settings.amazonTestMode),
      _sdk(sdk),
      _appService(appService),
      _bannerAdId(settings.bannerAdId),
      _isUsingAdaptiveBanner(settings.usingAdaptiveBanner),
      _isPaddingBannerAd(settings.enablePaddingBanner) {
    // The order decides who keeps a shared id. If the interstitial and the ad break are both given
    // "A", the interstitial gets the unit and _adBreakInfo stays null.
    _interstitialAdInfo = ConfigureUnit(settings.interstitialAdId, VideoAdType::InterNormal);
    _softLaunchAdInfo = ConfigureUnit(settings.softlaunchAdId, VideoAdType::InterSoftLaunch);
    _coldStartAdInfo = ConfigureUnit(settings.coldstartAdId, VideoAdType::InterColdStart);
    _adBreakInfo = ConfigureUnit(settings.adBreakId, VideoAdType::InterAdBreak);
    _rewardedAdInfo = ConfigureUnit(settings.rewardedAdId, VideoAdType::RewardedAd);
    // Comes last because it moves the settings away, and because reports of the service can then
    // find their units in the map.
    StartSdk(std::move(settings));
}

// Defined here, where VideoAdInfo is a complete type, because destroying the map's unique_ptrs
// needs it.
MAXAdManager::~MAXAdManager() = default;

void MAXAdManager::StartSdk(MAXAdSettings settings) {
    // Everything down to Initialize is set beforehand, so the service has its listener, key, user
    // id and parameter when it starts.
    _sdk->SetListener(*this);
    _sdk->SetSdkKey(settings.sdkKey);
    if (settings.isSetUserJourney && !settings.userJourneyId.empty()) {
        Log::Error(">>>UserID: {}<<<", settings.userJourneyId);
        _sdk->SetUserId(settings.userJourneyId);
    }
    if (settings.setUnifiedConsentFlow) {
        _sdk->SetExtraParameter(kConsentFlowParameter, settings.unifiedConsentFlowValue);
    }

    // The manager may be gone by the time the service is ready, so the callback holds a Ref and
    // tests it before touching anything.
    _sdk->Initialize([self = Ref<MAXAdManager>(this), onInitialized = std::move(settings.onSDKInitialized),
                      showDebugger = settings.showMediationDebugger] {
        if (!self) return;
        self->_sdk->SetDataProcessingOptions({});
        // Set before the two calls below, since ShowMediationDebugger does nothing while it is
        // false. CreateBanner also checks it on each frame before it goes on.
        self->_isInitialized = true;
        if (onInitialized) onInitialized();
        if (showDebugger) self->ShowMediationDebugger();
    });
}

// Detaches the manager from the service's reports and leaves the units and the banner view as they
// are.
void MAXAdManager::CleanUp() {
    if (_sdk) _sdk->SetListener(nullptr);
}

void MAXAdManager::ShowMediationDebugger() {
    if (_isInitialized) _sdk->ShowMediationDebugger();
}

// SetTestDevices only stores the list; this passes it on, and CreateBanner calls it just before
// creating a view. An empty list is not sent, so it does not clear one sent earlier.
void MAXAdManager::HandOverTestDevices() {
    if (!_testDevices.empty()) _sdk->SetTestDevices(_testDevices);
}

// Null means that the role has no unit, either because the id is empty or because another unit
// holds it.
MAXAdManager::VideoAdInfo* MAXAdManager::ConfigureUnit(const std::string& adUnitId, VideoAdType adType) {
    if (adUnitId.empty() || RefuseIfTaken(adUnitId)) return nullptr;
    const bool rewarded = adType == VideoAdType::RewardedAd;
    VideoAdInfo& unit = FindOrAddUnit(adUnitId, rewarded ? AdFormat::Rewarded : AdFormat::Interstitial);
    unit.AdType = adType;
    return &unit;
}

// The service reports by id alone, so two units cannot share one.
bool MAXAdManager::RefuseIfTaken(const std::string& adUnitId) const {
    if (!FindUnit(adUnitId)) return false;
    Log::Warning("[MAXAdManager] Ad unit id is already in use: {}", adUnitId);
    return true;
}

// The lookup adds an empty slot for an unknown id, which is filled before returning so that no
// null unit stays in the map. The format matters only for a new unit: a known id gives back its
// unit as it is.
MAXAdManager::VideoAdInfo& MAXAdManager::FindOrAddUnit(const std::string& adUnitId, AdFormat format) {
    std::unique_ptr<VideoAdInfo>& unit = _allVideoAds[adUnitId];
    if (unit) return *unit;
    if (format == AdFormat::Rewarded) {
        unit = std::make_unique<RewardedAdInfo>(_sdk);
    } else {
        unit = std::make_unique<InterstitialAdInfo>(_sdk);
    }
    unit->AdUnitId = adUnitId;
    return *unit;
}

// Uses find because the map's index operator would add an empty slot for an unknown id.
MAXAdManager::VideoAdInfo* MAXAdManager::FindUnit(const std::string& adUnitId) const {
    const auto found = _allVideoAds.find(adUnitId);
    return found == _allVideoAds.end() ? nullptr : found->second.get();
}

// An unknown id or a rewarded unit falls back to InterNormal, so reports always have a type to
// carry.
VideoAdType MAXAdManager::GetInterAdType(const std::string& adUnitId) const {
    const VideoAdInfo* unit = FindUnit(adUnitId);
    return unit && !unit->IsRewarded() ? unit->AdType : VideoAdType::InterNormal;
}

std::string MAXAdManager::InterstitialAdId() const {
    return _interstitialAdInfo ? _interstitialAdInfo->AdUnitId : "";
}

std::string MAXAdManager::ColdsStartAdId() const {
    return _coldStartAdInfo ? _coldStartAdInfo->AdUnitId : "";
}

void MAXAdManager::RefreshInterstitialConfigs(const std::string& interstitialAdId) {
    if (!_interstitialAdInfo || interstitialAdId.empty() || interstitialAdId == InterstitialAdId()) return;
    if (RefuseIfTaken(interstitialAdId)) return;

    // Moving the map node to a new key keeps the unit itself, so _interstitialAdInfo and the
    // unit's state stay valid. After a change from "A" to "B", FindUnit gives null for "A" and the
    // same unit for "B". The old key is read from the unit, so AdUnitId must change last.
    auto entry = _allVideoAds.extract(_interstitialAdInfo->AdUnitId);
    entry.key() = interstitialAdId;
    _allVideoAds.insert(std::move(entry));
    _interstitialAdInfo->AdUnitId = interstitialAdId;
}

// Clicks on formats other than these two are not passed on.
void MAXAdManager::OnAdClicked(const AdInfo& ad) {
    if (ad.format == AdFormat::Banner) {
        Notify(&IAdEventsListener::OnBannerAdClicked, _bannerAdPlacement, ad.adUnitId, ad.networkName);
    } else if (ad.format == AdFormat::Interstitial) {
        Notify(&IAdEventsListener::OnInterstitialAdClicked, _interstitialPlacementId, ad.adUnitId,
               ad.networkName, GetInterAdType(ad.adUnitId));
    }
}

// A payment gives one notice for its format, if it is one of the three below, and then three
// general ones. An app-open payment therefore gives only the last three.
void MAXAdManager::OnAdRevenuePaid(const AdInfo& ad) {
    if (ad.format == AdFormat::Banner) {
        Notify(&IAdEventsListener::OnMaxSdkBannerPaid);
    } else if (ad.format == AdFormat::Interstitial) {
        Notify(&IAdEventsListener::OnMaxSdkInterstitialPaid, ad.networkName, GetInterAdType(ad.adUnitId));
    } else if (ad.format == AdFormat::Rewarded) {
        Notify(&IAdEventsListener::OnMaxSdkRewardedAdPaid);
    }

    Notify(&IAdEventsListener::OnLogAdRevenue, ad.revenue, ad.networkName, ad.adUnitId, ad.placement);
    // A rewarded payment marked "exact" goes out as "rewarded_video" with precision 3.
    Notify(&IAdEventsListener::OnLogBIAdValueMAX, AnalyticsName(ad.format), ad.placement, ad.adUnitId,
           ad.networkName, ad.revenue, kCurrency, PrecisionCode(ad.revenuePrecision));
    Notify(&IAdEventsListener::OnLogAdImpression, _sdk->ProviderName(), ad.networkName, ad.adUnitId,
           ad.formatName, kCurrency, ad.revenue);
}

}  // namespace strandix
