// What the game asks of an ad-mediation service, and what the service reports back. To show real
// advertisements, implement IAdMediationSdk over the service's own library.
//
// Lengths are in density-independent points. Reports come on the main thread, never inside the call that
// causes them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace strandix {

enum class AdFormat { Banner, Interstitial, Rewarded, MediumRectangle, AppOpen };

// Which advertisement a report is about. What the service does not know stays empty.
struct AdInfo {
    AdFormat format = AdFormat::Banner;
    std::string adUnitId;
    std::string networkName;
    // The service's own words for the placement and the format.
    std::string placement;
    std::string formatName;
    // In US dollars.
    double revenue = 0;
    // "exact", "estimated" or "publisher_defined".
    std::string revenuePrecision;
};

struct AdError {
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

class IAdMediationListener {
public:
    virtual ~IAdMediationListener() = default;

    // A banner reports every reload too.
    virtual void OnAdLoaded(const AdInfo& ad) = 0;
    virtual void OnAdLoadFailed(const AdInfo& ad, const AdError& error) = 0;
    virtual void OnAdClicked(const AdInfo& ad) = 0;
    virtual void OnAdRevenuePaid(const AdInfo& ad) = 0;

    // A full-screen show either fails, or is displayed and later hidden. A reward comes before the hiding.
    virtual void OnAdDisplayed(const AdInfo& ad) = 0;
    virtual void OnAdDisplayFailed(const AdInfo& ad, const AdError& error) = 0;
    virtual void OnAdRewardReceived(const AdInfo& ad, const AdReward& reward) = 0;
    virtual void OnAdHidden(const AdInfo& ad) = 0;
};

class IAdMediationSdk : public Trackable {
public:
    // Stands for the width of the screen.
    static constexpr float kFullWidth = -1;
    // The banner parameter that, set to "true", lets the height follow the width.
    static constexpr const char* kAdaptiveBanner = "adaptive_banner";

    // The name under which impressions are recorded.
    virtual std::string ProviderName() const = 0;

    virtual void SetListener(Ref<IAdMediationListener> listener) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void Initialize(Action onInitialized) = 0;

    // For the ad network behind the mediation.
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void ShowMediationDebugger() = 0;

    // Interstitial and rewarded advertisements. One load is good for one show.
    virtual void LoadFullscreenAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsFullscreenAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void ShowFullscreenAd(AdFormat format, const std::string& adUnitId) = 0;

    // A new banner starts loading, and is hidden until it is shown.
    virtual void CreateBannerAtBottomCentre(const std::string& adUnitId) = 0;
    // Its top left corner, from the top left of the screen.
    virtual void CreateBannerAt(const std::string& adUnitId, Vector2 corner) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual float AdaptiveBannerHeight(float width) const = 0;
};

}  // namespace strandix
