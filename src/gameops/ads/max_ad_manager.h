// The ad manager over an ad-mediation service. It keeps the state of each full-screen unit, retries failed
// loads, places the banner, and passes every report of the service on to one listener.
//
// One class in several files: max_ad_manager.cpp (start-up, units, revenue), _loading, _showing and _banner.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameops/ads/ad_manager.h"
#include "gameops/sdk/ad_mediation_sdk.h"

namespace strandix {

class IMainAppService;

// Used up by the constructor: it reads the ids and banner flags, then moves the rest into
// StartSdk. Later changes go through the manager's Refresh methods.
struct MAXAdSettings {
    std::string sdkKey;
    // May be empty. It runs when the service has initialised, if the manager still exists, and
    // before the debugger opens.
    Action onSDKInitialized;
    bool enablePaddingBanner = false;
    bool usingAdaptiveBanner = false;

    // A full-screen unit with an empty id is not configured.
    std::string bannerAdId;
    // Each role needs an id of its own. Units are configured in the order of these five fields,
    // and a later one with a repeated id gets no unit.
    std::string interstitialAdId;
    std::string softlaunchAdId;
    std::string coldstartAdId;
    std::string adBreakId;
    std::string rewardedAdId;

    bool showMediationDebugger = false;
    // These three have no effect on this platform.
    bool hideBannerAdWhenAppPaused = false;
    bool hideBannerAdWhenAppLowPerf = false;
    bool iOSAppPausedOnBackground = false;

    std::string amazonID;
    bool amazonTestMode = false;

    bool setUnifiedConsentFlow = false;
    // What the service is given as "eifc" when that flow is on.
    std::string unifiedConsentFlowValue = "Tq3mZkR7vP";
    // The service is given a user id only if this is set and the id below is not empty.
    bool isSetUserJourney = false;
    std::string userJourneyId;
};

// Requests come in through IAdManager and the service's reports through IAdMediationListener; the
// two meet in _allVideoAds, where a report finds its unit by id. Trackable lets callbacks and
// routines hold a Ref that they can test after the manager is gone.
class MAXAdManager final : public IAdManager, public IAdMediationListener, public Trackable {
public:
    // Only declared here; the map below holds units by pointer, so users of this header do not
    // need their definitions.
    class VideoAdInfo;
    class InterstitialAdInfo;
    class RewardedAdInfo;

    // Starts the service. `appService` hosts the manager's routines, so the two must end together.
    MAXAdManager(IAdMediationSdk& sdk, IMainAppService& appService, MAXAdSettings settings);
    ~MAXAdManager() override;

    Ref<IAdEventsListener> AdEventsListener() const override { return _adEventsListener; }
    void SetAdEventsListener(Ref<IAdEventsListener> listener) override { _adEventsListener = listener; }
    void CleanUp() override;
    // Takes effect at the next hand-over, not at once, so the list should be set before ads are
    // requested.
    void SetTestDevices(const std::vector<std::string>& testDevices) override { _testDevices = testDevices; }
    void ShowDebuggerPanel() override {}
    // Only once the service is initialised.
    void ShowMediationDebugger();
    void InitAmazonSDK(const std::string& /*amazonAppId*/) {}

    std::string InterstitialAdId() const override;
    std::string ColdsStartAdId() const override;
    void RefreshInterstitialConfigs(const std::string& interstitialAdId) override;

    bool IsInterstitialAdLoaded() const override;
    bool IsInterstitialAdFailedToLoad() const override;
    bool CheckInterstitialAdLoaded(const std::string& adUnitId) const override;
    bool CheckInterstitialAdFailedToLoad(const std::string& adUnitId) const override;
    bool IsRewardedAdLoaded() const override;
    bool IsRewardedAdLoaded(const std::string& adUnitId) const override;

