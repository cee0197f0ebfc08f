// An ad manager between stand-ins for the service, the app and the listener. All three write into one
// journal, so that a test sees what was called in which order.
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/time/tween.h"
#include "gameops/ads/max_ad_manager.h"
#include "gameops/main_app_service.h"
#include "gameops/sdk/outside_services.h"
#include "services/local_device_queries.h"
#include "support/stage.h"

namespace strandix {

using Lines = std::vector<std::string>;

// Keeps only a reference to the journal, so the list must outlive each writer. Writers given the
// same list produce one common order of events.
class JournalWriter {
public:
    explicit JournalWriter(Lines& journal) : m_Journal(journal) {}

protected:
    using Text = const std::string&;

    // One line: the name and the arguments, with spaces between.
    template <class... Args>
    void Note(std::string line, const Args&... args) {
        ((line += " " + Written(args)), ...);
        // The arguments were appended from left to right, so Note("show", "interstitial", "soft")
        // gives "show interstitial soft". An empty argument still adds its space, which an
        // expected line has to include.
        m_Journal.push_back(std::move(line));
    }

private:
    // The names are looked up by the enumerator's number, so they must stay in the order of
    // VideoAdType. As an exact match this overload is preferred to the general one below.
    static std::string Written(VideoAdType type) {
        constexpr const char* kNames[] = {"normal", "cold", "soft", "break", "rewarded"};
        return kNames[static_cast<int>(type)];
    }
    // Takes everything else in fmt's default form: a bool becomes true or false and 0.25 stays
    // 0.25.
    static std::string Written(const auto& value) { return fmt::format("{}", value); }

    Lines& m_Journal;
};

// An ad service that does nothing by itself: commands end up in the journal, and the test plays
// the service's part by calling the stored listener and callback.
class ScriptedAdSdk : public IAdMediationSdk, public JournalWriter {
public:
    using JournalWriter::JournalWriter;

    std::string ProviderName() const override { return "provider"; }
    // Leaves no line in the journal, so a test looks at the listener field instead.
    void SetListener(Ref<IAdMediationListener> to) override { listener = to; }
    void SetSdkKey(Text key) override { Note("key", key); }
    void SetUserId(Text id) override { Note("user", id); }
    void SetExtraParameter(Text key, Text value) override { Note("extra", key, value); }
    // Stores the callback without running it, which lets a test look at the time between the
    // request and the service's answer.
    void Initialize(Action onInitialized) override {
        Note("initialize");
        reportInitialized = std::move(onInitialized);
    }
    // Notes only how many options there are, not which.
    void SetDataProcessingOptions(const Lines& options) override { Note("options", options.size()); }
    // Joined with plus signs, so several ids remain one word: "a+b".
    void SetTestDevices(const Lines& ids) override { Note("devices", fmt::to_string(fmt::join(ids, "+"))); }
    void SetMuted(bool muted) override { Note("muted", muted); }
    void ShowMediationDebugger() override { Note("debugger"); }

    void LoadFullscreenAd(AdFormat format, Text id) override { Note("load", Name(format), id); }
    // One flag answers for both formats and every unit. The question is not noted, so repeated
    // polling does not fill the journal.
    bool IsFullscreenAdReady(AdFormat, Text) const override { return ready; }
    void ShowFullscreenAd(AdFormat format, Text id) override { Note("show", Name(format), id); }

    void CreateBannerAtBottomCentre(Text id) override { Note("create", id); }
    // The corner's coordinates follow the id, which sets this line apart from the one for a
    // centred banner.
    void CreateBannerAt(Text id, Vector2 corner) override { Note("create", id, corner.x, corner.y); }
    void SetBannerExtraParameter(Text id, Text key, Text value) override { Note("extra", id, key, value); }
    void SetBannerWidth(Text id, float width) override { Note("width", id, width); }
    // A banner's line has only the unit after "show", while a fullscreen ad's line names the
    // format first.
    void ShowBanner(Text id) override { Note("show", id); }
    void HideBanner(Text id) override { Note("hide", id); }
    void DestroyBanner(Text id) override { Note("destroy", id); }
    // Full width gives 90 and any other width an eighth of it, rounded down: 325 gives 40. The
    // result thus tells a test which width was asked for.
    float AdaptiveBannerHeight(float width) const override {
        return width == kFullWidth ? 90 : std::floor(width / 8);
    }

    Ref<IAdMediationListener> listener;
    // Empty until Initialize has been called, so a test may call it only after that.
    Action reportInitialized;
    bool ready = true;

private:
    // Anything that is not rewarded is called "interstitial", a banner too, so use it for
    // fullscreen formats only.
    static const char* Name(AdFormat format) {
        return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
    }
};

// Plays the app around the manager. It is a component on the stage, so delayed actions and
// routines belong to its object and run as the stage moves on.
class AdHostApp : public Component, public IMainAppService, public JournalWriter {
public:
    using JournalWriter::JournalWriter;

