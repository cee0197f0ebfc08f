// The hub of analytics. It routes events to its agents, keeps the install's counters (sessions, retention,
// matches, advertisements and their value) in the preferences, turns them into milestone events, and reports
// the user properties. One class in four files: routing, life cycle, advertising and user properties.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/devices/clock.h"
#include "gameops/analytics/analytics_agent.h"
#include "gameops/analytics/stored_counter.h"
#include "gameops/main_app_service.h"

namespace strandix {

// Used here only by reference, so the header does without the full definition.
struct Attribution;

// Owns its agents and borrows the app service. The callers' Text arguments are views, so whatever
// is to last beyond a call has to be copied into a string, as the members of UserInfo are.
class AnalyticsManager : public Trackable {
public:
    using Text = std::string_view;

    // These texts name values that installs have already saved, so changing one cuts existing
    // users off from their data. A text may differ from its constant's name, as here, and it is
    // the text that counts.
    static constexpr Text KEY_FIRST_OPEN_DATE = "FIRST_OPEN_DATE_APPSFLYER";
    static constexpr Text KEY_ENTER_BACKGROUND_START_TIME = "ENTER_BACKGROUND_START_TIME";
    static constexpr Text KEY_LAST_OPEN_DATE = "LAST_OPEN_DATE";
    static constexpr Text KEY_SESSION_COUNT = "SESSION_COUNT";
    static constexpr Text KEY_MATCH_COUNT = "MATCH_COUNT";
    static constexpr Text KEY_DAY_MATCH_COUNT = "DAY_MATCH_COUNT";
    static constexpr Text KEY_VIEW_INTERSTITIAL_COUNT = "VIEW_INTERSTITIAL_COUNT";
    // The TODAY keys belong to counts that start over with a new date, unlike
    // VIEW_INTERSTITIAL_COUNT above.
    static constexpr Text KEY_SHOW_BANNER_NUMBER_TODAY = "SHOW_BANNER_NUMBER_TODAY";
    static constexpr Text KEY_SHOW_INTERSTITIAL_NUMBER_TODAY = "SHOW_INTERSTITIAL_NUMBER_TODAY";
    static constexpr Text KEY_SHOW_REWARDED_NUMBER_TODAY = "SHOW_REWARDED_NUMBER_TODAY";
    static constexpr Text KEY_BANNER_AD_CUM_VALUE_USD = "BANNER_AD_CUM_VALUE_USD";
    static constexpr Text KEY_INTERSTITIAL_AD_CUM_VALUE_USD = "INTERSTITIAL_AD_CUM_VALUE_USD";
    static constexpr Text KEY_REWARDED_AD_CUM_VALUE_USD = "REWARDED_AD_CUM_VALUE_USD";
    static constexpr Text KEY_AD_CUM_SUM_VALUE_USD = "AD_CUM_SUM_VALUE_USD";
    static constexpr Text KEY_ADJUST_MEDIASOURCE = "ADJUST_MEDIASOURCE";
    static constexpr Text KEY_USER_PROPERTY_DEVICE_TYPE = "USER_PROPERTY_DEVICE_TYPE";
    static constexpr Text KEY_USER_PROPERTY_JOINDATE = "USER_PROPERTY_JOIN_DATE";
    static constexpr Text KEY_USER_PROPERTY_VERSION = "USER_PROPERTY_VERSION";
    static constexpr Text KEY_USER_PROPERTY_RETAINEDDAYS = "USER_PROPERTY_RETAINEDDAYS";

    // The placeholder takes the number and the rest is fixed text, so the ending stays "th": 2
    // gives start_2th_session.
    static constexpr Text EVENT_START_SESSION = "start_{0}th_session";
    static constexpr Text EVENT_RETAINED_USER_DAY = "retained_user_day_{0}";
    static constexpr Text EVENT_OPEN_2ND_SESSION_DAY = "open_2nd_session_d{0}";
    // The number of views comes first and the days second: 5 and 3 give view_5_inters_in_3_days.
    static constexpr Text EVENT_VIEW_INTERSTITIAL_DAY = "view_{0}_inters_in_{1}_days";
    static constexpr Text EVENT_FINISHED_TUTORIAL = "finish_tutorial";
    static constexpr Text EVENT_FINISH_1ST_GAME_D1 = "finish_1st_game_d1";
    static constexpr Text EVENT_FINISH_2ND_GAME = "finish_2nd_game";
    static constexpr Text EVENT_FINISH_3RD_GAME = "finish_3rd_game";
    // The text turns plural from the fifth game on, while the earlier ones say "game". Reports
    // match on the exact text.
    static constexpr Text EVENT_FINISH_5TH_GAME = "finish_5th_games";
    static constexpr Text EVENT_FINISH_10TH_GAME = "finish_10th_games";
    static constexpr Text EVENT_REVENUE = "in_app_purchase";
    static constexpr Text AD_IMPRESSION = "ad_impression";
    static constexpr Text EVENT_BI_AD_IMPRESSION = "bi_ad_impression";
    static constexpr Text EVENT_BI_AD_CLICK = "bi_ad_click";
    static constexpr Text EVENT_BI_AD_REQUEST_FAILED = "bi_ad_request_failed";
    static constexpr Text EVENT_BI_AD_VALUE = "bi_ad_value";

