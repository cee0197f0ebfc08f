/*
 * Drives the banner side of the ad manager against a scripted ad service and checks the exact
 * sequence of calls and events that results. Tests push requests and settings in through ads and
 * service reports through sdk.listener; the resulting calls and events share one journal, which
 * Take returns and empties. An expectation therefore covers what happened since the last Take or
 * clear, so moving one changes what the next one sees. Delays run on the time that stage steps or
 * waits through.
 */
#include "gameops/ads/ad_rig.h"
#include "gameops/ads/dummy_ad_manager.h"

namespace strandix {
namespace {

using testing::IsEmpty;

class Banner : public AdRig {
protected:
    // Clearing the journal last hides the start-up calls and the creation of the view. The ad is
    // still unloaded at this point, so no redraw is due until FinishLoading reports it.
    void StartWithBanner() {
        Start();
        ads->RequestBanner();
        CountUpdatesOf(*ads);
        journal.clear();
    }
    void CountUpdatesOf(IAdManager& manager) {
        manager.OnBannerDidUpdateConfigs().Subscribe(listener, [this] { journal.push_back("updated"); });
    }
    // The event carries null because no placement has been set yet, so this has to run before
    // SetBannerPlacementId. Take leaves the journal empty for the test that follows.
    void FinishLoading() {
        sdk.listener->OnAdLoaded(Ad("banner"));
        EXPECT_THAT(Take(), testing::Contains("OnBannerAdRefresh null banner net 0.25"));
    }
};

TEST_F(Banner, IsSizedAndPlacedByItsSettingsAndTheSafeArea) {
    // 360 points across at density 2. The safe area's bottom is 676 points down; the standard height is 50.
    const ScreenMetrics phone{{720, 1400}, {.top = 48, .bottom = 47}};
    // A left inset as wide as the screen leaves a safe area without width. The banner is then
    // placed in the full height instead: 1400 / 2 - 20 - 50 = 630 points.
    const ScreenMetrics noSafeArea{{720, 1400}, {.left = 720, .bottom = 47}};
    const std::string adaptive = "extra banner adaptive_banner true";
    // Views are created in points from the top, while the position is reported in pixels from the
    // bottom. With padding {10, 20} the view starts at 676 - 20 - 50 = 606 and is 360 - 2 * 10 =
    // 340 wide, and its top edge lies 47 + (20 + 50) * 2 = 187 pixels up.
    const struct {
        ScreenMetrics screen;
        bool paddingEnabled, isAdaptive;
        Vector2Int padding;
        // Limit for the banner's top edge in pixels from the bottom, where 0 sets no limit. A top
        // at 137 fits under 137.9, while 117 forces a smaller banner.
        float safeTop;
        Lines calls;
        Vector2 position;
    } cases[] = {
        {phone, true, false, {0, 0}, 0, {"create banner", "show banner"}, {0, 147}},
        {phone, false, true, {10, 20}, 0, {"create banner", adaptive, "show banner"}, {0, 227}},
        {phone,
         true,
         false,
         {10, 20},
         100,
         {"create banner 10 606", "show banner", "width banner 340"},
         {20, 187}},
        {noSafeArea,
         true,
         false,
         {10, 20},
         0,
         {"create banner 10 630", "show banner", "width banner 340"},
         {20, 187}},
        {phone,
         true,
         true,
         {20, 5},
         137.9f,
         {"create banner 20 631", adaptive, "show banner", "width banner 320"},
         {40, 137}},
        // Too high by 20 pixels: 30 points are left. Only the later width reaches the service.
        {phone,
         true,
         true,
         {20, 5},
         117,
         {"create banner 20 631", adaptive, "destroy banner", "create banner 60 641", adaptive, "show banner",
          "width banner 240", "width banner 240"},
         {40, 117}},
        // Padding that is switched off leaves all 80 points free, yet still lifts the smaller banner.
        {phone,
         false,
         true,
         {20, 5},
         207,
         {"create banner", adaptive, "destroy banner", "create banner 100 631", adaptive, "show banner",
          "width banner 160"},
         {40, 137}},
    };
    for (const auto& [screen, paddingEnabled, isAdaptive, padding, safeTop, calls, position] : cases) {
        SCOPED_TRACE(calls.front());
        stage.Host().GetEngine().SetScreen(screen);
        Start({.enablePaddingBanner = paddingEnabled, .bannerAdId = "banner"});
        ads->RefreshBannerConfigs("", padding.x, padding.y, isAdaptive);
        ads->SetSafeTopAdaptiveBanner(safeTop);
        ads->RequestBanner();
        stage.Step(2);
        EXPECT_EQ(Take(), calls);
        EXPECT_EQ(ads->BannerPositionInPixels(), position);
    }
}

TEST_F(Banner, IsCreatedOnceAndKeepsAHideAskedForBeforehand) {
    Create();
    journal.clear();
    ads->SetTestDevices({"a"});
    // The hide comes before any view exists, so it has to be remembered and applied right after
    // the view is created and shown.
    ads->DeactiveBannerAd();
    ads->RequestBanner();
    ads->RequestBanner();
    sdk.reportInitialized();
    stage.Step();
    EXPECT_EQ(Take(), (Lines{"options 0", "devices a", "create banner", "show banner", "hide banner"}));
    EXPECT_FALSE(ads->IsBannerAdActive());

    FinishLoading();
    // Active means loaded here, not visible: the banner is still hidden.
    EXPECT_TRUE(ads->IsBannerAdActive());
    // Outlasts the half-second redraw. Had it run for the hidden banner, its calls would precede
    // the show below.
    stage.Wait(1);
    ads->ActiveBannerAd();
    ads->SetBannerPlacementId("foot");
    sdk.listener->OnAdClicked(Ad("banner"));
    EXPECT_EQ(Take(), (Lines{"show banner", "OnBannerAdClicked foot banner net"}));

    sdk.listener->OnAdLoadFailed(Ad("banner"), {"no fill"});
    // The view outlives a failed load, so this request must not create a second one.
    ads->RequestBanner();
    ads->DestroyBannerAd();
    EXPECT_EQ(Take(), (Lines{"OnBannerAdFailedToLoad banner no fill", "destroy banner"}));
    EXPECT_FALSE(ads->IsBannerAdActive());
}

TEST_F(Banner, IsRedrawnHalfASecondAfterALoadUnlessHiddenMeanwhile) {
    StartWithBanner();
    FinishLoading();
    EXPECT_NEAR(stage.WaitUntil([&] { return !journal.empty(); }).value(), 0.5f, 0.02f);
    EXPECT_EQ(Take(), (Lines{"hide banner", "show banner"}));

    FinishLoading();
    // Hides the banner inside the half second, so the pending redraw has to give up instead of
    // showing it again.
    stage.Wait(0.3f);
    ads->DeactiveBannerAd();
    stage.Wait(1);
    EXPECT_EQ(Take(), Lines{"hide banner"});
}

TEST_F(Banner, NewSettingsDestroyTheOldViewUnderItsOwnId) {
    StartWithBanner();
    FinishLoading();
    // An empty id keeps the current one, an equal id is no change, and neither is a safe top of
    // 0.9.
    ads->RefreshBannerConfigs("", 0, 0, false);
    ads->RefreshBannerConfigs("banner", 0, 0, false);
    ads->SetSafeTopAdaptiveBanner(0.9f);
    EXPECT_THAT(Take(), IsEmpty());

    // The old view has to go under the old id before the new id is used, and listeners hear of the
    // change after the new view is up. The new banner has not loaded, so it is inactive again.
    ads->RefreshBannerConfigs("banner2", 0, 0, false);
    EXPECT_EQ(Take(), (Lines{"destroy banner", "create banner2", "show banner2", "updated"}));
    EXPECT_TRUE(stage.log.Contains("[MAXAdManager] Banner ad configs are updated! Let re-create banner ad!"));
    EXPECT_FALSE(ads->IsBannerAdActive());

    ads->SetSafeTopAdaptiveBanner(900);
    EXPECT_EQ(Take(), (Lines{"destroy banner2", "create banner2", "show banner2", "updated"}));
}

// No load has been reported yet, but the view exists and must still be replaced. Nothing listens
// for updates here, hence no "updated" line.
TEST_F(Banner, IsNotLostWhenItsSettingsChangeWhileItsRequestIsPending) {
    Create();
    ads->RequestBanner();
    sdk.reportInitialized();
    stage.Step();
    journal.clear();

    ads->RefreshBannerConfigs("banner2", 0, 0, false);
    EXPECT_EQ(Take(), (Lines{"destroy banner", "create banner2", "show banner2"}));
}

TEST_F(Banner, ShowsOnlyWhileNeitherTheGameNorALowFrameRateHidesIt) {
    StartWithBanner();
    // The first call reports no change and does nothing. After the second, neither the game's own
    // show nor a lazy resume may bring the banner back until the frame rate recovers.
    ads->OnAppPerfChanged(false);
    ads->OnAppPerfChanged(true);
    ads->ActiveBannerAd();
    app.StartCoroutine(ads->LazyResumeBanner());
    stage.Wait(1);
    EXPECT_EQ(Take(), Lines{"hide banner"});
    ads->OnAppPerfChanged(false);
    EXPECT_EQ(Take(), Lines{"show banner"});
    EXPECT_EQ(stage.log.Take(LogLevel::Warning),
              (Lines{"[MAXAdManager] OnAppPerfChanged(True) - Hide banner ad!",
                     "[MAXAdManager] OnAppPerfChanged(False) - Show banner ad!"}));

    for (const bool paused : {true, false}) {
        app.paused = paused;
        app.StartCoroutine(ads->LazyResumeBanner());
        stage.Wait(0.6f);
        EXPECT_EQ(Take(), paused ? Lines{} : Lines{"show banner"});
    }

    // Both reasons to hide now apply. Recovery lifts one of them, so the two hide calls are not
    // followed by a show.
    ads->OnAppPerfChanged(true);
    ads->DeactiveBannerAd();
    ads->OnAppPerfChanged(false);
    EXPECT_EQ(Take(), Lines(2, "hide banner"));
}

TEST_F(Banner, TheDummyManagerAnnouncesOnlyRealChanges) {
    DummyAdManager dummy(true, false, "banner", "inter", false);
    CountUpdatesOf(dummy);
    dummy.RefreshBannerConfigs("", 0, 0, false);
    EXPECT_THAT(Take(), IsEmpty());

    // The empty id keeps "banner", so the padding alone makes this a change.
    dummy.RefreshBannerConfigs("", 4, 0, false);
    EXPECT_EQ(Take(), Lines{"updated"});
    EXPECT_EQ(dummy.BannerAdId(), "banner");
    EXPECT_EQ(dummy.PaddingBannerX(), 4);
}

}  // namespace
}  // namespace strandix
