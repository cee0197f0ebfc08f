/*
 * Runs BrovikApp's remote configuration from launch to ad settings. The first fixture scripts the
 * service's answers one at a time and measures, in stage time, how long the app waits before it
 * fetches again. The second puts LocalRemoteConfig over a temporary folder in place of the fake
 * and restarts the app, to see at which start a served value reaches the ad manager. Settings
 * changed with Configure count from the next Initialize, which writes them out, so they must be
 * changed before the launch.
 */
#include "gameops/ops_rig.h"
#include "gameops/remote/dummy_remote_configs_manager.h"
#include "gameops/remote/remote_ad_settings.h"
#include "services/local_remote_config.h"

namespace strandix {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class RemoteFetching : public OpsRig {
protected:
    // The two waits differ from each other and from the 1800 s used after throttling, so a
    // measured wait tells which rule set it.
    RemoteFetching() {
        Configure("duration_cache_expired", "100");
        Configure("duration_retry_next_fetch", "20");
    }

    // Leaves the first fetch under way, so that a test can go straight on to EndFetch.
    void LaunchAndRegisterDefaults() {
        Launch();
        remote->answerDefaults();
        stage.Step(2);
    }

    // Answering true says only that the call came back; how the fetch went is read from lastFetch.
    // That is why a Failure also goes through here, and why lastFetch is filled in before the
    // answer.
    void EndFetch(FetchStatus status, FetchFailureReason reason = FetchFailureReason::Invalid) {
        remote->lastFetch = {status, reason, kTestStartTime};
        remote->answerFetch(true);
    }

    // To the second, or -1 when none comes.
    int SecondsToNextFetch() {
        // The count is taken before the wait, so a fetch already made is not mistaken for the next
        // one. The limit of 1810 s leaves room for the longest wait tested, 1800 s, and rounding
        // drops the fraction of a second that frames add.
        const int before = remote->fetches;
        const auto waited = stage.WaitUntil([&] { return remote->fetches > before; }, 1810);
        return static_cast<int>(std::round(waited.value_or(-1)));
    }
};

TEST_F(RemoteFetching, RegistersTheDefaultsThenFetchesAtOnceAndWheneverTheCacheExpires) {
    Launch();
    EXPECT_THAT(remote->defaults,
                ElementsAre("MAX_show_mediation_debugger=False", "banner_ad_id=house_banner",
                            "interstitial_ad_id=house_interstitial", "padding_banner_x_value=0",
                            "padding_banner_y_value=0", "use_adaptive_banner=True", "test_devices="));
    // A key can be given a default once; a second default for it throws instead of replacing the
    // first.
    EXPECT_THROW(app->AddDefaultRemoteConfig("test_devices", "again"), ConfigError);
    // The app launched but the service has not confirmed the defaults, and until it does no fetch
    // may go out.
    EXPECT_EQ(remote->fetches, 0);
    remote->answerDefaults();
    EXPECT_EQ(SecondsToNextFetch(), 0);
    EXPECT_EQ(remote->cacheExpiry, 100s);

    EndFetch(FetchStatus::Success);
    // A fetch that succeeded is not enough: the flag and the stored preference wait for the
    // activation.
    EXPECT_FALSE(app->RemoteConfigsManager()->IsFirstFetchSuccessful());
    remote->answerActivate(true);
    EXPECT_TRUE(app->RemoteConfigsManager()->IsFirstFetchSuccessful());
    EXPECT_EQ(Preferences::GetInt("REMOTE_CONFIGS_EXISTED"), 1);

    // A new session asks for the loop again, and must not get a second one.
    LeaveFor(1min);
    // The request is logged twice, but the wait for the cache just once, so the second request
    // started no loop of its own. LeaveFor moves the wall clock alone, which is why the full 100 s
    // are still to come in stage time.
    EXPECT_EQ(stage.log.Count("[BrovikApp] Start fetching Remote Configs!"), 2);
    EXPECT_EQ(SecondsToNextFetch(), 100);
    EXPECT_EQ(stage.log.Count("[RemoteConfigs] Waiting for cache expired: 100s"), 1);
}

// Goes through the failures in one session, each EndFetch answering the fetch that the wait before
// it ended with.
TEST_F(RemoteFetching, EachKindOfFailureIsRetriedAfterItsOwnWait) {
    LaunchAndRegisterDefaults();
    EndFetch(FetchStatus::Failure, FetchFailureReason::Error);
    EXPECT_EQ(SecondsToNextFetch(), 20);
    remote->answerFetch(false);
    EXPECT_EQ(SecondsToNextFetch(), 20);

    // The fetch succeeds but its values are not activated. That counts as a failure, with the
    // short retry and without the marks of a first success.
    EndFetch(FetchStatus::Success);
    remote->answerActivate(false);
    EXPECT_EQ(SecondsToNextFetch(), 20);
    EXPECT_FALSE(app->RemoteConfigsManager()->IsFirstFetchSuccessful());
    EXPECT_FALSE(Preferences::HasKey("REMOTE_CONFIGS_EXISTED"));

    EndFetch(FetchStatus::Failure, FetchFailureReason::Throttled);
    EXPECT_EQ(SecondsToNextFetch(), 1800);
    // A fetch reported as pending schedules no retry, so the whole 1810 s pass and the helper
    // gives -1.
    EndFetch(FetchStatus::Pending);
    EXPECT_EQ(SecondsToNextFetch(), -1);
    EXPECT_THAT(stage.log.Take(LogLevel::Info),
                IsSupersetOf({"[RemoteConfigs] FetchRemoteConfigs failed with reason: Throttled",
                              "[RemoteConfigs] Waiting for next fetch time: 1800s",
                              "[RemoteConfigs] Fetch status: Pending (Invalid)"}));
}

// The listener must subscribe before the defaults are answered, since that answer is what raises
// the question. The second of waiting gives an unwanted fetch time to show up.
TEST_F(RemoteFetching, WithoutTheAutomaticFirstFetchTheGameIsAskedInstead) {
    Configure("auto_run_first_fetch", "false");
    Launch();
    app->ShouldRunFirstFetchRemoteConfigs.Subscribe(listener, [&] { heard.push_back("asked"); });
    remote->answerDefaults();
    stage.Wait(1);
    EXPECT_THAT(heard, ElementsAre("asked"));
    EXPECT_EQ(remote->fetches, 0);
}

// Over the local service, which keeps what it activates.
class RemoteValues : public OpsRig {
protected:
    // The service is exchanged between Quit and Launch because Initialize passes services to the
    // new app. The second of waiting lets the fetch finish, so its values are ready for the start
    // after this one.
    void StartAgain() {
        Quit();
        services.remoteConfig = std::make_shared<LocalRemoteConfig>(server.Path() / "values.json");
        Launch();
        stage.Wait(1);
    }

