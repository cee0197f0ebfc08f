/*
 * Feeds reports of the ad service into the running app and compares what reaches analytics,
 * attribution and the stored counters. A report goes through the service's listener, and its
 * effect is looked at after a step of the stage. Expected events are whole lines of text, so a
 * changed field, number or order shows up at once. Restarts and passing days separate the counters
 * that begin again from the ones that keep growing.
 */
#include "gameops/ops_rig.h"

namespace strandix {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// From the ad service's reports, through the ad manager and the relay, to what the services receive.
class AdBookkeeping : public OpsRig {
protected:
    AdBookkeeping() { Launch(); }

    // The value of 0.25 has an exact binary form, so the sums in the tests can be compared without
    // tolerance.
    static AdInfo Ad(AdFormat format, const std::string& unit) {
        return {format, unit, "net", "spot", "FORMAT", 0.25, "exact"};
    }

    template <class Report, class... Args>
    void ServiceReports(Report report, const Args&... args) {
        (adSdk->listener.Get()->*report)(args...);
        // Reports are handled with the next step and not inside the call, so without it the events
        // would still be missing.
        stage.Step();
    }

    // Plays one ad through in the service's order: loaded, shown, clicked, paid, hidden. The
    // placement given here is 'pause' while the ad itself says 'spot', so a test can see which of
    // them an event used.
    void PlayInterstitial() {
        ServiceReports(&IAdMediationListener::OnAdLoaded, interstitial);
        app->AdManager()->ShowInterstitial("pause", nullptr, false);
        ServiceReports(&IAdMediationListener::OnAdDisplayed, interstitial);
        ServiceReports(&IAdMediationListener::OnAdClicked, interstitial);
        ServiceReports(&IAdMediationListener::OnAdRevenuePaid, interstitial);
        ServiceReports(&IAdMediationListener::OnAdHidden, interstitial);
    }

