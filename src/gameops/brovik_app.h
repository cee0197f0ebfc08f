// The facade of the game-operations layer. It reads the configuration, owns the layer's services, hosts their
// routines, turns the engine's notices into app events, and relays every ad event to analytics and the game.
//
// One class in several files: brovik_app.cpp (app events), _startup, _remote_configs and _ad_relay.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "gameops/ads/ad_events_listener.h"
#include "gameops/ads/ad_manager.h"
#include "gameops/analytics/analytics_manager.h"
#include "gameops/backend/brovik_game_service.h"
#include "gameops/backend/feedback_manager.h"
#include "gameops/config/app_configs.h"
#include "gameops/main_app_service.h"
#include "gameops/remote/remote_configs.h"
#include "gameops/sdk/outside_services.h"

namespace strandix {

class MAXAdManager;

// The game's say in full-screen advertisements.
class IFullscreenAdDelegate {
public:
    virtual ~IFullscreenAdDelegate() = default;

    virtual bool ShouldMuteVideoAd() const = 0;
    virtual void FullscreenAdSetAppInputActive(bool active) = 0;
};

class BrovikApp final : public Component, public IMainAppService, public IAdEventsListener {
public:
    using Text = const std::string&;

    static constexpr bool MAX_enable = true;
    static inline Ref<BrovikApp> Instance;

    explicit BrovikApp(OutsideServices services);
    ~BrovikApp() override;

    // Becomes the instance, unless there already is one, and starts the services. Throws ConfigError when a
    // setting is missing or malformed, also one that is needed only later.
    void Initialize();

    const strandix::AppConfigs& AppConfigs() const { return _appConfigs; }
    // These are null until Initialize has created them.
    strandix::AnalyticsManager* AnalyticsManager() const { return _analyticsManager.get(); }
    IAdManager* AdManager() const;
    IRemoteConfigsManager* RemoteConfigsManager() const { return _remoteConfigsManager.get(); }
    strandix::FeedbackManager* FeedbackManager() const { return _feedbackManager.get(); }
    strandix::BrovikGameService* BrovikGameService() const { return _brovikGameService.get(); }

    const std::string& AdPlatform() const { return _adPlatform; }
    // Over the last completed window; 0 until there is one.
    int AverageFPS() const { return _averageFPS; }

    void AdSDKInitialized() { OnAdSDKInitialized.Raise(); }
    void ProcessAppPerfChanged(bool lowPerf) { OnAppPerfChanged.Raise(lowPerf); }
    // Makes `callBack` the only listener of evtFirebaseInited.
    void WaitToFirebaseInit(Action callBack);
    // Before the analytics service is ready. Throws ConfigError for a key that has a default already.
    void AddDefaultRemoteConfig(std::string key, LooseValue value);
    void RequestATTPopupAdjust();
    // Reports the purchase in `LastPurchase`.
    void LogAdjustRevenue();
    // "unknow" for a receipt that cannot be read, nothing for one without an order id.
    static std::optional<std::string> GetOrderIdAndroid(std::string_view storeReceipt);

    // IMainAppService

    void RunOnMainThread(Action action) override;
    RoutineHandle StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    void StopCoroutine(const RoutineHandle& handle) override { handle.Stop(); }
    bool IsAppPaused() const override { return _isAppPaused; }
    bool ShouldMuteVideoAd() const override;
    bool IsFirebaseReady() const override { return _isFirebaseReady; }
    bool IsAdjustReady() const override { return _isAdjustReady; }
    std::string FBAppId() const override { return _fbAppId; }
    void SetAppInputActive(bool active) override;
    void SubscribeAppPause(const Trackable& subscriber, AppPaused listener) override;
    void UnSubscribeAppPause(const Trackable& subscriber) override;
    void SubscribeAppQuit(const Trackable& subscriber, Action listener) override;
    void UnSubscribeAppQuit(const Trackable& subscriber) override;
    void SubscribeAppPerfChanged(const Trackable& subscriber, AppPerfChanged listener) override;
    void UnSubscribeAppPerfChanged(const Trackable& subscriber) override;
    void SubscribeAppDateChanged(const Trackable& subscriber, Action onDateChanged) override;
    void UnSubscribeAppDateChanged(const Trackable& subscriber) override;
    void ShouldApplyFetchedConfigs() override;

    // IAdEventsListener

