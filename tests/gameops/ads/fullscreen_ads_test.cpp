/*
 * Checks interstitial and rewarded ads through their whole life: request, load, show, reward,
 * close, retry and revenue. A test asks the manager for something, plays the service's answer
 * through sdk.listener, and compares the journal, where service calls, events, input switching and
 * callbacks share one order. Loads need an initialized service, so tests either use Start or call
 * Create and report the initialization themselves. A unit must be loaded before it can be shown,
 * and one fullscreen show is pending at a time. Take empties the journal, so each expectation
 * covers one stage.
 */
#include "gameops/ads/ad_rig.h"
#include "gameops/ads/dummy_ad_manager.h"

namespace strandix {
namespace {

using testing::Contains;
using testing::IsEmpty;

class FullscreenAds : public AdRig {
protected:
    // The format that Ad gives for the id picks the request, so one helper serves both kinds. It
    // needs a started manager, and it drops whatever the journal held, so take earlier lines
    // first.
    void Load(const std::string& id) {
        if (Ad(id).format == AdFormat::Rewarded) {
            ads->RequestRewardedAd(id, true);
        } else {
            ads->RequestInterstitial(id, true);
        }
        sdk.listener->OnAdLoaded(Ad(id));
        journal.clear();
    }

    // Every show and wait of a manager that has nothing to show.
    void ShowAndAwaitEverything(IAdManager& manager) {
        // Going through the interface lets the real and the dummy manager share these checks. Each
        // show also runs with a null callback, which must be accepted and adds no line.
        for (auto show : {&IAdManager::ShowInterstitial, &IAdManager::ShowAdBreak,
                          &IAdManager::ShowAdSoftLaunch, &IAdManager::ShowAdColdStart}) {
            (manager.*show)("p", Closed(), true);
            (manager.*show)("p", nullptr, true);
        }
        manager.ShowInterstitialAd("inter", "p", Closed(), true);
        manager.ShowRewardedAd("p", Reward(), Closed(), true);
        manager.ShowRewardedAd("p", "video", Reward(), Closed(), true);
        // Four answers come from the loop and three from the calls after it. The exact match also
        // proves that a manager with nothing to show leaves the input alone.
        EXPECT_EQ(Take(), Lines(7, "closed false"));

        // A timeout of 0 sets no limit, so these waits can end at once only because of the unit's
        // state. The three lines with an answer are left in the journal for the caller, since the
        // reason differs by manager; the null callback adds none.
        app.StartCoroutine(manager.WaitForInterstitialAdLoadedAndCallback(Polled(), 0));
        app.StartCoroutine(manager.WaitForInterstitialAdLoadedAndCallback("inter", Polled(), 0));
        app.StartCoroutine(manager.WaitForRewardedAdLoadedAndCallback("video", Polled(), 0));
        app.StartCoroutine(manager.WaitForRewardedAdLoadedAndCallback("video", nullptr, 0));
    }
};

TEST_F(FullscreenAds, StartUpConfiguresTheServiceAndThenTellsTheApp) {
    // The user id is given but not enabled, so it must not reach the service.
    Create({.sdkKey = "K", .isSetUserJourney = false, .userJourneyId = "u1"});
    EXPECT_EQ(Take(), (Lines{"key K", "initialize"}));

    Create({.sdkKey = "K",
            .onSDKInitialized = [this] { journal.push_back("ready"); },
            .showMediationDebugger = true,
            .setUnifiedConsentFlow = true,
            .unifiedConsentFlowValue = "ours",
            .isSetUserJourney = true,
            .userJourneyId = "u1"});
    // Nothing opens yet: the debugger line appears after the service has reported, behind the
    // app's own callback.
    ads->ShowMediationDebugger();
    EXPECT_EQ(Take(), (Lines{"key K", "user u1", "extra eifc ours", "initialize"}));
    EXPECT_EQ(stage.log.Take(LogLevel::Error), Lines{">>>UserID: u1<<<"});

    sdk.reportInitialized();
    EXPECT_EQ(Take(), (Lines{"options 0", "ready", "debugger"}));

    // The service must stop reporting to a manager that has been cleaned up.
    ads->CleanUp();
    EXPECT_FALSE(sdk.listener);
}

TEST_F(FullscreenAds, ALoadWaitsForTheServiceAndIsIssuedOnce) {
    Create();
    ads->SetTestDevices({"a", "b"});
    ads->RequestInterstitial(true);
    ads->RequestInterstitial(true);
    ads->RequestInterstitial("inter", true);
    // Drops the start-up lines, so the wait below proves that no load is issued before the service
    // is ready.
    journal.clear();
    stage.Wait(1);
    EXPECT_THAT(Take(), IsEmpty());

    // Three requests were made, yet one load comes out. The test devices are handed over before
    // it, because they have to be in place when the ad is fetched.
    sdk.reportInitialized();
    stage.Step();
    EXPECT_EQ(Take(), (Lines{"options 0", "OnInterstitialAdStartLoading inter", "devices a+b", "muted false",
                             "load interstitial inter"}));

    sdk.listener->OnAdLoaded(Ad("inter"));
    ads->RequestInterstitial(true);
    ads->RequestInterstitial("inter", true);
    EXPECT_EQ(Take(), Lines{"OnInterstitialAdLoaded inter net"});
    EXPECT_TRUE(ads->IsInterstitialAdLoaded());
    // Requests with and without an id word their messages slightly differently, which is why
    // similar lines appear in pairs. "Requesting" comes third because the load itself waited for
    // the service.
    EXPECT_EQ(stage.log.Take(LogLevel::Info),
              (Lines{"[MAXAdManager] Waiting for last interstitial response!",
                     "[MAXAdManager] Waiting for last interstitial ad response!",
                     "[MAXAdManager] Requesting interstitial ad...",
                     "[MAXAdManager] Use last interstitial response!",
                     "[MAXAdManager] Use last interstitial ad response!"}));
}

TEST_F(FullscreenAds, RetriesBackOffToAMinuteAndStartAfreshAfterASuccess) {
    Start();
    // Reports a failed load and returns the seconds until something new is journaled, or -1 after
    // 100 quiet seconds. The limit has to exceed the longest delay of 64. Take removes the failure
    // event first, otherwise the wait would end immediately.
    const auto secondsToRetry = [&] {
        sdk.listener->OnAdLoadFailed(Ad("video"), {"no fill"});
        EXPECT_THAT(Take(), Contains("OnRewardedAdFailedToLoad video no fill"));
        return stage.WaitUntil([&] { return !journal.empty(); }, 100).value_or(-1);
    };

    ads->RequestRewardedAd(true);
    // The delay doubles with each failure in a row and stays at 64.
    for (const float delay : {2, 4, 8, 16, 32, 64, 64}) {
        EXPECT_NEAR(secondsToRetry(), delay, 0.02f);
        EXPECT_THAT(journal, Contains("load rewarded video"));
    }
    // The success resets the count, so the next failure waits 2 seconds again instead of 64.
    sdk.listener->OnAdLoaded(Ad("video"));
    EXPECT_NEAR(secondsToRetry(), 2, 0.02f);

    // A request that starts nothing still changes its mind about retrying.
    ads->RequestRewardedAd(false);
    // The retry choice of the latest request counts, even though a load was already under way, so
    // the failure is followed by silence.
    EXPECT_EQ(secondsToRetry(), -1);
}

TEST_F(FullscreenAds, AWatchedRewardedAdRewardsThenClosesThenLoadsTheNext) {
    Start();
    Load("video2");
    ads->ShowRewardedAd("win", "video2", Reward(), Closed(), true);
    EXPECT_EQ(Take(), (Lines{"input false", "muted false", "show rewarded video2"}));
    EXPECT_TRUE(ads->IsPlayingFullscreenlAds());
    // An ad is used up as soon as its show starts, not when it closes.
    EXPECT_FALSE(ads->IsRewardedAdLoaded("video2"));

    sdk.listener->OnAdDisplayed(Ad("video2"));
    sdk.listener->OnAdClicked(Ad("video2"));
    sdk.listener->OnAdRewardReceived(Ad("video2"), {"time", 30});
    sdk.listener->OnAdHidden(Ad("video2"));
    // The order matters to the game: the reward arrives before the close, the input is back before
    // the closed callback runs, and the next load starts last. The click adds no line for a
    // rewarded ad.
    EXPECT_EQ(Take(), (Lines{"OnRewardedAdShow win video2 net", "OnRewardedAdUserEarned win video2 net 0.25",
                             "reward time 30", "OnRewardedAdClosed win video2", "input true", "closed true",
                             "OnRewardedAdStartLoading video2", "muted false", "load rewarded video2"}));
    EXPECT_FALSE(ads->IsPlayingFullscreenlAds());

    // The repeated report is still relayed with the old placement, but it must not run the
    // callback, touch the input or start another load.
    sdk.listener->OnAdHidden(Ad("video2"));
    EXPECT_EQ(Take(), Lines{"OnRewardedAdClosed win video2"}) << "a show ends only once";
}

TEST_F(FullscreenAds, AFailedDisplayEndsTheShowAndGivesTheInputBack) {
    Start();
    Load("video");
    Load("break");

    // An empty placement is reported as null.
    ads->ShowRewardedAd("", Reward(), Closed(), true);
    journal.clear();
    sdk.listener->OnAdDisplayFailed(Ad("video"), {"broken"});
    EXPECT_EQ(Take(), (Lines{"OnRewardedAdFailedToShow null video net", "input true", "closed false",
                             "OnRewardedAdStartLoading video", "muted false", "load rewarded video"}));

    // The last argument asks for a reload after the show. It is false here, so no load follows,
    // unlike the rewarded case above.
    ads->ShowAdBreak("pause", Closed(), false);
    journal.clear();
    sdk.listener->OnAdDisplayFailed(Ad("break"), {"broken"});
    EXPECT_EQ(Take(), (Lines{"OnInterstitialFailedToDisplay break broken", "input true", "closed false"}));
    EXPECT_FALSE(ads->IsPlayingFullscreenlAds());
}

TEST_F(FullscreenAds, AUnitThatIsNotReadyIsNotShown) {
    Start();
    ads->ShowInterstitial("p", Closed(), true);
    // The input is switched off before readiness is checked, so a refusal has to switch it back on
    // before it answers.
    Lines refused{"input false", "input true", "closed false"};
    EXPECT_EQ(Take(), refused);

    // Loaded, but the service has let it expire.
    Load("inter");
    // The manager still counts the unit as loaded, so this passes only if it also asks the service
    // right before showing.
    sdk.ready = false;
    ads->ShowInterstitial("p", Closed(), true);
    EXPECT_EQ(Take(), refused);
    EXPECT_EQ(stage.log.Take(LogLevel::Warning), Lines(2, "[MAXAdManager] VideoAd is not loaded yet!"));

    ads->ShowRewardedAd("p", "inter", Reward(), Closed(), true);
    // This refusal comes earlier than the ones above, before the input is touched.
    EXPECT_EQ(Take(), Lines{"closed false"}) << "an interstitial has no reward to give";
}

TEST_F(FullscreenAds, ARefusedShowLeavesThePendingOneAlone) {
    Start();
    Load("video");
    Load("inter");
    ads->ShowRewardedAd("first", Reward(), Closed(), true);
    journal.clear();

    // Reports on units that are not showing are passed on, but end nothing.
    for (const char* id : {"inter", "stray"}) {
        sdk.listener->OnAdDisplayFailed(Ad(id), {"x"});
        sdk.listener->OnAdHidden(Ad(id));
    }
    // The known unit is relayed without a placement, as it was not shown. The stray one leaves no
    // line for either report.
    EXPECT_EQ(Take(),
              (Lines{"OnInterstitialFailedToDisplay normal x", "OnInterstitialAdClosed null inter normal"}));
    EXPECT_TRUE(ads->IsPlayingFullscreenlAds());

    // Each refused show answers its own callback with false straight away. It must not replace the
    // pending callbacks or the placement "first", and it leaves the input off.
    ads->ShowRewardedAd("second", Reward("thief"), Closed("second"), false);
    ads->ShowRewardedAd("second", "video", Reward("thief"), Closed("second"), false);
    ads->ShowInterstitial("third", Closed("third"), false);
    EXPECT_EQ(Take(), (Lines{"second false", "second false", "third false"}));

    // The reward goes to the first show's callback; a line from "thief" would mean that a refused
    // show had taken its place.
    sdk.listener->OnAdRewardReceived(Ad("video"), {"time", 1});
    sdk.listener->OnAdHidden(Ad("video"));
    EXPECT_EQ(Take(), (Lines{"OnRewardedAdUserEarned first video net 0.25", "reward time 1",
                             "OnRewardedAdClosed first video", "input true", "closed true",
                             "OnRewardedAdStartLoading video", "muted false", "load rewarded video"}));
    // The failure and close reported for this unit earlier did not cost it its loaded ad.
    EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(FullscreenAds, ARequestLoadsTheKindItIsForWhateverUnitItFinds) {
    Start();
    // Each row pairs a request with a unit of the other format. The request, not the unit, has to
    // decide which load call, event and log text are used.
    const struct {
        void (IAdManager::*request)(const std::string&, bool);
        std::string id, kind, startLoading;
    } cases[] = {
        {&IAdManager::RequestInterstitial, "video", "interstitial", "OnInterstitialAdStartLoading"},
        {&IAdManager::RequestRewardedAd, "inter", "rewarded", "OnRewardedAdStartLoading"},
    };
    for (const auto& [request, id, kind, startLoading] : cases) {
        (*ads.*request)(id, false);
        (*ads.*request)(id, false);
        // Two requests, one load: the second finds the first still under way.
        EXPECT_EQ(Take(),
                  (Lines{startLoading + " " + id, "muted false", fmt::format("load {} {}", kind, id)}));
        sdk.listener->OnAdLoaded(Ad(id));
        journal.clear();
        (*ads.*request)(id, false);
        EXPECT_EQ(stage.log.Take(LogLevel::Info),
                  (Lines{fmt::format("[MAXAdManager] Requesting {} ad...", kind),
                         fmt::format("[MAXAdManager] Waiting for last {} ad response!", kind),
                         fmt::format("[MAXAdManager] Use last {} ad response!", kind)}));
    }
}

TEST_F(FullscreenAds, InterstitialEventsCarryTheKindOfTheirUnitAndTheLastPlainPlacement) {
    Start();
    // Nothing is loaded, so this show is refused, but its placement is remembered. The events
    // below carry "menu" and not "own", which the other kinds of show pass in.
    ads->ShowInterstitial("menu", nullptr, false);
    const struct {
        std::string id;
        void (IAdManager::*request)(bool);
        bool (IAdManager::*isReady)() const;
        void (IAdManager::*show)(const std::string&, AdClosedCallback, bool);
    } kinds[] = {
        {"cold", &IAdManager::RequestColdStartAd, &IAdManager::IsColdStartAdReady,
         &IAdManager::ShowAdColdStart},
        {"soft", &IAdManager::RequestSoftLaunchAd, &IAdManager::IsSoftLaunchAdReady,
         &IAdManager::ShowAdSoftLaunch},
        {"break", &IAdManager::RequestAdBreak, &IAdManager::IsAdBreakReady, &IAdManager::ShowAdBreak},
    };
    for (const auto& [id, request, isReady, show] : kinds) {
        (*ads.*request)(false);
        EXPECT_THAT(Take(), Contains("load interstitial " + id));
        sdk.listener->OnAdLoaded(Ad(id));
        EXPECT_TRUE((*ads.*isReady)());
        (*ads.*show)("own", Closed(), false);
        EXPECT_THAT(Take(), Contains("show interstitial " + id));

        sdk.listener->OnAdDisplayed(Ad(id));
        sdk.listener->OnAdClicked(Ad(id));
        sdk.listener->OnAdHidden(Ad(id));
        // The unit ids equal the names of their kinds, so {0} stands for both. No load follows the
        // close because the shows were started without a reload.
        EXPECT_EQ(Take(), (Lines{fmt::format("OnInterstitialAdShow menu {0} net 0.25 {0}", id),
                                 fmt::format("OnInterstitialAdClicked menu {0} net {0}", id),
                                 fmt::format("OnInterstitialAdClosed menu {0} {0}", id), "input true",
                                 "closed true"}));
    }
}

TEST_F(FullscreenAds, ReportsOnUnknownUnitsAreRelayedButListNothing) {
    Start();
    sdk.listener->OnAdLoaded(Ad("stray"));
    sdk.listener->OnAdLoadFailed(Ad("stray"), {"x"});
    for (const char* id : {"stray", "video9"}) {
        sdk.listener->OnAdDisplayFailed(Ad(id), {"x"});
        sdk.listener->OnAdHidden(Ad(id));
    }
    sdk.listener->OnAdRewardReceived(Ad("video9"), {});
    // Interstitial loads and failures are relayed under the default kind normal, while the display
    // failure and the close of "stray" are dropped. For "video9" the display failure and the
    // reward are relayed but the close is not, and no reward callback runs, because nobody was
    // waiting for one.
    EXPECT_EQ(
        Take(),
        (Lines{"OnInterstitialAdLoaded stray net", "OnInterstitialAdFailedToLoad stray x normal",
               "OnRewardedAdFailedToShow null video9 net", "OnRewardedAdUserEarned null video9 net 0.25"}));
    // The failed load was relayed without adding the unit to the manager's list.
    EXPECT_FALSE(ads->CheckInterstitialAdFailedToLoad("stray"));
}

TEST_F(FullscreenAds, AWaitEndsWithTheLoadOrItsTimeout) {
    Start();
    app.StartCoroutine(ads->WaitForRewardedAdLoadedAndCallback("video", Polled(), 5));
    // Without a limit this wait is still open after 25 seconds, when the other has long timed out.
    app.StartCoroutine(ads->WaitForInterstitialAdLoadedAndCallback(Polled(), 0));
    EXPECT_NEAR(stage.WaitUntil([&] { return !journal.empty(); }).value(), 5, 0.01f);
    stage.Wait(20);
    EXPECT_EQ(Take(), Lines{"polled false Timeout"});

    sdk.listener->OnAdLoadFailed(Ad("inter"), {"x"});
    journal.clear();
    // A waiting coroutine notices the changed state on the next frame, not inside the report.
    stage.Step();
    EXPECT_EQ(Take(), Lines{"polled false Failed"});
    EXPECT_TRUE(ads->IsInterstitialAdFailedToLoad());

    Load("inter");
    // The ad is already loaded, so the callback runs during the start of the coroutine and no step
    // is needed.
    app.StartCoroutine(ads->WaitForInterstitialAdLoadedAndCallback("inter", Polled(), 5));
    EXPECT_EQ(Take(), Lines{"polled true Success"});
}

TEST_F(FullscreenAds, RevenueIsForwardedUnderTheNamesOfTheAnalytics) {
    Start();
    // The code follows the precision text: exact gives 3, publisher_defined 2, estimated 1 and
    // anything else 0. Case counts, so "Exact" gives 0.
    const struct {
        AdFormat format;
        std::string precision, first, name;
        int code;
    } cases[] = {
        {AdFormat::Banner, "exact", "OnMaxSdkBannerPaid", "banner", 3},
        {AdFormat::Interstitial, "estimated", "OnMaxSdkInterstitialPaid net cold", "interstitial", 1},
        {AdFormat::Rewarded, "publisher_defined", "OnMaxSdkRewardedAdPaid", "rewarded_video", 2},
        {AdFormat::MediumRectangle, "Exact", "", "Mrec", 0},
        {AdFormat::AppOpen, "", "", "AppOpen", 0},
    };
    for (const auto& [format, precision, first, name, code] : cases) {
        // Twelve decimals would not survive a trip through float, so the value has to stay a
        // double all the way.
        sdk.listener->OnAdRevenuePaid({format, "cold", "net", "place", "FORMAT", 0.123456789012, precision});
        Lines expected{first, "OnLogAdRevenue 0.123456789012 net cold place",
                       fmt::format("OnLogBIAdValueMAX {} place cold net 0.123456789012 USD {}", name, code),
                       "OnLogAdImpression provider net cold FORMAT USD 0.123456789012"};
        // Formats without an event of their own leave first empty, and that entry has to go before
        // the comparison.
        std::erase(expected, "");
        EXPECT_EQ(Take(), expected);
    }
}

TEST_F(FullscreenAds, AnAdLoadedWithSoundIsReloadedMutedOnce) {
    Start();
    Load("inter");
    // The ad was loaded while sound was on, so it has to be fetched again with the muted setting.
    app.mute = true;
    ads->AskToReloadMutedInterstitialAd();
    EXPECT_EQ(Take(), (Lines{"OnInterstitialAdStartLoading inter", "muted true", "load interstitial inter"}));
    EXPECT_TRUE(stage.log.Contains("[MAXAdManager] Ask to reload muted interstitial ad: inter"));

    // The reload is already under way and answers this request. The ad is muted now, so the next
    // call for the same unit must start nothing; a second reload would show up in the journal
    // before the show.
    Load("inter");
    ads->AskToReloadMutedInterstitialAd("inter");
    ads->ShowInterstitialAd("inter", "p", Closed(), false);
    EXPECT_EQ(Take(), (Lines{"input false", "muted true", "show interstitial inter"}));
}

TEST_F(FullscreenAds, ANewInterstitialIdTakesOverTheUnitUnlessItIsTaken) {
    Start();
    Load("inter");
    // An empty id, an id that belongs to another unit and the current id are all ignored.
    for (const char* id : {"", "video", "inter"}) ads->RefreshInterstitialConfigs(id);
    EXPECT_EQ(ads->InterstitialAdId(), "inter");

    ads->RefreshInterstitialConfigs("next");
    EXPECT_EQ(ads->InterstitialAdId(), "next");
    // The loaded ad moves to the new id with its unit, without a call to the service.
    EXPECT_TRUE(ads->CheckInterstitialAdLoaded("next"));
    EXPECT_FALSE(ads->CheckInterstitialAdLoaded("inter"));
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(FullscreenAds, UnitsThatWereNotConfiguredAnswerNo) {
    Start({});
    ads->RequestInterstitial(true);
    ads->RequestRewardedAd(true);
    ads->RequestColdStartAd(true);
    ads->RequestSoftLaunchAd(true);
    ads->RequestAdBreak(true);
    ads->AskToReloadMutedInterstitialAd();
    // There is no interstitial unit that could take over the id, so none appears.
    ads->RefreshInterstitialConfigs("inter");
    EXPECT_EQ(ads->InterstitialAdId() + ads->ColdsStartAdId(), "");
    EXPECT_FALSE(ads->IsInterstitialAdLoaded() || ads->IsInterstitialAdFailedToLoad() ||
                 ads->IsRewardedAdLoaded());
    EXPECT_FALSE(ads->IsInterstitialReady() || ads->IsSoftLaunchAdReady() || ads->IsColdStartAdReady() ||
                 ads->IsAdBreakReady());

    // The helper expects exactly its own seven lines first, so the requests above must have left
    // the journal empty.
    ShowAndAwaitEverything(*ads);
    EXPECT_EQ(Take(), Lines(3, "polled false NotRequested"));
}

TEST_F(FullscreenAds, TheDummyManagerFailsEveryShowAndWaitAtOnce) {
    DummyAdManager dummy(true, false, "banner", "inter", false);
    ShowAndAwaitEverything(dummy);
    // The dummy answers Failed where the real manager says NotRequested.
    EXPECT_EQ(Take(), Lines(3, "polled false Failed"));
}

}  // namespace
}  // namespace strandix
