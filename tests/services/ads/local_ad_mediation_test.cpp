/*
 * Drives the ad manager over LocalAdMediation and checks the ads that this service draws into the
 * scene itself. A test requests ads through the manager, lets virtual time pass until they are
 * loaded, shows them, and clicks them like a player. Results are read from three places: the
 * journal of callbacks, the labels and buttons in the scene, and what a press at a point would
 * hit. Take empties the journal, so each check sees only what was reported since the one before.
 */
#include "services/ads/local_ad_mediation.h"

#include "engine/graphics/label.h"
#include "engine/system/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_rect.h"
#include "gameops/ads/ad_rig.h"

namespace strandix {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr Vector2Int kWindows[] = {{360, 640}, {540, 960}, {1080, 2340}, {1600, 2560}, {1280, 720}};

// The real manager over the local service, played with the pointer.
class LocalAds : public AdRig {
protected:
    LocalAds() {
        MAXAdSettings settings = AllUnits();
        // The key is a word that the debugger test can search for among the texts on the screen.
        settings.sdkKey = "secret";
        settings.enablePaddingBanner = true;
        settings.usingAdaptiveBanner = true;
        CreateOver(*service, settings);
    }

    // Loading takes time, so the wait is part of the helper: an ad shown straight after the
    // requests would not be ready.
    void LoadEverything() {
        ads->RequestBanner();
        ads->RequestInterstitial(true);
        ads->RequestRewardedAd(true);
        stage.Wait(1);
    }

    static SceneObject& BannerObject() { return *Scene::Root().FindDescendant("HouseBanner"); }
    // In points, from the middle of the window's bottom edge.
    static void ExpectBannerAt(Vector2 bottomLeft, Vector2 size) {
        // The object's position is taken as the middle of its rectangle in world units, and only
        // the distance from the window's edge is converted to points.
        const Rect rect = Rect::Around(BannerObject().Position(), BannerObject().Get<UIRect>()->Size());
        const Vector2 corner = (rect.min - Screen::View().At(Anchor::Bottom)) * Screen::kPointsPerUnit;
        EXPECT_LT(glm::distance(corner, bottomLeft), 0.01f) << corner.x << ", " << corner.y;
        EXPECT_LT(glm::distance(rect.Size() * Screen::kPointsPerUnit, size), 0.01f);
    }

    static Lines Texts() {
        Lines texts;
        for (const Label* label : Scene::Root().GetInChildren<Label>()) texts.push_back(label->text);
        return texts;
    }
    static bool TakesPressAt(Vector2 point) { return UIInput::TargetAt(Screen::ToPixel(point)) != nullptr; }

    // Expects the close button to be the only button in the scene. A different count ends this
    // helper alone, not the test that called it. The extra frames let the close callbacks arrive
    // before the caller looks at the journal.
    void ClickClose() {
        const auto buttons = Scene::Root().GetInChildren<Button>();
        ASSERT_EQ(buttons.size(), 1U);
        EXPECT_EQ(buttons[0]->Object().Name(), "AdClose");
        stage.Click(buttons[0]->Object().Position());
        stage.Step(2);
    }

    void ShootInEveryWindow(std::string_view name) {
        for (const Vector2Int size : kWindows) {
            stage.Host().Resize(size);
            stage.Step();
            stage.SaveShot(fmt::format("ads_{}_{}x{}", name, size.x, size.y));
        }
    }