    static constexpr Text AD_PLATFORM_MAX = "max";
    static constexpr Text AD_FORMAT_BANNER = "banner";
    static constexpr Text AD_FORMAT_INTER = "interstitial";
    static constexpr Text AD_FORMAT_REWARDED = "rewarded";
    // The four-letter word, not an empty text or a null pointer.
    static constexpr Text AD_PLACEMENT_EMPTY = "null";

    // The names a property is reported under. They are distinct from the KEY_USER_PROPERTY_ texts
    // above: the join date is JoinDate here and USER_PROPERTY_JOIN_DATE there.
    static constexpr Text USER_PROPERTY_JOIN_DATE = "JoinDate";
    static constexpr Text USER_PROPERTY_MEDIASOURCE = "Mediasource";
    static constexpr Text USER_PROPERTY_RETAINEDDAYS = "RetainedDays";
    static constexpr Text USER_PROPERTY_VERSION = "Version";
    static constexpr Text USER_PROPERTY_LAT = "LimitedAdTracking";
    static constexpr Text USER_PROPERTY_DEVICE_TYPE = "Device";

    struct UserInfo {
        std::string JoinDate;
        std::string Mediasource;
        int RetainedDays = 0;
        std::string Version;
        bool LimitedAdTracking = false;
        std::string Device;

        // Copies by assignment, so a field added to the struct is included without a change here.
        void Clone(const UserInfo& other) { *this = other; }
    };

    // Coming back after at least `durationSessionTimeout` seconds away begins a new session.
    AnalyticsManager(int durationSessionTimeout, IMainAppService& appService);

    // Routing. Agents hear of everything in the order they were added. Without `allAgents`, an event passes
    // the user-acquisition (UA) agents by.

    void AddAgent(std::unique_ptr<IAnalyticsAgent> agent);
    // The agents are called one after another before this returns, so the name may be a view of a
    // temporary.
    void TrackEvent(Text eventName, bool allAgents);
    void TrackEventWithParameters(Text eventName, const EventParameters& parameters, bool allAgents);
    void TrackUAEvent(Text eventName);
    void TrackUAEventWithParameters(Text eventName, const EventParameters& parameters);
    void SetUserProperty(Text name, Text value);
    void TrackSceneName(Text sceneName, Text sceneClass);

    // Life cycle.

    // Once a run, after the agents have been added.
    void Start();
    void LogFinishedGameCount();
    void LogTutorialFinished();
    void SaveEnterBackgroundStartTime();
    // Clears the daily counters if the local date has changed since they were last cleared.
    void CheckToUpdateNewDateData();

    UtcTime FirstOpenDate() const { return _firstOpenDate; }
    int RetainedDays() const { return _retainedDays; }
    // The counts are read and written through StoredCounter. The setters call nothing but its Set,
    // and so track no milestone event themselves.
    int SessionCount() const { return _sessionCount.Get(); }
    void SetSessionCount(int count) { _sessionCount.Set(count); }
    int MatchCount() const { return _matchCount.Get(); }
    void SetMatchCount(int count) { _matchCount.Set(count); }
    int DayMatchCount() const { return _dayMatchCount.Get(); }
    void SetDayMatchCount(int count) { _dayMatchCount.Set(count); }

    // Advertising and revenue. `prevAdNumber` is the format's number for today as it stood before the ad at
    // hand, so whichever report of that ad comes first counts it. A negative estimate is an unknown one.

    void LogBIAdRequestFailed(Text adPlatform, Text adFormat, Text adUnitId, Text errorMessage);
    // Banner reports take no prevAdNumber, unlike those of the full-screen formats. The arguments
    // are mostly of one type, so a swapped pair of them compiles without complaint.
    void LogBIAdImpressionBanner(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork,
                                 float MAXEstValueUSD);
    void LogBIAdClickBanner(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork);
    // The estimate comes with its currency, whereas the impression reports expect an amount
    // already in US dollars.
    void LogBIAdValueBanner(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork,
                            float estimatedValue, Text currency, int precisionType);
    // If four interstitials have been counted today, the impression, click and value reports of
    // the next one are all given 4, in whatever order they arrive.
    void LogBIAdImpressionInterstitial(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork,
                                       int prevAdNumber, float MAXEstValueUSD);
    void LogBIAdClickInterstitial(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork,
                                  int prevAdNumber);
    void LogBIAdValueInterstitial(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork,
                                  int prevAdNumber, float estimatedValue, Text currency, int precisionType);
    // The rewarded format has an impression and a value report but no click report.
    void LogBIAdImpressionRewarded(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork,
                                   int prevAdNumber, float MAXEstValueUSD);
    void LogBIAdValueRewarded(Text adPlatform, Text adPlacement, Text adUnitId, Text adNetwork,
                              int prevAdNumber, float estimatedValue, Text currency, int precisionType);
    void LogViewInterstitialAd();
    void LogAdImpression(Text adPlatform, Text adNetwork, Text adUnitName, Text adFormat, Text currency,
                         double revenue);
    // Takes no currency, and neither does the agents' hook of the same name; AdjustAnalyticsAgent
    // labels the amount USD. The revenue must therefore be in US dollars, while LogAdImpression is
    // told its currency.
    void LogAdRevenue(double revenue, Text networkName, Text adUnitId, Text adPlacement);
    // The agents' hook of this name also has parameters for a public key and a receipt, which a
    // caller of this method cannot supply.
    void LogRevenue(double value, Text currency, Text transactionId, Text productId);
    void LogBussinessEvent(Text productName, Text productId, double localPrice, Text currency,
                           Text storeReceipt, Text storeTransactionId, Text screenName, Text promoCode);