    void OnBannerAdRefresh(Text adPlacement, Text adUnitId, Text adNetwork, float MAXEstValueUSD) override;
    void OnBannerAdFailedToLoad(Text adUnitId, Text errorMessage) override;
    void OnBannerAdClicked(Text adPlacement, Text adUnitId, Text adNetwork) override;
    void OnBannerAdPaid(Text adPlacement, Text adUnitId, Text adNetwork, std::int64_t value,
                        Text currencyCode, int precision) override;
    void OnInterstitialAdStartLoading(Text adUnitId) override;
    void OnInterstitialAdLoaded(Text adUnitId, Text adNetwork) override;
    void OnInterstitialAdShow(Text placementId, Text adUnitId, Text adNetwork, float MAXEstValueUSD,
                              VideoAdType adType) override;
    void OnInterstitialFailedToDisplay(VideoAdType adType, Text errorMgs) override;
    void OnInterstitialAdClosed(Text placemendId, Text adUnitId, VideoAdType adType) override;
    void OnInterstitialAdFailedToLoad(Text adUnitId, Text errorMessage, VideoAdType adType) override;
    void OnInterstitialAdClicked(Text placemendId, Text adUnitId, Text adNetwork,
                                 VideoAdType adType) override;
    void OnInterstitialAdPaid(Text placemendId, Text adUnitId, Text adNetwork, std::int64_t value,
                              Text currencyCode, int precision) override;
    void OnRewardedAdStartLoading(Text adUnitId) override;
    void OnRewardedAdLoaded(Text adUnitId, Text adNetwork) override;
    void OnRewardedAdShow(Text placemendId, Text adUnitId, Text adNetwork) override;
    void OnRewardedAdClosed(Text placemendId, Text adUnitId) override;
    void OnRewardedAdUserEarned(Text placemendId, Text adUnitId, Text adNetwork,
                                float MAXEstValueUSD) override;
    void OnRewardedAdFailedToLoad(Text adUnitId, Text errorMessage) override;
    void OnRewardedAdFailedToShow(Text placemendId, Text adUnitId, Text adNetwork) override;
    void OnRewardedAdPaid(Text adPlacement, Text adUnitId, Text adNetwork, std::int64_t value,
                          Text currencyCode, int precision) override;
    void OnLogAdRevenue(double revenue, Text networkName, Text adUnitId, Text adPlacement) override;
    void OnLogBIAdValueLevelPlay(Text, Text, Text, double, Text, int) override {}
    void OnLogBIAdValueMAX(Text adFormat, Text adPlacement, Text adUnitId, Text networkName, double revenue,
                           Text currency, int precision) override;
    void OnLogAdImpression(Text adPlatform, Text networkName, Text adUnitId, Text adFormat, Text currency,
                           double revenue) override;
    void OnMaxSdkInterstitialPaid(Text networkName, VideoAdType adType) override;
    void OnMaxSdkRewardedAdPaid() override;
    void OnMaxSdkBannerPaid() override;

    // App events.

    // Losing the focus counts as a pause.
    Event<bool> OnAppPaused;
    Event<> OnAppQuit;
    // True when the frame rate has become low, false when it has recovered.
    Event<bool> OnAppPerfChanged;
    Event<> OnDateChanged;
    Event<> OnAdSDKInitialized;
    Event<> evtFirebaseInited;
    Event<> OnRemoteConfigsUpdated;
    // Raised in place of the first fetch when that is not automatic.
    Event<> ShouldRunFirstFetchRemoteConfigs;

    // Ad events.

    using BannerPaid = Event<>;
    using InterstitialPaid = Event<Text /*networkName*/, VideoAdType>;
    using RewardedAdPaid = Event<>;
    using BannerAdRefresh = Event<Text /*adUnitId*/, Text /*adNetwork*/>;
    using BannerAdFailedToLoad = Event<Text /*adUnitId*/>;
    using BannerAdClicked = Event<Text /*adUnitId*/, Text /*adNetwork*/>;
    using InterstitialAdStartLoading = Event<Text /*adUnitId*/>;
    using InterstitialAdLoaded = Event<Text /*adUnitId*/, Text /*adNetwork*/>;
    using InterstitialAdFailedToLoad = Event<Text /*adUnitId*/, VideoAdType>;
    using InterstitialAdShow =
        Event<Text /*placementId*/, Text /*adUnitId*/, Text /*adNetwork*/, VideoAdType>;
    using InterstitialFailedToDisplay = Event<VideoAdType, Text /*errorMgs*/>;
    using InterstitialAdClosed = Event<VideoAdType>;
    using InterstitialAdClicked = InterstitialAdShow;
    using RewardedAdStartLoading = Event<Text /*adUnitId*/>;
    using RewardedAdLoaded = Event<Text /*adUnitId*/, Text /*adNetwork*/>;
    using RewardedAdFailedToLoad = Event<Text /*adUnitId*/>;
    using RewardedAdShow = Event<Text /*placementId*/, Text /*adUnitId*/, Text /*adNetwork*/>;
    using RewardedAdFailedToShow = RewardedAdShow;
    using RewardedAdUserEarned = RewardedAdShow;
    using RewardedAdClosed = Event<>;