    // Goes through the tween system with no delay, so the test has to step the stage to see the
    // effects of the action.
    void RunOnMainThread(Action action) override { Tweens::DelayedCall(Object(), 0, std::move(action)); }
    RoutineHandle StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    void StopCoroutine(const RoutineHandle& handle) override { handle.Stop(); }
    bool IsAppPaused() const override { return paused; }
    bool ShouldMuteVideoAd() const override { return mute; }
    // Noted so that a test can check the order of input switching against the showing and closing
    // of ads.
    void SetAppInputActive(bool active) override { Note("input", active); }

    // From here on come fixed answers and empty bodies. Subscriptions are dropped, so pause, quit,
    // performance and date events never arrive through this app.
    bool IsFirebaseReady() const override { return false; }
    bool IsAdjustReady() const override { return false; }
    std::string FBAppId() const override { return {}; }
    void SubscribeAppPause(const Trackable&, AppPaused) override {}
    void UnSubscribeAppPause(const Trackable&) override {}
    void SubscribeAppQuit(const Trackable&, Action) override {}
    void UnSubscribeAppQuit(const Trackable&) override {}
    void SubscribeAppPerfChanged(const Trackable&, AppPerfChanged) override {}
    void UnSubscribeAppPerfChanged(const Trackable&) override {}
    void SubscribeAppDateChanged(const Trackable&, Action) override {}
    void UnSubscribeAppDateChanged(const Trackable&) override {}
    void ShouldApplyFetchedConfigs() override {}

    // Set directly by a test. Changing it sends no pause event; the manager sees it only when it
    // asks IsAppPaused.
    bool paused = false;
    bool mute = false;
};

// Writes each event under its method's name with the arguments in their declared order, so a
// swapped or missing argument changes the line.
class JournalAdListener : public IAdEventsListener, public Trackable, public JournalWriter {
public:
    using JournalWriter::JournalWriter;

    void OnBannerAdRefresh(Text a, Text b, Text c, float d) override {
        Note("OnBannerAdRefresh", a, b, c, d);
    }
    void OnBannerAdFailedToLoad(Text a, Text b) override { Note("OnBannerAdFailedToLoad", a, b); }
    void OnBannerAdClicked(Text a, Text b, Text c) override { Note("OnBannerAdClicked", a, b, c); }
    void OnBannerAdPaid(Text a, Text b, Text c, std::int64_t d, Text e, int f) override {
        Note("OnBannerAdPaid", a, b, c, d, e, f);
    }
    void OnInterstitialAdStartLoading(Text a) override { Note("OnInterstitialAdStartLoading", a); }
    void OnInterstitialAdLoaded(Text a, Text b) override { Note("OnInterstitialAdLoaded", a, b); }
    // The VideoAdType ends the line as a word from the name table, for example "soft", and not as
    // a number.
    void OnInterstitialAdShow(Text a, Text b, Text c, float d, VideoAdType e) override {
        Note("OnInterstitialAdShow", a, b, c, d, e);
    }
    void OnInterstitialFailedToDisplay(VideoAdType a, Text b) override {
        Note("OnInterstitialFailedToDisplay", a, b);
    }
    void OnInterstitialAdClosed(Text a, Text b, VideoAdType c) override {
        Note("OnInterstitialAdClosed", a, b, c);
    }
    void OnInterstitialAdFailedToLoad(Text a, Text b, VideoAdType c) override {
        Note("OnInterstitialAdFailedToLoad", a, b, c);
    }
    void OnInterstitialAdClicked(Text a, Text b, Text c, VideoAdType d) override {
        Note("OnInterstitialAdClicked", a, b, c, d);
    }
    void OnInterstitialAdPaid(Text a, Text b, Text c, std::int64_t d, Text e, int f) override {
        Note("OnInterstitialAdPaid", a, b, c, d, e, f);
    }
    void OnRewardedAdStartLoading(Text a) override { Note("OnRewardedAdStartLoading", a); }
    void OnRewardedAdLoaded(Text a, Text b) override { Note("OnRewardedAdLoaded", a, b); }
    void OnRewardedAdShow(Text a, Text b, Text c) override { Note("OnRewardedAdShow", a, b, c); }
    void OnRewardedAdClosed(Text a, Text b) override { Note("OnRewardedAdClosed", a, b); }
    void OnRewardedAdUserEarned(Text a, Text b, Text c, float d) override {
        Note("OnRewardedAdUserEarned", a, b, c, d);
    }
    void OnRewardedAdFailedToLoad(Text a, Text b) override { Note("OnRewardedAdFailedToLoad", a, b); }
    void OnRewardedAdFailedToShow(Text a, Text b, Text c) override {
        Note("OnRewardedAdFailedToShow", a, b, c);
    }
    void OnRewardedAdPaid(Text a, Text b, Text c, std::int64_t d, Text e, int f) override {
        Note("OnRewardedAdPaid", a, b, c, d, e, f);
    }
    void OnLogAdRevenue(double a, Text b, Text c, Text d) override { Note("OnLogAdRevenue", a, b, c, d); }
    void OnLogBIAdValueLevelPlay(Text a, Text b, Text c, double d, Text e, int f) override {
        Note("OnLogBIAdValueLevelPlay", a, b, c, d, e, f);
    }
    void OnLogBIAdValueMAX(Text a, Text b, Text c, Text d, double e, Text f, int g) override {
        Note("OnLogBIAdValueMAX", a, b, c, d, e, f, g);
    }
    void OnLogAdImpression(Text a, Text b, Text c, Text d, Text e, double f) override {
        Note("OnLogAdImpression", a, b, c, d, e, f);
    }
    void OnMaxSdkInterstitialPaid(Text a, VideoAdType b) override { Note("OnMaxSdkInterstitialPaid", a, b); }
    void OnMaxSdkRewardedAdPaid() override { Note("OnMaxSdkRewardedAdPaid"); }
    void OnMaxSdkBannerPaid() override { Note("OnMaxSdkBannerPaid"); }
};

// The units are "banner", "inter", "soft", "cold", "break" and "video".
class AdRig : public testing::Test {
protected:
    // Gives each unit its own id, so a journal line shows which one was used. A test can take this
    // set and blank or change single ids before creating the manager.
    static MAXAdSettings AllUnits() {
        return {.bannerAdId = "banner",
                .interstitialAdId = "inter",
                .softlaunchAdId = "soft",
                .coldstartAdId = "cold",
                .adBreakId = "break",
                .rewardedAdId = "video"};
    }

