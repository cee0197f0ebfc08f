// The bookkeeping of advertisements and revenue. An ad's estimate and its paid value both add to the
// cumulative values; the stored totals, and the dashboards built on them, count that way.
#include <fmt/format.h>

#include "engine/system/preferences.h"
#include "gameops/analytics/analytics_manager.h"
#include "gameops/game_ops_utils.h"
#include "gameops/values/numbers.h"
#include "gameops/values/text.h"

namespace strandix {
namespace {

// One goal for interstitial views: view number `count` has to fall no later than `withinDays` days
// after the first open.
struct ViewMilestone {
    int count;
    int withinDays;
};

// The 30th view on day 2 meets the first goal. If the 30th view only comes on day 4, that goal is
// lost for good, because view 31 no longer equals 30.
constexpr ViewMilestone kInterstitialMilestones[] = {{30, 3}, {50, 7}, {75, 14}};

// Returns the ad's number. Only its first report still finds today's number at `prevAdNumber`.
int CountOnce(int& numberToday, int prevAdNumber) {
    // Impression, click and value reports of one ad all pass the same `prevAdNumber`, in whatever
    // order they arrive. With today's number at 4 and `prevAdNumber` 4, the first report raises it
    // to 5. The next one compares 5 with 4, changes nothing and also gets 5.
    if (numberToday == prevAdNumber) numberToday = OneMore(prevAdNumber);
    return numberToday;
}

// Letter case is ignored, so "usd" and "USD" both count. This decides whether a paid value may
// enter the dollar totals.
bool IsUsd(std::string_view currency) {
    return EqualsIgnoringCase(currency, "usd");
}

// Puts a fixed placeholder in place of an empty text, so the parameter is sent either way. The
// result is a view into the argument or the constant, so the argument's characters must live as
// long as it is used.
std::string_view OrNull(std::string_view text) {
    return text.empty() ? AnalyticsManager::AD_PLACEMENT_EMPTY : text;
}

}  // namespace

// Banners carry no `prevAdNumber`, so nothing recognises a repeated report: each call counts as
// one more view.
void AnalyticsManager::LogBIAdImpressionBanner(Text adPlatform, Text adPlacement, Text adUnitId,
                                               Text adNetwork, float MAXEstValueUSD) {
    // The number is raised before the report is built, so the first banner after the daily reset
    // goes out as number 1.
    const int number = _bannerAdViewNumberToday = OneMore(_bannerAdViewNumberToday);
    // Only set here. LogBIAdImpression saves the preferences, so this has to come before that
    // call.
    Preferences::SetInt(KEY_SHOW_BANNER_NUMBER_TODAY, number);
    LogBIAdImpression({adPlatform, AD_FORMAT_BANNER, adPlacement, adUnitId, adNetwork, number},
                      MAXEstValueUSD);
    for (const auto& agent : _analyticsAgents) agent->LogShowBannerAd();
}

void AnalyticsManager::LogBIAdClickBanner(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork) {
    // A click does not count as a view. It carries the number that the latest banner impression
    // left behind.
    LogBIAdClick({adPlatform, AD_FORMAT_BANNER, adPlacement, adUnitId, adNetwork, _bannerAdViewNumberToday});
    for (const auto& agent : _analyticsAgents) agent->LogBannerAdClicked(adUnitId, adNetwork);
}

void AnalyticsManager::LogBIAdValueBanner(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork,
                                          float estimatedValue, Text currency, int precisionType) {
    // As with a click, the number is read and not raised, so a value belongs to the banner
    // impression counted last.
    LogBIAdValue({adPlatform, AD_FORMAT_BANNER, adPlacement, adUnitId, adNetwork, _bannerAdViewNumberToday},
                 estimatedValue, currency, precisionType);
}

void AnalyticsManager::LogBIAdImpressionInterstitial(Text adPlatform, Text adPlacement, Text adUnitId,
                                                     Text adNetwork, int prevAdNumber, float MAXEstValueUSD) {
    // If a click or value report of the same ad came first, the number is already raised and is
    // only read here.
    const int number = CountOnce(_interstitialAdViewNumberToday, prevAdNumber);
    // Written even when this call did not raise the number, because the click and value reports
    // change it in memory only.
    Preferences::SetInt(KEY_SHOW_INTERSTITIAL_NUMBER_TODAY, number);
    LogBIAdImpression({adPlatform, AD_FORMAT_INTER, adPlacement, adUnitId, adNetwork, number},
                      MAXEstValueUSD);
    for (const auto& agent : _analyticsAgents) agent->LogShowInterstitialAd();
    // Feeds a counter separate from today's number. It goes up with each call, without the check
    // against `prevAdNumber`.
    LogViewInterstitialAd();
}

void AnalyticsManager::LogBIAdClickInterstitial(Text adPlatform, Text adPlacement, Text adUnitId,
                                                Text adNetwork, int prevAdNumber) {
    // May be the first report of the ad, in which case it raises the number. The impression that
    // follows with the same `prevAdNumber` then keeps that number and stores it.
    const int number = CountOnce(_interstitialAdViewNumberToday, prevAdNumber);
    LogBIAdClick({adPlatform, AD_FORMAT_INTER, adPlacement, adUnitId, adNetwork, number});
    for (const auto& agent : _analyticsAgents) agent->LogInterstitialAdClicked(adUnitId, adNetwork);
}

void AnalyticsManager::LogBIAdValueInterstitial(Text adPlatform, Text adPlacement, Text adUnitId,
                                                Text adNetwork, int prevAdNumber, float estimatedValue,
                                                Text currency, int precisionType) {
    // Takes part in the same once-per-ad count as the impression and the click, so all three carry
    // one `ad_number`.
    const int number = CountOnce(_interstitialAdViewNumberToday, prevAdNumber);
    LogBIAdValue({adPlatform, AD_FORMAT_INTER, adPlacement, adUnitId, adNetwork, number}, estimatedValue,
                 currency, precisionType);
}

void AnalyticsManager::LogBIAdImpressionRewarded(Text adPlatform, Text adPlacement, Text adUnitId,
                                                 Text adNetwork, int prevAdNumber, float MAXEstValueUSD) {
    // Rewarded ads have a counter of their own, so `prevAdNumber` must come from the rewarded
    // number and not from the interstitial one.
    const int number = CountOnce(_rewardedAdViewNumberToday, prevAdNumber);
    Preferences::SetInt(KEY_SHOW_REWARDED_NUMBER_TODAY, number);
    LogBIAdImpression({adPlatform, AD_FORMAT_REWARDED, adPlacement, adUnitId, adNetwork, number},
                      MAXEstValueUSD);
    for (const auto& agent : _analyticsAgents) agent->LogCompleteRewardedAd(adUnitId, adNetwork);
}

void AnalyticsManager::LogBIAdValueRewarded(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork,
                                            int prevAdNumber, float estimatedValue, Text currency,
                                            int precisionType) {
    const int number = CountOnce(_rewardedAdViewNumberToday, prevAdNumber);
    LogBIAdValue({adPlatform, AD_FORMAT_REWARDED, adPlacement, adUnitId, adNetwork, number}, estimatedValue,
                 currency, precisionType);
}

// Builds the parameters that impression, click and value reports share. The placement is left out,
// and each of the three appends it through OrNull to cover an empty one.
EventParameters AnalyticsManager::AdReport::Parameters() const {
    return {{"ad_platform", platform},
            {"ad_format", format},
            {"ad_platform_unit_id", unitId},
            {"ad_source", network},
            {"ad_number", number}};
}

// Expects the caller to have settled the ad's number and put it in the preferences. This method
// adds the estimate, saves and sends.
void AnalyticsManager::LogBIAdImpression(const AdReport& ad, float MAXEstValueUSD) {
    EventParameters parameters = ad.Parameters();
    parameters.emplace_back("ad_placement", OrNull(ad.placement));
    // A negative estimate means there is none: the totals stay as they are and both value
    // parameters are left out. An estimate of 0 is still sent.
    if (MAXEstValueUSD >= 0) {
        // Added before the total is read, so `cum_value_usd` includes this ad: a total of 1.25 and
        // an estimate of 0.25 send 1.50.
        AddAdValue(ad.format, MAXEstValueUSD);
        parameters.emplace_back("est_value_usd", MAXEstValueUSD);
        parameters.emplace_back("cum_value_usd", _adCumSumValueUSD);
    }
    // Saves the totals together with the ad number set by the caller. It stands outside the
    // condition because the number needs saving even without an estimate.
    Preferences::Save();
    TrackEventWithParameters(EVENT_BI_AD_IMPRESSION, parameters, false);
}

// Touches neither totals nor preferences, so a click leaves nothing to save.
void AnalyticsManager::LogBIAdClick(const AdReport& ad) {
    EventParameters parameters = ad.Parameters();
    parameters.emplace_back("ad_placement", OrNull(ad.placement));
    TrackEventWithParameters(EVENT_BI_AD_CLICK, parameters, false);
}

void AnalyticsManager::LogBIAdValue(const AdReport& ad, float estimatedValue, Text currency,
                                    int precisionType) {
    // The totals are in dollars and nothing is converted here, so a value in another currency must
    // stay out of them. A value of 0.05 in "EUR" is sent with its currency, beside an unchanged
    // `cum_value_usd`.
    if (IsUsd(currency)) {
        AddAdValue(ad.format, estimatedValue);
        Preferences::Save();
    }
    EventParameters parameters = ad.Parameters();
    parameters.emplace_back("estimated_value", estimatedValue);
    parameters.emplace_back("est_value_currency", currency);
    parameters.emplace_back("precision_type", precisionType);
    // Read after the addition above, so for a dollar value the total already includes it.
    parameters.emplace_back("cum_value_usd", _adCumSumValueUSD);
    parameters.emplace_back("ad_placement", OrNull(ad.placement));
    // Present for dollar values only. A reader of the event has to allow for its absence.
    if (IsUsd(currency)) parameters.emplace_back("est_value_usd", estimatedValue);
    TrackEventWithParameters(EVENT_BI_AD_VALUE, parameters, false);
}

// Adds a dollar value to the total of its format and to the total over all formats. It only sets
// the preferences, so the caller has to save them.
void AnalyticsManager::AddAdValue(Text adFormat, float valueUSD) {
    // Changes the member and its stored copy together, which keeps the two equal for the next
    // start.
    const auto add = [&](float& total, Text key) {
        total += valueUSD;
        Preferences::SetFloat(key, total);
    };
    if (adFormat == AD_FORMAT_BANNER) add(_bannerCumValueUSD, KEY_BANNER_AD_CUM_VALUE_USD);
    if (adFormat == AD_FORMAT_INTER) add(_interstitialCumValueUSD, KEY_INTERSTITIAL_AD_CUM_VALUE_USD);
    if (adFormat == AD_FORMAT_REWARDED) add(_rewardedCumValueUSD, KEY_REWARDED_AD_CUM_VALUE_USD);
    // Not tied to a format: a value whose format matches none of the three above still counts
    // here.
    add(_adCumSumValueUSD, KEY_AD_CUM_SUM_VALUE_USD);
}

void AnalyticsManager::LogViewInterstitialAd() {
    // Each call moves the counter by one step, so the equality test below can meet each milestone
    // once as the count climbs.
    const int views = _interstitialAdViewCount.Increment();
    for (const auto& [count, withinDays] : kInterstitialMilestones) {
        // This is elapsed time in days of 24 hours, not calendar dates, and the limit itself still
        // counts. It relies on `_firstOpenDate`, which LogFirstOpenDate sets.
        if (views == count && TimeSinceFirstOpen() <= std::chrono::days(withinDays)) {
            // Both numbers go into the event's name, so each milestone is an event of its own.
            TrackUAEvent(fmt::format(EVENT_VIEW_INTERSTITIAL_DAY, count, withinDays));
        }
    }
}

// A failed request has no ad number and no value, so the counters and totals are not involved.
void AnalyticsManager::LogBIAdRequestFailed(Text adPlatform, Text adFormat, Text adUnitId,
                                            Text errorMessage) {
    const EventParameters parameters{{"ad_platform", adPlatform},
                                     {"ad_format", adFormat},
                                     {"ad_platform_unit_id", adUnitId},
                                     {"error_message", errorMessage}};
    TrackEventWithParameters(EVENT_BI_AD_REQUEST_FAILED, parameters, false);
}

// Sends the revenue as given, in its own currency, and does not add it to the cumulative values.
void AnalyticsManager::LogAdImpression(Text adPlatform, Text adNetwork, Text adUnitName, Text adFormat,
                                       Text currency, double revenue) {
    const EventParameters parameters{{"ad_platform", adPlatform},  {"ad_source", adNetwork},
                                     {"ad_unit_name", adUnitName}, {"ad_format", adFormat},
                                     {"currency", currency},       {"value", revenue}};
    TrackEventWithParameters(AD_IMPRESSION, parameters, false);
}

void AnalyticsManager::LogAdRevenue(double revenue, Text networkName, Text adUnitId, Text adPlacement) {
    for (const auto& agent : _analyticsAgents) {
        // Agents that do not answer to IsUAAgent are passed over, so they get no ad revenue by
        // this way.
        if (agent->IsUAAgent()) agent->LogAdRevenue(revenue, networkName, adUnitId, adPlacement);
    }
}

void AnalyticsManager::LogRevenue(double value, Text currency, Text transactionId, Text productId) {
    for (const auto& agent : _analyticsAgents) {
        if (agent->IsUAAgent())
            agent->LogRevenue(EVENT_REVENUE, value, currency, transactionId, productId, "", "");
    }
}

void AnalyticsManager::LogBussinessEvent(Text productName, Text productId, double localPrice, Text currency,
                                         Text storeReceipt, Text storeTransactionId, Text screenName,
                                         Text promoCode) {
    // The result may hold nothing. The transaction is then sent as an empty text and the event
    // still goes out.
    const auto transactionId =
        BrovikGameOpsUtils::GetIAPProductTransactionId(storeReceipt, storeTransactionId);
    // The quantity is fixed at 1, which is why `value` and `price` are the same amount. An empty
    // promo code gets the same placeholder as an empty ad placement.
    const EventParameters parameters{
        {"currency", currency},
        {"product_name", productName},
        {"quantity", 1},
        {"product_id", productId},
        {"value", localPrice},
        {"price", localPrice},
        {"transaction_id", transactionId.value_or("")},
        {"event_source_screen_class", screenName},
        {"promo_code", OrNull(promoCode)},
    };
    TrackEventWithParameters("bi_business_event", parameters, false);
}

}  // namespace strandix
