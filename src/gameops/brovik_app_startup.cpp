// The facade's start-up: it reads the configuration, creates the services and wires them to each other.
#include <span>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "gameops/ads/max_ad_manager.h"
#include "gameops/analytics/adjust_analytics_agent.h"
#include "gameops/analytics/firebase_analytics_agent.h"
#include "gameops/brovik_app.h"
#include "gameops/game_ops_utils.h"
#include "gameops/remote/remote_configs_manager.h"
#include "gameops/values/text.h"
#include "gameops/values/wall_clock.h"

namespace strandix {
namespace {

constexpr std::string_view kConfigsFile = "app_configs.ini";
constexpr std::string_view kUserIdKey = "UserIDKey";

// The settings of one section.
class Section {
public:
    // Keeps a reference and a view, not copies, so the configuration and the name must outlive
    // this object.
    Section(const AppConfigs& configs, std::string_view name) : _configs(configs), _name(name) {}

    // A missing section or key throws ConfigError, and so it does in the other readers except
    // TextOr.
    std::string Text(std::string_view key) const { return _configs.GetValue(key, _name).StringValue(); }
    // The fallback replaces only a missing key. A key that is present with nothing after its "="
    // returns an empty string.
    std::string TextOr(std::string_view key, const std::string& fallback) const {
        return _configs.Contains(key, _name) ? Text(key) : fallback;
    }
    std::vector<std::string> List(std::string_view key) const { return SplitList(Text(key)); }
    bool Flag(std::string_view key) const { return _configs.GetValue(key, _name).BooleanValue(); }
    double Real(std::string_view key) const { return _configs.GetValue(key, _name).DoubleValue(); }
    // The low 32 bits of a 64-bit integer.
    int Whole(std::string_view key) const {
        return static_cast<int>(_configs.GetValue(key, _name).LongValue());
    }

private:
    const AppConfigs& _configs;
    std::string_view _name;
};

// These switches are needed only once a service has answered, or not at all on this platform. A fault in one
// must still stop the start-up, rather than some handler later.
void CheckDeferredSwitches(const AppConfigs& configs) {
    constexpr std::pair<std::string_view, std::string_view> kSwitches[] = {
        {"Adjust", "is_use_adjust_purchase"},      {"Adjust", "is_log_ad_revenue"},
        {"Adjust", "is_set_meta_referrer"},        {"MAX", "MAX_set_unified_consent_flow"},
        {"MAX", "MAX_show_mediation_debugger"},    {"AdConfig", "ios_hide_banner_ad_when_app_low_perf"},
        {"RemoteConfigs", "auto_run_first_fetch"},
    };
    // The value is dropped; the lookup is made so that a missing section or key throws now.
    for (const auto& [section, key] : kSwitches) Section(configs, section).Flag(key);
}

}  // namespace

// The first instance wins: a second one logs an error and creates no services. Firebase comes last
// because its callback, OnFirebaseReady, uses the remote configuration manager that
// InitializeServices creates.
void BrovikApp::Initialize() {
    if (Instance) {
        Log::Error("[BrovikApp] Brovik instance is already created!");
        return;
    }
    Instance = this;
    _servicesInUse.emplace(_services);
    InitializeServices();
    BrovikGameOpsUtils::InitFirebase(*this, [this] { OnFirebaseReady(); });
}

// The order matters. Every later step reads the configuration, the ad events are logged through
// the analytics manager, and applying fetched values needs the ad manager. A ConfigError in one
// step leaves the later services uncreated.
void BrovikApp::InitializeServices() {
    _currentDay = WallClock::LocalDate();
    LoadConfigs();
    CreateAnalyticsManager();
    CreateAdManager();

    const Section remote(_appConfigs, "RemoteConfigs");
    const int durationCacheExpired = remote.Whole("duration_cache_expired");
    const int durationRetryNextFetch = remote.Whole("duration_retry_next_fetch");
    _remoteConfigsManager =
        std::make_unique<strandix::RemoteConfigsManager>(durationCacheExpired, durationRetryNextFetch, *this);

    CreateGameService();
    _feedbackManager = std::make_unique<strandix::FeedbackManager>(
        Section(_appConfigs, "Feedback").Text("api_endpoint"), *this);
}

void BrovikApp::LoadConfigs() {
    const auto text = Resources::ReadFile(kConfigsFile);
    // An unreadable file throws here. A malformed one does not: Load leaves the configuration
    // empty, and the lookup of android_fb_app_id just below throws with the parse problem in its
    // message.
    if (!text) throw ConfigError(fmt::format("{} is missing or cannot be read", kConfigsFile));
    _appConfigs.Load(std::as_bytes(std::span(*text)));

    _fbAppId = Section(_appConfigs, "Analytics").Text("android_fb_app_id");
    const Section general(_appConfigs, "General");
    _enableFPSCounter = general.Flag("enable_fps_counter");
    // The interval is looked up only when the counter is on, so it may be absent otherwise. The
    // countdown begins with one full interval.
    if (_enableFPSCounter) {
        _FPSUpdateInterval = static_cast<float>(general.Real("fps_update_interval"));
        _refreshFPSTimeleft = _FPSUpdateInterval;
    }
    CheckDeferredSwitches(_appConfigs);
}

void BrovikApp::CreateAnalyticsManager() {
    const int sessionTimeout = Section(_appConfigs, "Analytics").Whole("duration_session_timeout");
    _analyticsManager = std::make_unique<strandix::AnalyticsManager>(sessionTimeout, *this);
    // Subscribed before Start, so an event raised during it is not missed. The remote
    // configuration manager does not exist yet at this point; the coroutine waits for it.
    _analyticsManager->OnRequiredUserPropertiesReported.Subscribe(
        *this, [this] { StartCoroutine(StartFetchingRemoteConfigs()); });
    RegisterDefaultAnalyticsAgents();
    _analyticsManager->Start();
    // Taken after Start, so the snapshots show the numbers of a started manager. From here on the
    // close handlers renew them.
    TakeAdNumberSnapshots();
}

// Must run between the creation of the manager and its Start, so that both agents are in place
// when it begins. The Adjust agent is built from the same app token that InitializeAdjust later
// gives to the attribution service.
void BrovikApp::RegisterDefaultAnalyticsAgents() {
    const Section adjust(_appConfigs, "Adjust");
    const auto eventNames = adjust.List("event_names");
    const std::string appToken = adjust.Text("android_app_token");
    const auto eventTokens = adjust.List("android_event_tokens");
    _analyticsManager->AddAgent(
        std::make_unique<AdjustAnalyticsAgent>(appToken, eventNames, eventTokens, *this));
    _analyticsManager->AddAgent(std::make_unique<FirebaseAnalyticsAgent>(*this));
}

// Builds the ad manager from two sections. Apart from the consent flow value, each key read here
// is required, and one that is missing throws before the manager exists.
void BrovikApp::CreateAdManager() {
    const Section max(_appConfigs, "MAX");
    const Section adConfig(_appConfigs, "AdConfig");

    MAXAdSettings settings;
    settings.bannerAdId = max.Text("MAX_android_banner_ad_id");
    settings.interstitialAdId = max.Text("MAX_android_interstitial_ad_id");
    settings.softlaunchAdId = max.Text("MAX_android_softlaunch_ad_id");
    settings.coldstartAdId = max.Text("MAX_android_coldstart_ad_id");
    settings.adBreakId = max.Text("MAX_android_adbreak_ad_id");
    settings.rewardedAdId = max.Text("MAX_android_rewarded_ad_id");
    settings.enablePaddingBanner = adConfig.Flag("enable_padding_banner");
    settings.usingAdaptiveBanner = adConfig.Flag("use_adaptive_banner");
    settings.sdkKey = max.Text("MAX_SDK_key");
    // When the key is absent, the default of MAXAdSettings stays in force.
    settings.unifiedConsentFlowValue =
        max.TextOr("MAX_unified_consent_flow_value", settings.unifiedConsentFlowValue);
    settings.isSetUserJourney = max.Flag("MAX_set_user_journey");
    // The stored user id is read only if the switch is on; otherwise userJourneyId keeps its
    // default.
    if (settings.isSetUserJourney) settings.userJourneyId = Preferences::GetString(kUserIdKey);
    // Adjust is started from this callback, so it waits until the ad SDK reports that it is ready.
    settings.onSDKInitialized = [this] { MAXSDKInitialized(); };
    _adManager = std::make_unique<MAXAdManager>(*_services.adMediation, *this, std::move(settings));

    _adPlatform = AnalyticsManager::AD_PLATFORM_MAX;
    _adManager->SetBannerPlacementId(std::string(AnalyticsManager::AD_PLACEMENT_EMPTY));
    _adManager->SetAdEventsListener(*this);
    // Must follow the creation of _adManager, which SetTestDevices uses without a null check.
    SetTestDevices(adConfig.Text("test_devices"));
}

// An empty list means no change, not no devices: if the file names two devices and the fetched
// list is empty, those two stay.
void BrovikApp::SetTestDevices(std::string_view list) {
    if (!list.empty()) _adManager->SetTestDevices(SplitList(list));
}

void BrovikApp::MAXSDKInitialized() {
    AdSDKInitialized();
    InitializeAdjust();
}

// Runs once the ad SDK is ready. It fills in the configuration, attaches the service to a scene
// object and only then starts it.
void BrovikApp::InitializeAdjust() {
    const Section adjust(_appConfigs, "Adjust");
    AttributionConfig config{
        .appToken = adjust.Text("android_app_token"),
        .environment = AttributionEnvironment::Production,
        .allowSuppressLogLevel = true,
        .logLevel = SdkLogLevel::Suppress,
        .sendInBackground = true,
    };
    Log::Info("[Adjust] Environment: Production");
    // Both the switch and a non-empty app id are needed; with either missing, metaReferrerAppId is
    // left unset.
    if (adjust.Flag("is_set_meta_referrer") && !_fbAppId.empty()) {
        config.metaReferrerAppId = _fbAppId;
        Log::Info("[Adjust] Meta referrer integration sucessfull! Facebook AppId: {}", _fbAppId);
    }
    config.onAttributionChanged =
        [analytics = Ref<strandix::AnalyticsManager>(*_analyticsManager)](const Attribution& attribution) {
            if (analytics) analytics->AdjustAttributionChangedDelegate(attribution);
        };

    Scene::Build("Adjust", [this](SceneObject& host) { _services.attribution->AttachTo(host); });
    _services.attribution->Start(std::move(config));
    // Means that Start has returned, not that an attribution has arrived.
    _isAdjustReady = true;
}

void BrovikApp::CreateGameService() {
    const Section bgs(_appConfigs, "BGS");
    // Each of these keys is required, so a missing one throws before the service is created.
    BGSSettings settings{
        .FirebaseProjectId = bgs.Text("firebase_project_id"),
        .BGSRootAPI = bgs.Text("bgs_root_api"),
        .BGSUsersAPI = bgs.Text("bgs_api_users"),
        .BGSUsername = bgs.Text("bgs_user_name"),
        .BGSPassword = bgs.Text("bgs_password"),
        .MaxRetryCount = bgs.Whole("max_retry_count"),
        .TimeToNextRegister = bgs.Whole("time_to_next_register"),
    };
    _brovikGameService = std::make_unique<strandix::BrovikGameService>(std::move(settings), *this);
    // These handlers are members, so the service reports its three outcomes directly to the
    // facade.
    _brovikGameService->OnRegisterSuccessEvent.Subscribe(*this, &BrovikApp::OnBGSRegisterSuccess);
    _brovikGameService->OnRegisterFailedEvent.Subscribe(*this, &BrovikApp::OnBGSRegisterFailed);
    _brovikGameService->OnRegisterIgnoreByCache.Subscribe(*this, &BrovikApp::OnBGSRegisterIgnoreByCache);
}

void BrovikApp::OnBGSRegisterSuccess(Text userId) {
    // The user id is set before the event is tracked, so the success event falls under that user.
    // Both wait for Firebase, since registration may finish first.
    StartCoroutine(WaitForFirebaseReady([this, userId] {
        BrovikGameOpsUtils::SetFirebaseUserId(userId);
        _analyticsManager->TrackEvent("BGS_RegisterUserSuccess", false);
    }));
}

void BrovikApp::OnBGSRegisterFailed(strandix::BrovikGameService::ErrorCode, Text errorMessage) {
    // Failure is tracked at once, without waiting for Firebase. Only the message is sent; the
    // error code is ignored.
    _analyticsManager->TrackEventWithParameters("BGS_RegisterUserFailed", {{"error_message", errorMessage}},
                                                false);
}

Routine BrovikApp::WaitForFirebaseReady(Action callback) {
    co_await AwaitFirebaseReady(this);
    callback();
}

}  // namespace strandix