    std::string AdSettings() {
        const IAdManager& ads = *app->AdManager();
        return fmt::format("{} {} {} {} {}", ads.BannerAdId(), ads.InterstitialAdId(), ads.PaddingBannerX(),
                           ads.PaddingBannerY(), ads.IsUsingAdaptiveBanner());
    }

    // Lives as long as the test, so values.json stays in place from one start to the next.
    TempFolder server;
};

TEST_F(RemoteValues, TakeEffectAtTheNextStart) {
    // The paddings come as a number and as a string on purpose; both must read as numbers, 10 and
    // 20. At this start the values are fetched, yet the ad settings still hold the defaults.
    server.Write("values.json", R"({"MAX_android_banner_ad_id": "b", "MAX_android_interstitial_ad_id": "i",
        "padding_banner_x_value": 10, "padding_banner_y_value": "20", "use_adaptive_banner": false,
        "test_devices": "x;y", "MAX_show_mediation_debugger": true})");
    StartAgain();
    EXPECT_EQ(app->RemoteConfigsManager()->GetValue("padding_banner_x_value")->LongValue(), 10);
    EXPECT_EQ(AdSettings(), "house_banner house_interstitial 0 0 true");
    EXPECT_THAT(adCalls, Not(Contains("debugger")));
    EXPECT_FALSE(stage.log.Contains("Apply last fetched"));

    // These values show at the third start. The empty banner id gives way to house_banner,
    // "banner_ad_id" is not the key that is read, and what is left out returns to its default, so
    // the y padding goes from 20 to 0.
    server.Write(
        "values.json",
        R"({"MAX_android_banner_ad_id": "", "banner_ad_id": "unread", "padding_banner_x_value": 5})");
    StartAgain();
    EXPECT_TRUE(stage.log.Contains("[RemoteConfigs] Apply last fetched remote configs!"));
    EXPECT_EQ(AdSettings(), "b i 10 20 false");
    app->AdManager()->RequestInterstitial(false);
    EXPECT_THAT(adCalls, IsSupersetOf({"debugger", "devices x+y"}));

    // The file can't be parsed, but this start applies what the one before it fetched, hence the x
    // padding of 5.
    server.Write("values.json", "{");
    StartAgain();
    EXPECT_EQ(AdSettings(), "house_banner house_interstitial 5 0 true");

    // With the padding switched off, x reads 0 where the start before gave 5.
    Configure("enable_padding_banner", "false");
    StartAgain();
    EXPECT_EQ(AdSettings(), "house_banner house_interstitial 0 0 true");
}

TEST_F(RemoteValues, TheFallbackServesOnlyDefaultsAndAKeyWithoutOneReadsAsEmpty) {
    Initialize();
    app->OnRemoteConfigsUpdated.Subscribe(listener, [&] { heard.push_back("applied"); });
    DummyRemoteConfigsManager fallback(*app);
    // The defaults are a string, a fraction and an integer, to show that Read converts each: "7"
    // gives 7, 2.6 rounds to 3 and 1 counts as true. The banner id has no default here and comes
    // from the app's configuration.
    fallback.Initialize(
        {{"padding_banner_x_value", "7"}, {"padding_banner_y_value", 2.6}, {"use_adaptive_banner", 1}});
    EXPECT_EQ(heard.size(), 2U);
    // Initialize can be called again with new keys, as below with "big", but a key it already
    // holds throws.
    EXPECT_THROW(fallback.Initialize({{"use_adaptive_banner", false}}), ConfigError);
    EXPECT_EQ(fallback.GetValue("test_devices"), nullptr);

    // A number too large to read as a long is refused, as its digits would be.
    fallback.Initialize({{"big", UINT64_MAX}});
    EXPECT_EQ(fallback.GetValue("big")->StringValue(), "18446744073709551615");
    EXPECT_THROW(fallback.GetValue("big")->LongValue(), ConfigError);

    const auto settings = RemoteAdSettings::Read(fallback, app->AppConfigs());
    EXPECT_EQ(settings.bannerAdId, "house_banner");
    EXPECT_EQ(settings.paddingX, 7);
    EXPECT_EQ(settings.paddingY, 3);
    EXPECT_TRUE(settings.useAdaptiveBanner);
    EXPECT_FALSE(settings.showMediationDebugger);
}

}  // namespace
}  // namespace strandix