    void Create(MAXAdSettings settings = AllUnits()) { CreateOver(sdk, std::move(settings)); }
    // Takes the service as a parameter, so a test can put another one in place of sdk. A manager
    // from an earlier call is destroyed before the new one is built.
    void CreateOver(IAdMediationSdk& service, MAXAdSettings settings) {
        ads.emplace(service, app, std::move(settings));
        // Attached after construction, so events raised inside the constructor would not reach
        // this listener.
        ads->SetAdEventsListener(listener);
    }
    // Created and initialised, with an empty journal.
    void Start(MAXAdSettings settings = AllUnits()) {
        Create(std::move(settings));
        // Relies on Create having led to Initialize, which is what stores this callback.
        sdk.reportInitialized();
        // Comes last, so that lines from construction and initialisation don't mix with those of
        // the test.
        journal.clear();
    }

    // What was written since the last call.
    Lines Take() { return std::exchange(journal, {}); }

    static AdInfo Ad(const std::string& id) {
        // The start of the id decides the format: "video" is rewarded, "banner" a banner, and
        // everything else, such as "soft" or "cold", an interstitial. Longer ids like "video2"
        // work as well.
        AdFormat format = id.starts_with("video") ? AdFormat::Rewarded : AdFormat::Interstitial;
        if (id.starts_with("banner")) format = AdFormat::Banner;
        return {.format = format, .adUnitId = id, .networkName = "net", .revenue = 0.25};
    }

    // Writes for instance "closed true". Different names tell several callbacks apart; the name is
    // copied, as the call may come much later.
    AdClosedCallback Closed(const std::string& who = "closed") {
        return [this, who](bool shown) { journal.push_back(fmt::format("{} {}", who, shown)); };
    }
    // A label "coins" with an amount of 5 becomes "reward coins 5".
    AdRewardCallback Reward(const std::string& who = "reward") {
        return [this, who](const std::string& label, double amount) {
            journal.push_back(fmt::format("{} {} {}", who, label, amount));
        };
    }
    AdPollCallback Polled() {
        return [this](bool loaded, PollFullscreenAdErrorCode code) {
            // Looked up by number, so the order must match PollFullscreenAdErrorCode.
            constexpr const char* kNames[] = {"Success", "NotRequested", "Failed", "Timeout"};
            journal.push_back(fmt::format("polled {} {}", loaded, kNames[static_cast<int>(code)]));
        };
    }

    // Declared first because sdk, listener and app keep references to it; members are destroyed in
    // reverse order, so it outlives them.
    Lines journal;
    Stage stage;
    OutsideServicesInUse services{{.device = std::make_shared<LocalDeviceQueries>()}};
    ScriptedAdSdk sdk{journal};
    JournalAdListener listener{journal};
    AdHostApp& app = stage.Add<AdHostApp>(journal);
    // Empty until Create, so a test can prepare the service and the settings first. Being the last
    // member, it is destroyed before the service, app and listener it was given.
    std::optional<MAXAdManager> ads;
};

}  // namespace strandix