    void RequestInterstitial(bool autoRetry) override;
    void RequestInterstitial(const std::string& adUnitId, bool autoRetry) override;
    void RequestColdStartAd(bool autoRetry) override;
    void RequestSoftLaunchAd(bool autoRetry) override;
    void RequestAdBreak(bool autoRetry) override;
    void RequestRewardedAd(bool autoRetry) override;
    void RequestRewardedAd(const std::string& adUnitId, bool autoRetry) override;
    void AskToReloadMutedInterstitialAd() override;
    void AskToReloadMutedInterstitialAd(const std::string& adUnitId) override;

    Routine WaitForInterstitialAdLoadedAndCallback(AdPollCallback cb, float timeout) override;
    Routine WaitForInterstitialAdLoadedAndCallback(std::string adUnitId, AdPollCallback cb,
                                                   float timeout) override;
    Routine WaitForRewardedAdLoadedAndCallback(std::string adUnitId, AdPollCallback cb,
                                               float timeout) override;

    bool IsPlayingFullscreenlAds() const override { return _isPlayingFullscreenlAds; }
    bool IsInterstitialReady() const override;
    bool IsSoftLaunchAdReady() const override;
    bool IsColdStartAdReady() const override;
    bool IsAdBreakReady() const override;

    void ShowInterstitial(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;
    void ShowAdBreak(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;
    void ShowAdSoftLaunch(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;
    void ShowAdColdStart(const std::string& placemendId, AdClosedCallback cb, bool autoPreLoad) override;
    void ShowInterstitialAd(const std::string& adUnitId, const std::string& placemendId, AdClosedCallback cb,
                            bool autoPreload) override;
    void ShowRewardedAd(const std::string& placemendId, AdRewardCallback cbRewardEarned,
                        AdClosedCallback cbClosed, bool autoPreLoad) override;
    void ShowRewardedAd(const std::string& placemendId, const std::string& adUnitId,
                        AdRewardCallback cbRewardEarned, AdClosedCallback cbClosed,
                        bool autoPreLoad) override;

    std::string BannerAdId() const override { return _bannerAdId; }
    std::string BannerPlacementId() const override { return _bannerAdPlacement; }
    void SetBannerPlacementId(const std::string& placementId) override { _bannerAdPlacement = placementId; }
    bool IsPaddingBannerSupported() const override { return true; }
    bool IsUsingAdaptiveBanner() const override { return _isUsingAdaptiveBanner; }
    int PaddingBannerY() const override { return _bannerPaddingY; }
    int PaddingBannerX() const override { return _bannerPaddingX; }
    bool IsBannerAdCreated() const { return _isBannerAdCreated; }
    // Created says that a view exists, loaded that its latest load report was a success.
    // RecreateBanner clears both, so this is false from a change of settings until the new view
    // has loaded.
    bool IsBannerAdActive() const override { return _isBannerAdCreated && _bannerAdLoaded; }
    // The y is the banner's top edge, measured up from the screen's bottom. A banner 50 points
    // high with padding 10, at scale 2 and with a bottom inset of 40 pixels, gives (50 + 10) * 2 +
    // 40 = 160.
    Vector2 BannerPositionInPixels() const override { return _bannerPositionInPixels; }
    // Raised when an existing banner is re-created. Settings that change before the first creation
    // are stored without an event.
    Event<>& OnBannerDidUpdateConfigs() override { return _onBannerDidUpdateConfigs; }

    // May be called before the service is initialised, as the routine waits for that. It does
    // nothing while a request is pending or a view exists.
    void RequestBanner() override;
    // Lifts only the caller's own hiding; a banner hidden for low performance stays hidden until
    // OnAppPerfChanged(false).
    void ActiveBannerAd() override;
    // Remembered even when there is no view yet: CreateBanner then hides the new view right after
    // showing it.
    void DeactiveBannerAd() override;
    void DestroyBannerAd() override;
    // An empty id keeps the present one. If the view was created as "A" and the new id is "B",
    // CreateBanner destroys "A" and then creates "B".
    void RefreshBannerConfigs(const std::string& bannerAdId, int paddingX, int paddingY,
                              bool useAdaptiveBanner) override;
    // The limit is in pixels up from the screen's bottom and is cut to a whole number, so a move
    // from 130.2 to 130.8 changes nothing.
    void SetSafeTopAdaptiveBanner(float screenPosY) override;
    // This hiding is kept apart from DeactiveBannerAd's, so the end of low performance does not
    // show a banner that the caller has hidden. A false with no true before it does nothing.
    void OnAppPerfChanged(bool lowPerf);
    void OnAppPaused(bool /*pausedStatus*/) {}
    // The pause and the hide marks are read after the wait, so a change during that half second
    // still counts.
    Routine LazyResumeBanner();

    // The identifiers of a second ad network, which this platform does not use.
    std::string AmazonAppId;
    std::string AmazonBannerSlotId;
    std::string AmazonInterstitialSlotId;
    std::string AmazonRewardedVideoSlotId;
    bool IsAmazonTestMode = false;

private:
    // A word rather than an empty string, so reports carry it until a placement is set.
    static constexpr const char* kNoPlacement = "null";

    struct ShowRequest {
        std::string placement;
        AdClosedCallback onClosed;
        bool autoPreload = false;
        AdRewardCallback onReward;
    };

    void OnAdLoaded(const AdInfo& ad) override;
    void OnAdLoadFailed(const AdInfo& ad, const AdError& error) override;
    void OnAdClicked(const AdInfo& ad) override;
    void OnAdRevenuePaid(const AdInfo& ad) override;
    void OnAdDisplayed(const AdInfo& ad) override;
    void OnAdDisplayFailed(const AdInfo& ad, const AdError& error) override;
    void OnAdRewardReceived(const AdInfo& ad, const AdReward& reward) override;
    void OnAdHidden(const AdInfo& ad) override;

    // Calls an operation of the listener, if there is one.
    template <class Operation, class... Args>
    void Notify(Operation operation, const Args&... args) const {
        // The listener is looked up at every call, so it may be replaced or disappear between
        // reports; without one, the report is dropped.
        if (IAdEventsListener* listener = _adEventsListener.Get()) (listener->*operation)(args...);
    }

    // Taken by value so that the initialised callback can be moved into the closure that outlives
    // this call.
    void StartSdk(MAXAdSettings settings);
    void HandOverTestDevices();
    VideoAdInfo* ConfigureUnit(const std::string& adUnitId, VideoAdType adType);
    bool RefuseIfTaken(const std::string& adUnitId) const;
    VideoAdInfo& FindOrAddUnit(const std::string& adUnitId, AdFormat format);
    VideoAdInfo* FindUnit(const std::string& adUnitId) const;
    VideoAdType GetInterAdType(const std::string& adUnitId) const;

    // `kind` is what the service is asked to load, and what the log and the listener are told.
    void RequestUnit(VideoAdInfo* unit, AdFormat kind, bool autoRetry);
    void ReloadMuted(VideoAdInfo* unit);
    void StartLoad(VideoAdInfo& unit, AdFormat kind, float delay = 0);
    Routine Load(VideoAdInfo* unit, AdFormat kind, float delay);

    void Show(VideoAdInfo* unit, std::string& placementField, ShowRequest request);
    bool RefuseIfPlaying(const VideoAdInfo& unit) const;
    bool StopPlaying(const AdInfo& ad);
    void Play(VideoAdInfo& unit, const std::string& placement, bool muted, AdClosedCallback onClosed);

    Routine CreateBanner();
    // Creates the view at its normal size first, because that sets the position to compare with
    // the limit. If an adaptive banner's top lies above the limit, the view is destroyed and built
    // again smaller.
    void CreateBannerView();
    // `maxHeight` is in points. With scale 2, a bottom inset of 40 pixels, a limit of 130 and no
    // padding, it is (130 - 40) / 2 = 45. For a size of 400 by 50 the service is then asked for
    // the height at width 45 * 400 / 50 = 360, and the final width is 8 times its answer.
    void CreateScaledDownBannerView(Vector2 size, float maxHeight);
    // `left` is in points, and the top is counted up from the base line: at 800, a height of 50
    // with padding 10 puts it at 740.
    void CreateBannerViewAt(float left, Vector2 size);
    // Applies to the view just created, so both ways of creating one call it straight afterwards.
    void MarkBannerIfAdaptive();
    // The flag alone is not enough: with both paddings at zero the banner is placed at the bottom
    // centre.
    bool IsBannerPadded() const;
    // Padding is taken off both sides: a screen 400 points wide with padding 16 gives 368, and an
    // adaptive height is asked for that width.
    Vector2 BannerSize() const;
    void SetBannerWidth(float width);
    // Clears the handle and both flags before calling RequestBanner, which would otherwise return
    // at once.
    void RecreateBanner();
    void OnBannerLoaded(const AdInfo& ad);
    void OnBannerLoadFailed(const AdInfo& ad, const AdError& error);
    // Checks the hide marks again after its delay, so a banner hidden in the meantime is not
    // shown.
    Routine RedrawBanner();
    // Either mark is enough to keep the banner hidden.
    bool IsBannerMarkedHidden() const { return _bannerIsAskedToBeHidden || _bannerIsHiddenByAppPerf; }

    Ref<IAdMediationSdk> _sdk;
    IMainAppService& _appService;
    Ref<IAdEventsListener> _adEventsListener;
    bool _isInitialized = false;
    std::vector<std::string> _testDevices;

    std::string _bannerAdId;
    // The id under which the present view was created, which new settings may have replaced since.
    std::optional<std::string> _bannerViewId;
    std::string _bannerAdPlacement = kNoPlacement;
    // While this is set, RequestBanner returns at once. A banner load report, good or bad, empties
    // it.
    RoutineHandle _requestBannerCoroutine;
    Event<> _onBannerDidUpdateConfigs;
    bool _isBannerAdCreated = false;
    bool _bannerAdLoaded = false;
    bool _bannerIsAskedToBeHidden = false;
    bool _bannerIsHiddenByAppPerf = false;
    bool _isUsingAdaptiveBanner;
    bool _isPaddingBannerAd;
    int _bannerPaddingX = 0;
    int _bannerPaddingY = 0;
    // Zero means no limit.
    int _safeBannerTopY = 0;
    // Read when the posted call runs, not when it is posted.
    float _bannerWidth = 0;
    Vector2 _bannerPositionInPixels{0};

    bool _isPlayingFullscreenlAds = false;
    // The unit whose show is in progress, as the service knows it.
    std::string _playingAdUnitId;
    RoutineHandle _checkingSoundSwitch;
    std::string _videoAdPlacementId = kNoPlacement;
    std::string _interstitialPlacementId = kNoPlacement;
    std::string _coldStartPlacementId = kNoPlacement;
    std::string _softLaunchPlacementId = kNoPlacement;
    std::string _adBreakPlacementId = kNoPlacement;

    // A unit lives as long as the manager, and never moves.
    std::map<std::string, std::unique_ptr<VideoAdInfo>> _allVideoAds;
    // These five point into _allVideoAds and own nothing. One is null if its role got no unit, so
    // test it before use.
    VideoAdInfo* _interstitialAdInfo = nullptr;
    VideoAdInfo* _softLaunchAdInfo = nullptr;
    VideoAdInfo* _coldStartAdInfo = nullptr;
    VideoAdInfo* _adBreakInfo = nullptr;
    VideoAdInfo* _rewardedAdInfo = nullptr;
    bool _isFirstLoadInterstitialAd = true;
    bool _isFirstLoadVideoInterstitialAd = true;
};

}  // namespace strandix