    // Held in an optional so that a test can destroy the service while the manager is still there.
    // The member is initialized before the constructor's body passes it to CreateOver.
    std::optional<LocalAdMediation> service{std::in_place};
};

TEST_F(LocalAds, LoadOfflineAndReportOnLaterFrames) {
    stage.system.online = false;
    bool initialized = false;
    service->Initialize([&] { initialized = true; });
    // The callback must not run inside Initialize itself, only in a later frame.
    EXPECT_FALSE(initialized);
    stage.Step();
    EXPECT_TRUE(initialized);

    ads->RequestRewardedAd(false);
    ads->RequestRewardedAd("", false);
    // One frame is too early for the ad, while a further 0.3 s is enough, even with the network
    // off.
    stage.Step();
    EXPECT_FALSE(ads->IsRewardedAdLoaded());
    stage.Wait(0.3f);
    EXPECT_TRUE(ads->IsRewardedAdLoaded());
    EXPECT_TRUE(ads->CheckInterstitialAdFailedToLoad(""));
}

TEST_F(LocalAds, ARewardedAdCountsDownRewardsOnceAndStaysUntilClosed) {
    LoadEverything();
    ads->DeactiveBannerAd();
    ads->ShowRewardedAd("p", Reward(), Closed(), true);
    EXPECT_THAT(Texts(), IsSupersetOf({"ADVERTISEMENT", "5"}));
    stage.Wait(1.5f);
    EXPECT_THAT(Take(), IsSupersetOf({"OnRewardedAdShow p video House",
                                      "OnLogBIAdValueMAX rewarded_video  video House 0 USD 3"}));
    // After 1.5 of the 5 seconds 3.5 are left, and the label rounds that up to 4.
    EXPECT_THAT(Texts(), Contains("4"));
    // The presses near the corners and in the middle must all be caught by the ad. The clicks go
    // to the points mirrored top to bottom, so four corners are covered between the two.
    for (const Vector2 corner : {Vector2(0.01f), Vector2(0.5f), Vector2(0.99f)}) {
        EXPECT_TRUE(TakesPressAt(Screen::View().At(corner)));
        stage.Click(Screen::View().At({corner.x, 1 - corner.y}));
    }

    // The 1.5 s before, six frames for the three clicks and these 3.4 s make up the five seconds,
    // so the clicks have neither closed the ad nor held up the countdown.
    EXPECT_NEAR(stage.WaitUntil([&] { return !journal.empty(); }).value(), 3.4f, 0.04f);
    // Long after the reward there is still just the one, and no closing callback until the button
    // is clicked.
    stage.Wait(20);
    EXPECT_EQ(Take(), (Lines{"OnRewardedAdUserEarned p video House 0", "reward reward 1"}));
    EXPECT_THAT(Texts(), Contains("Reward earned"));

    ClickClose();
    EXPECT_THAT(Take(), Contains("closed true"));
    EXPECT_FALSE(TakesPressAt({0, 0}));
}

TEST_F(LocalAds, ClosingEarlyGrantsNothingAndTheNextAdCountsFromFive) {
    LoadEverything();
    // Each round closes the ad just short of five seconds. Time carried over from the first round
    // would bring the second one its reward, and a countdown that went on after closing would show
    // up during the six seconds of waiting. The second round also finds an ad ready without asking
    // for it.
    for (int round = 0; round < 2; ++round) {
        ads->ShowRewardedAd("p", Reward(), Closed(), true);
        stage.Wait(4.9f);
        ClickClose();
        stage.Wait(6);
        EXPECT_THAT(Take(), AllOf(Contains("closed true"), Not(Contains("reward reward 1"))));
    }
}

TEST_F(LocalAds, AnInterstitialGrantsNothingAndCannotBeShownTwice) {
    LoadEverything();
    ads->ShowInterstitial("p", Closed(), false);
    stage.Wait(1);
    stage.SaveShot("ads_interstitial");
    journal.clear();
    stage.Wait(6);
    ClickClose();
    EXPECT_EQ(Take(), (Lines{"OnInterstitialAdClosed p inter normal", "input true", "closed true"}));

    // Goes past the manager, straight to the service: the ad that was just shown is used up, so
    // the service reports a failure and puts nothing on the screen.
    service->ShowFullscreenAd(AdFormat::Interstitial, "inter");
    stage.Step();
    EXPECT_EQ(Take(), Lines{"OnInterstitialFailedToDisplay normal The ad is not loaded"});
    EXPECT_FALSE(TakesPressAt({0, 0}));
}

TEST_F(LocalAds, TheBannerIsPaidForAndTakesPressesOnlyOnceItShows) {
    const Vector2 onBanner{3, -7.3f};
    // Switched off before loading, the banner must load and report its refresh while staying
    // hidden, unpaid and out of the pointer's way.
    ads->DeactiveBannerAd();
    LoadEverything();
    EXPECT_FALSE(BannerObject().IsActive() || TakesPressAt(onBanner));
    EXPECT_THAT(Take(), AllOf(Contains("OnBannerAdRefresh null banner House 0"),
                              Not(Contains("OnMaxSdkBannerPaid"))));

    // On, off and on again within one frame must still count as a single paid showing.
    ads->ActiveBannerAd();
    ads->DeactiveBannerAd();
    ads->ActiveBannerAd();
    stage.Wait(1);
    EXPECT_TRUE(BannerObject().IsActive());
    EXPECT_THAT(Take(), Contains("OnMaxSdkBannerPaid").Times(1));

    stage.Click(onBanner);
    stage.Step();
    EXPECT_EQ(Take(), Lines{"OnBannerAdClicked null banner House"});
    // A point just above the banner finds no target, so the banner takes no presses beyond its
    // edge.
    EXPECT_FALSE(TakesPressAt({0, -6.45f}));

    // The banner is destroyed while the newly configured one is still on its way, which must then
    // neither appear nor report anything.
    ads->RefreshBannerConfigs("banner2", 0, 0, true);
    ads->DestroyBannerAd();
    stage.Wait(1);
    EXPECT_FALSE(BannerObject().IsActive());
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LocalAds, TheBannerHasTheSizeAndPlaceAskedForAndKeepsThemInEveryWindow) {
    LoadEverything();
    // Without padding the banner is 60 points high and as wide as the window, or 320 by 50 if not
    // adaptive. Horizontal padding gives a height of 50 and a width of 360 less the padding on
    // both sides: 360 - 2 * 30 = 300, and 360 - 2 * 10 = 340.
    const struct {
        Vector2Int padding;
        bool adaptive;
        // A width of 0 is the window's.
        Vector2 size;
    } cases[] = {{{0, 0}, true, {0, 60}},
                 {{0, 0}, false, {320, 50}},
                 {{30, 12}, true, {300, 50}},
                 {{10, 20}, false, {340, 50}}};

    for (const auto& [padding, adaptive, size] : cases) {
        // The case before ended in the last of the windows, so the first size is restored before
        // the banner is configured; the padded widths are worked out for it.
        stage.Host().Resize({540, 960});
        ads->RefreshBannerConfigs("", padding.x, padding.y, adaptive);
        stage.Wait(1);
        stage.SaveShot(fmt::format("ads_banner_{}x{}_points", size.x, size.y));
        for (const Vector2Int window : kWindows) {
            stage.Host().Resize(window);
            stage.Step();
            const float width = size.x > 0 ? size.x : static_cast<float>(window.x) / Screen::Density();
            ExpectBannerAt({-width / 2, padding.y}, {width, size.y});
        }
    }
}

TEST_F(LocalAds, TheDebuggerFollowsTheUnitsAndKeepsTheKeySecret) {
    stage.Step();
    // Opened before anything is loaded, so the text "rewarded, ready" can only appear if the open
    // panel is kept up to date.
    ads->ShowMediationDebugger();
    LoadEverything();
    stage.SaveShot("ads_debugger");
    EXPECT_THAT(Texts(), Contains(testing::HasSubstr("rewarded, ready")));
    EXPECT_THAT(Texts(), Not(Contains(testing::HasSubstr("secret"))));

    ClickClose();
    ads->RequestAdBreak(false);
    stage.Wait(1);
    EXPECT_FALSE(TakesPressAt({0, 0}));
}

TEST_F(LocalAds, LeaveNothingBehindWhicheverOfThemAndTheSceneEndsFirst) {
    LoadEverything();
    ads->ShowRewardedAd("p", Reward(), Closed(), true);
    journal.clear();
    // The service goes while its ad is on the screen. Six seconds are longer than the countdown,
    // so a reward that was still pending would show in the journal, and CleanUp then has to cope
    // with a service that is gone.
    service.reset();
    stage.Wait(6);
    ads->CleanUp();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(Scene::Root().FindDescendant("HouseBanner"), nullptr);

    // One that goes down with the scene, and one that outlives it.
    struct Owner : Component {
        std::unique_ptr<LocalAdMediation> service;
    };
    // This service keeps its banner's object past the scene: Restart destroys the object first,
    // and the reset below runs the service's destructor afterwards. The owned one is destroyed in
    // the middle of the scene's own teardown.
    service.emplace().CreateBannerAtBottomCentre("banner");
    auto owned = std::make_unique<LocalAdMediation>();
    stage.Add<Owner>().service = std::move(owned);
    stage.Restart();
    service.reset();
}

TEST_F(LocalAds, LookRightInEveryWindow) {
    LoadEverything();
    ShootInEveryWindow("banner");
    ads->ShowRewardedAd("p", Reward(), Closed(), false);
    stage.Wait(1.8f);
    ShootInEveryWindow("countdown");
    // With the 1.8 s before and one frame for each window, this passes the five seconds, so the
    // last pictures show the earned state.
    stage.Wait(3.4f);
    EXPECT_THAT(Texts(), Contains("Reward earned"));
    ShootInEveryWindow("earned");
}

}  // namespace
}  // namespace strandix