    BannerPaid evtBannerPaid;
    InterstitialPaid evtInterstitialPaid;
    RewardedAdPaid evtRewardedAdPaid;
    BannerAdRefresh evtBannerAdRefresh;
    BannerAdFailedToLoad evtBannerAdFailedToLoad;
    BannerAdClicked evtBannerAdClicked;
    InterstitialAdStartLoading evtInterstitialAdStartLoading;
    InterstitialAdLoaded evtInterstitialAdLoaded;
    InterstitialAdFailedToLoad evtInterstitialAdFailedToLoad;
    InterstitialAdShow evtInterstitialAdShow;
    InterstitialFailedToDisplay evtInterstitialFailedToDisplay;
    InterstitialAdClosed evtInterstitialAdClosed;
    InterstitialAdClicked evtInterstitialAdClicked;
    RewardedAdStartLoading evtRewardedAdStartLoading;
    RewardedAdLoaded evtRewardedAdLoaded;
    RewardedAdFailedToLoad evtRewardedAdFailedToLoad;
    RewardedAdShow evtRewardedAdShow;
    RewardedAdFailedToShow evtRewardedAdFailedToShow;
    RewardedAdUserEarned evtRewardedAdUserEarned;
    RewardedAdClosed evtRewardedAdClosed;

    Ref<IFullscreenAdDelegate> FullscreenAdDelegate;

    struct Purchase {
        std::string productId;
        float price = 0;
        std::string currency;
        std::string transactionId;
    };
    Purchase LastPurchase;

private:
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override { OnPause(!focused); }
    void OnQuit() override { OnAppQuit.Raise(); }
    void OnDestroy() override;

    void UpdateFPS();
    void CheckDateChanged();
    void ProcessAppPaused(bool pauseStatus);
    void TakeAdNumberSnapshots();

    void InitializeServices();
    void LoadConfigs();
    void CreateAnalyticsManager();
    void RegisterDefaultAnalyticsAgents();
    void CreateAdManager();
    void CreateGameService();
    void SetTestDevices(std::string_view list);
    void MAXSDKInitialized();
    void InitializeAdjust();
    void OnBGSRegisterSuccess(Text userId);
    void OnBGSRegisterFailed(strandix::BrovikGameService::ErrorCode errorCode, Text errorMessage);
    void OnBGSRegisterIgnoreByCache(Text /*userId*/) {}
    Routine WaitForFirebaseReady(Action callback);

    void OnFirebaseReady();
    void SetupDefaultConfigs();
    Routine StartFetchingRemoteConfigs();

    void PostLoadFailure(std::string_view adFormat, Text adUnitId, Text errorMessage, Action raise);

    // First, so that they outlive everything that uses them.
    OutsideServices _services;
    std::optional<OutsideServicesInUse> _servicesInUse;

    strandix::AppConfigs _appConfigs;
    std::unique_ptr<strandix::AnalyticsManager> _analyticsManager;
    std::unique_ptr<MAXAdManager> _adManager;
    std::unique_ptr<IRemoteConfigsManager> _remoteConfigsManager;
    std::unique_ptr<strandix::BrovikGameService> _brovikGameService;
    std::unique_ptr<strandix::FeedbackManager> _feedbackManager;
    NamedValues _defaultRemoteConfigs;
    std::string _adPlatform;
    std::string _fbAppId;

    bool _enableFPSCounter = false;
    float _FPSUpdateInterval = 0;
    float _FPSAccumulate = 0;
    int _totalFrames = 0;
    float _refreshFPSTimeleft = 0;
    int _averageFPS = 0;
    bool _appInLowPerformance = false;

    std::chrono::year_month_day _currentDay{};
    // Today's numbers as they stood before the advertisement that is showing, or will show next.
    int _interstitialAdNumber = 0;
    int _rewardedAdNumber = 0;

    bool _isAppPaused = false;
    bool _isFirebaseReady = false;
    bool _isAdjustReady = false;
};

}  // namespace strandix