    // These three return the members as they stand and load nothing, so they give -1 until a
    // number has been set.
    int BannerAdNumber() const { return _bannerAdViewNumberToday; }
    int InterstitialAdNumber() const { return _interstitialAdViewNumberToday; }
    int RewardedAdNumber() const { return _rewardedAdViewNumberToday; }
    int InterstitialAdViewCount() const { return _interstitialAdViewCount.Get(); }
    // A count with a key of its own; setting it leaves the number for today unchanged.
    void SetInterstitialAdViewCount(int count) { _interstitialAdViewCount.Set(count); }

    // User properties. They go straight to the analytics service, once it is ready.

    Routine ReportUserProperties();
    Routine ReportUserRetainedDays();
    // Takes strings by value where the other methods take views: the routine may wait for the
    // service, and by then the caller's text could be gone.
    Routine ReportFirebaseUserProperty(std::string property, std::string value);
    void AdjustAttributionChangedDelegate(const Attribution& attribution);

    // Public and unguarded: anyone holding the manager can change it, and a change here reports
    // nothing by itself.
    UserInfo PlayerInfo;
    Event<> OnRequiredUserPropertiesReported;

private:
    // What every report of one ad says about it.
    struct AdReport {
        // The texts are views, so a report must not outlive the call whose arguments it was built
        // from.
        Text platform;
        Text format;
        Text placement;
        Text unitId;
        Text network;
        // Has no default, unlike a counter, so whoever builds a report must give it.
        int number;

        // The parameters that each of its events opens with.
        EventParameters Parameters() const;
    };

    void OnAppPaused(bool pausedStatus);
    void OnDateChanged();
    void LogFirstOpenDate();
    void LogUserRetained();
    void LogSession();
    void LogOpenSecondTimeInDay(int dayOpen);
    void LogStartSession(int sessionCount);
    // An exact span and not a count of days. Chrono does not convert it to a coarser unit
    // implicitly, so a caller who wants whole days has to cast, which cuts off the remainder.
    std::chrono::microseconds TimeSinceFirstOpen() const;

    // The format travels inside the report, so this method and the two below can serve banners,
    // interstitials and rewarded ads alike.
    void LogBIAdImpression(const AdReport& ad, float MAXEstValueUSD);
    void LogBIAdClick(const AdReport& ad);
    void LogBIAdValue(const AdReport& ad, float estimatedValue, Text currency, int precisionType);
    // The amount has no currency beside it and must already be in US dollars.
    void AddAdValue(Text adFormat, float valueUSD);

    void StartReport();

    UtcTime _firstOpenDate;
    int _retainedDays = 0;
    // In seconds, with no default, so the constructor has to set it. At 1800, an absence of 1800
    // seconds begins a new session and one of 1799 does not.
    int _durationSessionTimeout;
    // Each counter is bound to its key here. Two counters with one key would overwrite each
    // other's saved value.
    StoredCounter _interstitialAdViewCount{KEY_VIEW_INTERSTITIAL_COUNT};
    // A real count is never negative, so -1 cannot be mistaken for a day without ads, which is 0.
    int _bannerAdViewNumberToday = -1;
    int _interstitialAdViewNumberToday = -1;
    int _rewardedAdViewNumberToday = -1;
    // Unlike the StoredCounter members, these plain floats do not save themselves: a change
    // reaches the preferences only where code writes it under the matching CUM_VALUE_USD or
    // CUM_SUM_VALUE_USD key.
    float _bannerCumValueUSD = 0;
    float _interstitialCumValueUSD = 0;
    float _rewardedCumValueUSD = 0;
    float _adCumSumValueUSD = 0;
    // The order here is the order of the calls, and the agents are destroyed together with the
    // manager.
    std::vector<std::unique_ptr<IAnalyticsAgent>> _analyticsAgents;
    // Borrowed, so the app service has to outlive the manager. Being a reference, it also keeps
    // the manager from being assigned.
    IMainAppService& _appService;
    RoutineHandle _report;
    StoredCounter _matchCount{KEY_MATCH_COUNT};
    StoredCounter _sessionCount{KEY_SESSION_COUNT};
    StoredCounter _dayMatchCount{KEY_DAY_MATCH_COUNT};
};

}  // namespace strandix