    const AdInfo banner = Ad(AdFormat::Banner, "house_banner");
    const AdInfo interstitial = Ad(AdFormat::Interstitial, "house_interstitial");
    const AdInfo rewarded = Ad(AdFormat::Rewarded, "house_rewarded");
};

// Builds the common front of an ad event; the format appears a second time inside the unit id. An
// empty rest leaves a space after the number, so as a substring "ad_number=1 " does not match
// number 12.
std::string About(std::string_view event, std::string_view format, int number, std::string_view rest) {
    return fmt::format(
        "{0} ad_platform='max' ad_format='{1}' ad_platform_unit_id='house_{1}' ad_source='net' "
        "ad_number={2} {3}",
        event, format, number, rest);
}

TEST_F(AdBookkeeping, OneInterstitialIsCountedOnceAndBothItsEstimateAndItsValueAddUp) {
    PlayInterstitial();
    // The running total rises twice for one ad: 0.25 with the impression and 0.25 again with the
    // paid value, which makes 0.5. The click adds nothing.
    EXPECT_THAT(
        analytics->events,
        ElementsAre(
            About("bi_ad_impression", "interstitial", 1,
                  "ad_placement='pause' est_value_usd=0.25d cum_value_usd=0.25d"),
            About("bi_ad_click", "interstitial", 1, "ad_placement='pause'"),
            About("bi_ad_value", "interstitial", 1,
                  "estimated_value=0.25d est_value_currency='USD' precision_type=3 cum_value_usd=0.5d "
                  "ad_placement='spot' est_value_usd=0.25d"),
            "ad_impression ad_platform='provider' ad_source='net' ad_unit_name='house_interstitial' "
            "ad_format='FORMAT' currency='USD' value=0.25d"));
    EXPECT_THAT(attribution->events,
                ElementsAre("show_ad", "show_interstitial", "click_ad", "click_interstitial_ad",
                            "source 0.25 USD net house_interstitial spot"));
    EXPECT_EQ(Preferences::GetFloat("INTERSTITIAL_AD_CUM_VALUE_USD"), 0.5f);
}

TEST_F(AdBookkeeping, NumbersGoOnAcrossARestartAndBeginAgainEachDayWhileValuesOnlyGrow) {
    PlayInterstitial();
    PlayInterstitial();
    // Starting again in the middle shows that the third number comes from storage and not from
    // memory.
    Relaunch();
    PlayInterstitial();
    EXPECT_EQ(Analytics().InterstitialAdNumber(), 3);

    LeaveFor(24h);
    PlayInterstitial();
    // The daily number is back at 1 while the view count has reached 4. The total is 2 because
    // each of the four ads adds 0.5.
    EXPECT_EQ(Preferences::GetInt("SHOW_INTERSTITIAL_NUMBER_TODAY"), 1);
    EXPECT_EQ(Preferences::GetInt("VIEW_INTERSTITIAL_COUNT"), 4);
    EXPECT_EQ(Preferences::GetFloat("AD_CUM_SUM_VALUE_USD"), 2);
}

TEST_F(AdBookkeeping, ARewardedAdIsAnImpressionOnlyWhenItGrantsItsReward) {
    ServiceReports(&IAdMediationListener::OnAdDisplayed, rewarded);
    ServiceReports(&IAdMediationListener::OnAdRevenuePaid, rewarded);
    ServiceReports(&IAdMediationListener::OnAdHidden, rewarded);
    // Draining the list leaves only what the reward causes for the next check.
    EXPECT_THAT(Drain(analytics->events),
                ElementsAre(HasSubstr(About("bi_ad_value", "rewarded", 1, "")), HasSubstr("ad_impression")));
    // The paid event carries number 1, yet nothing is stored until the reward arrives. The
    // impression then has number 2, and so has the store.
    EXPECT_EQ(Preferences::GetInt("SHOW_REWARDED_NUMBER_TODAY"), 0);

    ServiceReports(&IAdMediationListener::OnAdRewardReceived, rewarded, AdReward{});
    EXPECT_THAT(analytics->events,
                ElementsAre(About("bi_ad_impression", "rewarded", 2,
                                  "ad_placement='null' est_value_usd=0.25d cum_value_usd=0.5d")));
    EXPECT_THAT(attribution->events, Contains("complete_rewarded_ads"));
    EXPECT_EQ(Preferences::GetInt("SHOW_REWARDED_NUMBER_TODAY"), 2);
    EXPECT_EQ(Preferences::GetFloat("REWARDED_AD_CUM_VALUE_USD"), 0.5f);
}

TEST_F(AdBookkeeping, EveryBannerLoadCountsAndOnlyKnownDollarValuesAddUp) {
    AdInfo unknownValue = banner;
    // A negative revenue stands for an unknown value: the impression still counts as number 2 but
    // carries no estimate and no total.
    unknownValue.revenue = -1;
    ServiceReports(&IAdMediationListener::OnAdLoaded, banner);
    ServiceReports(&IAdMediationListener::OnAdLoaded, unknownValue);
    ServiceReports(&IAdMediationListener::OnAdClicked, banner);
    // The amount is in millionths, so 1'500'000 is recorded as 1.5. As it is in euros, the dollar
    // total stays at the 0.25 of the first banner.
    app->OnBannerAdPaid("", "house_banner", "net", 1'500'000, "EUR", 1);
    stage.Step();

    EXPECT_THAT(
        analytics->events,
        ElementsAre(
            About("bi_ad_impression", "banner", 1,
                  "ad_placement='null' est_value_usd=0.25d cum_value_usd=0.25d"),
            About("bi_ad_impression", "banner", 2, "ad_placement='null'"),
            About("bi_ad_click", "banner", 2, "ad_placement='null'"),
            About("bi_ad_value", "banner", 2,
                  "estimated_value=1.5d est_value_currency='EUR' precision_type=1 cum_value_usd=0.25d "
                  "ad_placement='null'")));
    EXPECT_THAT(attribution->events, ElementsAre("show_ad", "show_banner", "show_ad", "show_banner",
                                                 "click_ad", "click_banner_ad"));
}

TEST_F(AdBookkeeping, LoadFailuresAreRecordedUnlessTheDeviceIsOfflineByThen) {
    app->evtBannerAdFailedToLoad.Subscribe(listener, [&](const std::string& unit) { heard.push_back(unit); });
    // Called directly because ServiceReports would step at once. The device has to go offline
    // between the report and its handling.
    adSdk->listener->OnAdLoadFailed(banner, {"no fill"});
    stage.system.online = false;
    stage.Step();
    EXPECT_THAT(analytics->events, IsEmpty());
    EXPECT_THAT(heard, IsEmpty());

    stage.system.online = true;
    Lines expected;
    for (const AdInfo& ad : {banner, interstitial, rewarded}) {
        ServiceReports(&IAdMediationListener::OnAdLoadFailed, ad, AdError{"no fill"});
        // The format is the part of the unit id after the underscore: "house_banner" gives
        // "banner".
        expected.push_back(fmt::format("bi_ad_request_failed ad_platform='max' ad_format='{}' "
                                       "ad_platform_unit_id='{}' error_message='no fill'",
                                       ad.adUnitId.substr(ad.adUnitId.find('_') + 1), ad.adUnitId));
    }
    EXPECT_THAT(analytics->events, ElementsAreArray(expected));
    // A single entry, since the failure handled offline was not passed on and the subscription
    // hears banners only.
    EXPECT_THAT(heard, ElementsAre("house_banner"));
}

TEST_F(AdBookkeeping, InterstitialMilestonesCountOnlyInTime) {
    // Sets the count one short and then logs a view, so the view being logged is exactly the given
    // number.
    const auto view = [this](int number) {
        Analytics().SetInterstitialAdViewCount(number - 1);
        Analytics().LogViewInterstitialAd();
    };
    // Only the exact count matters: 29 and 31 give no event.
    for (const int number : {29, 30, 31}) view(number);
    // Two spans of 84 h make 3.5 and then 7 days. After the first, 30 is too late and 50 still
    // counts; after the second, 50 is too late and 75 still counts.
    Pass(84h);
    for (const int number : {30, 50}) view(number);
    Pass(84h);
    for (const int number : {50, 75}) view(number);
    EXPECT_THAT(attribution->events, ElementsAre("view_30_inters_in_3_days", "view_50_inters_in_7_days",
                                                 "view_75_inters_in_14_days"));
}

TEST_F(AdBookkeeping, APurchaseCarriesTheOrderIdOfItsReceipt) {
    // The receipt is JSON within JSON within JSON: Payload is a string whose json field is again a
    // string, and that one holds orderId. The id found there, A1, is recorded instead of "tx".
    Analytics().LogBussinessEvent("Gems", "gems", 1.5, "EUR",
                                  R"({"Payload":"{\"json\":\"{\\\"orderId\\\":\\\"A1\\\"}\"}"})", "tx",
                                  "Shop", "");
    EXPECT_THAT(
        analytics->events,
        ElementsAre(
            "bi_business_event currency='EUR' product_name='Gems' quantity=1 product_id='gems' "
            "value=1.5d price=1.5d transaction_id='A1' event_source_screen_class='Shop' promo_code='null'"));

    // A readable receipt without an order id gives no value, whereas one whose layers can't be
    // read gives the fixed text "unknow".
    EXPECT_EQ(BrovikApp::GetOrderIdAndroid(R"({"Payload":"{\"json\":\"{}\"}"})"), std::nullopt);
    for (const char* receipt :
         {"", "text", "[]", "{}", R"({"Payload":1})", R"({"Payload":"{\"json\":\"{\"}"})"}) {
        // Covers empty and plain text, a wrong outer type, a missing or non-text Payload and a
        // broken innermost layer.
        EXPECT_EQ(BrovikApp::GetOrderIdAndroid(receipt), "unknow") << receipt;
    }
}

}  // namespace
}  // namespace strandix
