// The life of an install: first open, retention, sessions, finished matches and the daily reset.
// Retention counts UTC days, while the daily reset follows the local date.
#include <algorithm>

#include <fmt/format.h>

#include "engine/system/preferences.h"
#include "gameops/analytics/analytics_manager.h"
#include "gameops/values/text.h"
#include "gameops/values/wall_clock.h"

namespace strandix {
namespace {

using std::chrono::days;

// Compared for equality: a player who comes on day 6 and then on day 8 never sends day 7.
constexpr int kRetentionMilestones[] = {1, 3, 7, 14, 21, 28, 30};
constexpr int kSessionMilestones[] = {10, 15, 20};
constexpr int kLoyalSession = 3;

// A text that is no number counts as 0. Others are kept between the years 1 and 9999.
std::int64_t ReadUnixSeconds(std::string_view text) {
    // The bounds matter for damaged preferences: a number near the limits of 64 bits could
    // overflow the subtraction in LogSession.
    constexpr std::int64_t kEarliest = -62'135'596'800;
    constexpr std::int64_t kLatest = 253'402'300'799;
    return std::clamp(ParseLong(text).value_or(0), kEarliest, kLatest);
}

// Writes whole seconds as text, the form ReadUnixSeconds takes back, and saves at once because the
// app may be about to stop.
void StoreTimeNow(std::string_view key) {
    Preferences::SetString(key, std::to_string(WallClock::UnixSeconds()));
    Preferences::Save();
}

}  // namespace

AnalyticsManager::AnalyticsManager(int durationSessionTimeout, IMainAppService& appService)
    : _durationSessionTimeout(durationSessionTimeout), _appService(appService) {
    // The callbacks capture `this`, so they must not run once the manager is gone.
    _appService.SubscribeAppPause(*this, [this](bool pausedStatus) { OnAppPaused(pausedStatus); });
    _appService.SubscribeAppDateChanged(*this, [this] { OnDateChanged(); });
    _appService.SubscribeAppQuit(*this, [this] { SaveEnterBackgroundStartTime(); });
    // On a new date this sets the stored ad numbers to 0, and the reads below then give 0. On the
    // same date they bring back the numbers reached earlier.
    CheckToUpdateNewDateData();

    // The cumulative values have no part in the daily reset and carry on from the last run.
    _bannerCumValueUSD = Preferences::GetFloat(KEY_BANNER_AD_CUM_VALUE_USD);
    _interstitialCumValueUSD = Preferences::GetFloat(KEY_INTERSTITIAL_AD_CUM_VALUE_USD);
    _rewardedCumValueUSD = Preferences::GetFloat(KEY_REWARDED_AD_CUM_VALUE_USD);
    _adCumSumValueUSD = Preferences::GetFloat(KEY_AD_CUM_SUM_VALUE_USD);
    _bannerAdViewNumberToday = Preferences::GetInt(KEY_SHOW_BANNER_NUMBER_TODAY);
    _interstitialAdViewNumberToday = Preferences::GetInt(KEY_SHOW_INTERSTITIAL_NUMBER_TODAY);
    _rewardedAdViewNumberToday = Preferences::GetInt(KEY_SHOW_REWARDED_NUMBER_TODAY);
}

// The order matters: LogFirstOpenDate sets the date that the retained days and the session checks
// are measured from, and LogUserRetained sets the number that the report sends.
void AnalyticsManager::Start() {
    LogFirstOpenDate();
    LogUserRetained();
    LogSession();
    // LogSession returns early when the app was away only briefly, so the report is started here
    // too. If one is already running, this does nothing.
    StartReport();
}

void AnalyticsManager::OnAppPaused(bool pausedStatus) {
    if (pausedStatus) {
        SaveEnterBackgroundStartTime();
    } else {
        CheckToUpdateNewDateData();
        LogSession();
    }
}

void AnalyticsManager::OnDateChanged() {
    // Brings `_retainedDays` up to date before the routine below reports it. At local midnight the
    // UTC day may not have changed yet, as at two hours ahead of UTC, and the number then stays
    // the same.
    LogUserRetained();
    CheckToUpdateNewDateData();
    _appService.StartCoroutine(ReportUserRetainedDays());
}

void AnalyticsManager::SaveEnterBackgroundStartTime() {
    StoreTimeNow(KEY_ENTER_BACKGROUND_START_TIME);
}

void AnalyticsManager::CheckToUpdateNewDateData() {
    const auto today = WallClock::LocalDate();
    // The month always has two digits, so the text is unambiguous without padding the day: 5 March
    // 2024 gives "5032024". It is only compared for equality, so a clock set back to another date
    // also resets the counts.
    const std::string dayKey =
        fmt::format("{}{:02}{}", unsigned{today.day()}, unsigned{today.month()}, int{today.year()});
    if (Preferences::GetString(KEY_LAST_OPEN_DATE) == dayKey) return;

    Preferences::SetString(KEY_LAST_OPEN_DATE, dayKey);
    // Stored numbers and members are zeroed together, since a running manager counts in the
    // members and a new one loads the stored numbers.
    Preferences::SetInt(KEY_SHOW_BANNER_NUMBER_TODAY, 0);
    Preferences::SetInt(KEY_SHOW_INTERSTITIAL_NUMBER_TODAY, 0);
    Preferences::SetInt(KEY_SHOW_REWARDED_NUMBER_TODAY, 0);
    _bannerAdViewNumberToday = 0;
    _interstitialAdViewNumberToday = 0;
    _rewardedAdViewNumberToday = 0;
    SetDayMatchCount(0);
}

void AnalyticsManager::LogFirstOpenDate() {
    const std::string stored = Preferences::GetString(KEY_FIRST_OPEN_DATE);
    if (stored.empty()) {
        StoreTimeNow(KEY_FIRST_OPEN_DATE);
        // The first run keeps the exact time, while later runs read it back in whole seconds.
        _firstOpenDate = WallClock::Now();
    } else {
        _firstOpenDate = UtcTime(std::chrono::seconds(ReadUnixSeconds(stored)));
    }
}

std::chrono::microseconds AnalyticsManager::TimeSinceFirstOpen() const {
    return WallClock::Now() - _firstOpenDate;
}

void AnalyticsManager::LogUserRetained() {
    // Both times are cut to UTC midnight before subtracting. A first open at 23:50 and a return at
    // 00:10 give 1, though only 20 minutes passed. A clock set back before the first day gives a
    // negative number, which matches no milestone.
    const days retained =
        std::chrono::floor<days>(WallClock::Now()) - std::chrono::floor<days>(_firstOpenDate);
    _retainedDays = static_cast<int>(retained.count());
    PlayerInfo.RetainedDays = _retainedDays;
    if (std::ranges::count(kRetentionMilestones, _retainedDays) == 0) return;

    const std::string name = fmt::format(EVENT_RETAINED_USER_DAY, _retainedDays);
    // The event's name is also its key in the preferences, so each milestone is sent once per
    // install and not once per start. The mark is saved before sending.
    if (Preferences::GetInt(name) != 0) return;
    Preferences::SetInt(name, 1);
    Preferences::Save();
    TrackUAEvent(name);
}

void AnalyticsManager::LogSession() {
    // Without a stored time this reads 0, so the time away is huge and the very first start counts
    // as a session.
    const std::int64_t leftAt = ReadUnixSeconds(Preferences::GetString(KEY_ENTER_BACKGROUND_START_TIME, "0"));
    // Measured in seconds. With a timeout of 1800, a return after 600 continues the old session,
    // and one after exactly 1800 begins a new one.
    if (WallClock::UnixSeconds() - leftAt < _durationSessionTimeout) return;

    const int session = _sessionCount.Increment();
    if (session == kLoyalSession) {
        for (const auto& agent : _analyticsAgents) agent->LogLoyalUser();
    }
    if (session == 2) {
        // Day 1 is the day after the first open. Coming back by then is also coming back by day 2.
        for (const int dayOpen : {1, 2}) {
            // A second session 30 hours after the first open is under both 48 and 72 hours and
            // sends day 1 and day 2. After 60 hours it sends day 2 only.
            if (TimeSinceFirstOpen() < days(dayOpen + 1)) LogOpenSecondTimeInDay(dayOpen);
        }
    }
    LogStartSession(session);
    StartReport();
}

void AnalyticsManager::LogOpenSecondTimeInDay(int dayOpen) {
    TrackUAEvent(fmt::format(EVENT_OPEN_2ND_SESSION_DAY, dayOpen));
}

void AnalyticsManager::LogStartSession(int sessionCount) {
    if (std::ranges::count(kSessionMilestones, sessionCount) == 0) return;
    TrackEvent(fmt::format(EVENT_START_SESSION, sessionCount), true);
}

void AnalyticsManager::LogFinishedGameCount() {
    // The day's count goes back to 0 with the daily reset, while the count in the switch does not
    // and so passes each case once.
    _dayMatchCount.Increment();
    switch (_matchCount.Increment()) {
        case 1:
            // Only the first match has a time limit: 24 hours from the first open, not the end of
            // that date.
            if (TimeSinceFirstOpen() <= days(1)) TrackUAEvent(EVENT_FINISH_1ST_GAME_D1);
            break;
        case 2: TrackUAEvent(EVENT_FINISH_2ND_GAME); break;
        case 3: TrackEvent(EVENT_FINISH_3RD_GAME, true); break;
        case 5: TrackEvent(EVENT_FINISH_5TH_GAME, true); break;
        case 10: TrackEvent(EVENT_FINISH_10TH_GAME, true); break;
        default: break;
    }
}

void AnalyticsManager::LogTutorialFinished() {
    TrackUAEvent(EVENT_FINISHED_TUTORIAL);
}

}  // namespace strandix
