/*
 * Checks what the app reports to the analytics and attribution services as sessions, days and
 * matches pass. Launch starts an app whose services are ready, while Initialize leaves them
 * pending so that queueing can be seen. Tests then move the clock, leave, quit or relaunch, and
 * compare the events and properties each service received. Counters and dates live in Preferences
 * and outlast a relaunch, whereas the recorded events start afresh with it. Drain empties a list
 * within a run. The clock starts at noon UTC on 4 March 2026.
 */
#include "gameops/ops_rig.h"

namespace strandix {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Sessions, retention and matches. In the packaged configuration an event's token is its name.
using Milestones = OpsRig;

TEST_F(Milestones, ASessionBeginsAfterTheTimeOutWhetherAwayOrClosed) {
    Launch();
    EXPECT_EQ(Preferences::GetString("FIRST_OPEN_DATE_APPSFLYER"), "1772625600");
    EXPECT_EQ(Analytics().SessionCount(), 1);
    EXPECT_THAT(attribution->events, IsEmpty());

    // Both ways of being away share one limit: 29 seconds continue the session and 30 begin a new
    // one.
    LeaveFor(29s);
    Relaunch(29s);
    EXPECT_EQ(Analytics().SessionCount(), 1);
    LeaveFor(30s);
    EXPECT_EQ(Analytics().SessionCount(), 2);
    Relaunch(30s);
    // A clock set back gives a negative absence, which must not count as a session. The total
    // stays 3 and the first open date is kept.
    LeaveFor(-1h);
    EXPECT_EQ(Preferences::GetInt("SESSION_COUNT"), 3);
    EXPECT_EQ(Preferences::GetString("FIRST_OPEN_DATE_APPSFLYER"), "1772625600");
}

TEST_F(Milestones, SessionsAreAnnouncedToTheRightServices) {
    Launch();
    for (int session = 2; session <= 31; ++session) LeaveFor(1min);
    // The second session falls on the first day, so it counts for both d1 and d2. These
    // second-session events go to attribution alone, and nothing is announced beyond the 20th.
    EXPECT_THAT(attribution->events,
                ElementsAre("open_2nd_session_d1", "open_2nd_session_d2", "loyal_users", "start_10th_session",
                            "start_15th_session", "start_20th_session"));
    EXPECT_THAT(analytics->events,
                ElementsAre("LoyalUsers", "start_10th_session", "start_15th_session", "start_20th_session"));
}

TEST_F(Milestones, ALateSecondSessionCountsForDayTwoOrNotAtAll) {
    Launch();
    Relaunch(48h);
    EXPECT_THAT(attribution->events, ElementsAre("open_2nd_session_d2"));

    // Makes the next start the second session again, now 72 hours after the first open. It is too
    // late for d1 and d2, so just the retention event remains.
    Analytics().SetSessionCount(1);
    Relaunch(24h);
    EXPECT_THAT(attribution->events, ElementsAre("retained_user_day_3"));
}

TEST_F(Milestones, EachRetentionDayIsSentOnceAndAMissedOneNever) {
    Launch();
    // Moves the count past the last session milestone, so that the lists below hold retention
    // events alone.
    Analytics().SetSessionCount(100);
    Lines sent;
    for (int day = 1; day <= 31; ++day) {
        // The app does not run on this day. It is a milestone, and day 15 must not make up for it.
        if (day == 14) {
            Quit(24h);
            continue;
        }
        // Some days begin with a start, the others while the app runs.
        if (day % 2 == 1) {
            Relaunch(24h);
        } else {
            Pass(24h);
            stage.Step();
        }
        EXPECT_EQ(Analytics().RetainedDays(), day);
        std::ranges::copy(attribution->events, std::back_inserter(sent));
        // A second start on the same day must not send the day's event again.
        Relaunch();
        EXPECT_THAT(attribution->events, IsEmpty());
    }
    EXPECT_THAT(sent, ElementsAre("retained_user_day_1", "retained_user_day_3", "retained_user_day_7",
                                  "retained_user_day_21", "retained_user_day_28", "retained_user_day_30"));
}

TEST_F(Milestones, TheDailyResetFollowsTheLocalDateAndRetentionThatOfUtc) {
    // Noon UTC becomes 22:00 local time. One hour later the date is the same and the counters
    // survive the relaunch; after two it is midnight on the 5th locally, but still 14:00 on the
    // 4th in UTC.
    stage.Host().Clock().SetLocalOffset(10h);
    Launch();
    EXPECT_EQ(Preferences::GetString("LAST_OPEN_DATE"), "4032026");
    Analytics().LogFinishedGameCount();
    Analytics().LogBIAdImpressionBanner("max", "", "unit", "net", 0.5f);
    Relaunch(1h);
    EXPECT_EQ(Analytics().BannerAdNumber(), 1);
    EXPECT_EQ(Analytics().DayMatchCount(), 1);

    Pass(1h);
    stage.Step();
    EXPECT_EQ(Preferences::GetString("LAST_OPEN_DATE"), "5032026");
    EXPECT_EQ(Analytics().BannerAdNumber(), 0);
    // The default of -1 shows that the zero was written and is not just a missing key.
    EXPECT_EQ(Preferences::GetInt("SHOW_BANNER_NUMBER_TODAY", -1), 0);
    EXPECT_EQ(Analytics().DayMatchCount(), 0);
    // The daily counters were reset, but the total of matches and the summed banner value below
    // have to carry on.
    EXPECT_EQ(Analytics().MatchCount(), 1);
    EXPECT_EQ(Analytics().RetainedDays(), 0);
    EXPECT_EQ(Preferences::GetFloat("BANNER_AD_CUM_VALUE_USD"), 0.5f);
}

TEST_F(Milestones, FinishedMatchesAreAnnouncedTheFirstOnlyWithinADay) {
    Launch();
    for (int match = 1; match <= 11; ++match) Analytics().LogFinishedGameCount();
    EXPECT_THAT(Drain(attribution->events),
                ElementsAre("finish_1st_game_d1", "finish_2nd_game", "finish_3rd_game", "finish_5th_games",
                            "finish_10th_games"));
    EXPECT_THAT(analytics->events, ElementsAre("finish_3rd_game", "finish_5th_games", "finish_10th_games"));

    // Counts the next match as the first again, a day too late for d1. No step follows the jump in
    // time, so the retention event of that day does not mix in.
    Analytics().SetMatchCount(0);
    Pass(24h);
    Analytics().LogFinishedGameCount();
    EXPECT_THAT(attribution->events, IsEmpty());
}

TEST_F(Milestones, DamagedStoredValuesDoNoHarm) {
    // Today is day 20516 since 1970. Text that is no number counts as time 0, giving 20516 days.
    // The largest value is held at the end of the year 9999, day 2932896, giving 20516 - 2932896 =
    // -2912380; the smallest at the start of year 1, day -719162, giving 739678.
    const std::pair<const char*, int> retainedDays[] = {
        {"yesterday", 20516}, {"9223372036854775807", -2912380}, {"-9223372036854775808", 739678}};
    for (const auto& [time, expected] : retainedDays) {
        // The values are planted while no app is running, so the next launch has to read them.
        // Removing the join date makes it be worked out again from the damaged time.
        Quit();
        Preferences::SetString("FIRST_OPEN_DATE_APPSFLYER", time);
        Preferences::SetString("ENTER_BACKGROUND_START_TIME", time);
        Preferences::DeleteKey("USER_PROPERTY_JOIN_DATE");
        for (const char* key : {"SESSION_COUNT", "MATCH_COUNT", "VIEW_INTERSTITIAL_COUNT",
                                "SHOW_BANNER_NUMBER_TODAY", "SHOW_INTERSTITIAL_NUMBER_TODAY"}) {
            // One more count would overflow, so the counters have to stop at the maximum.
            Preferences::SetInt(key, INT32_MAX);
        }
        Launch();
        Analytics().LogFinishedGameCount();
        // Two such values added together exceed the largest float, about 3.4e38.
        app->OnBannerAdRefresh("", "", "", 3e38f);
        app->OnInterstitialAdShow("", "", "", 3e38f, VideoAdType::InterNormal);
        stage.Step();
        EXPECT_EQ(Analytics().RetainedDays(), expected);
        EXPECT_EQ(Analytics().SessionCount(), INT32_MAX);
    }
}

using Agents = OpsRig;

TEST_F(Agents, AnalyticsQueuesUntilReadyThenSendsEventsPropertiesAndScreens) {
    Initialize();
    Analytics().TrackSceneName("Menu", "Screen");
    Analytics().TrackEvent("one", false);
    Analytics().SetUserProperty("colour", "red");
    Analytics().TrackEventWithParameters("two", {{"n", 2}}, false);
    Analytics().TrackUAEvent("for_attribution_only");
    stage.Wait(1);
    EXPECT_THAT(analytics->everything, IsEmpty());

    AnalyticsBecomesReady();
    EXPECT_TRUE(analytics->collecting);
    // Waiting items leave by kind: events first, then properties, then screens, although the
    // screen was tracked first. Only the first four are compared because the app's own user
    // properties follow them.
    EXPECT_THAT(std::span(analytics->everything).first(4),
                ElementsAre("one", "two n=2", "colour=red", "view name='Menu' class='Screen'"));
    Analytics().TrackEvent("three", false);
    EXPECT_EQ(analytics->events.size(), 4U);
}

TEST_F(Agents, NothingGoesOutWhenTheAnalyticsServiceIsUnavailable) {
    Initialize();
    analytics->answerCheck(DependencyStatus::Unavailable);
    Analytics().TrackEvent("one", false);
    stage.Wait(1);
    EXPECT_FALSE(app->IsFirebaseReady());
    EXPECT_THAT(analytics->everything, IsEmpty());
    // Remote settings are not touched either, and the failed check leaves nothing in the log.
    EXPECT_THAT(remote->defaults, IsEmpty());
    EXPECT_THAT(stage.log.lines, IsEmpty());
}

TEST_F(Agents, AttributionQueuesMappedEventsButNotAdRevenue) {
    // Names and tokens are paired by position: "one" goes out as t1, in_app_purchase as t2 and
    // show_ad as t3.
    Configure("event_names", "one;in_app_purchase;show_ad");
    Configure("android_event_tokens", "t1;t2;t3");
    Initialize();
    Analytics().TrackUAEventWithParameters("one", {{"a", 1.5f}, {"b", true}, {"c", {}}});
    // The flag decides whether attribution gets the event too. This one is kept back by false, the
    // next one has no token.
    Analytics().TrackEvent("one", false);
    Analytics().TrackEvent("unmapped", true);
    app->LastPurchase = {"gems", 2.5f, "EUR", "tx"};
    app->LogAdjustRevenue();
    Analytics().LogAdRevenue(0.5, "net", "unit", "place");
    // Ad revenue passes at once, while the mapped events wait for the ad service and then leave in
    // the order they were made.
    EXPECT_THAT(Drain(attribution->events), ElementsAre("source 0.5 USD net unit place"));

    AdServiceBecomesReady();
    Analytics().LogBIAdImpressionBanner("max", "", "unit", "net", 0);
    EXPECT_THAT(attribution->events,
                ElementsAre("t1 a=1.5 b=True c=", "t2 2.5 EUR tx transaction_id=tx product_id=gems", "t3"));
}

TEST_F(Agents, UnpairedTokensAreReportedAndNoEventIsAttributed) {
    Configure("event_names", "one;two");
    Configure("android_event_tokens", "t1");
    Launch();
    // "one" does have a token, but unequal lists switch off the whole mapping, since no pair can
    // be relied on.
    Analytics().TrackUAEvent("one");
    EXPECT_THAT(attribution->events, IsEmpty());
    EXPECT_THAT(stage.log.Take(LogLevel::Error),
                ElementsAre("Missing length compare eventNames and eventTokens"));
}

TEST_F(Agents, ParametersAreTypedAndTextIsCutAfter100WholeCharacters) {
    Launch();
    const std::string letters(99, 'a');
    Analytics().TrackEventWithParameters(
        "e", {{"i", std::int8_t{-3}}, {"u", 7U}, {"f", 0.5f}, {"d", 2.0}, {"b", false}, {"none", {}}}, false);
    // 99 letters and an é are 100 characters but 101 bytes in UTF-8, and they stay whole. With two
    // stars the text has 101 characters and loses the last one, not part of its bytes.
    Analytics().TrackEventWithParameters("e", {{"t", letters + "é"}}, false);
    Analytics().TrackEventWithParameters("e", {{"t", letters + "★★"}}, false);
    EXPECT_THAT(analytics->events, ElementsAre("e i=-3 u=7 f=0.5d d=2d b='False' none=''",
                                               "e t='" + letters + "é'", "e t='" + letters + "★'"));
}

// The service takes signed 64-bit numbers only, so a larger unsigned one goes out as its digits.
TEST_F(Agents, AnUnsignedNumberBeyondTheSignedRangeKeepsItsValue) {
    Configure("event_names", "e");
    Configure("android_event_tokens", "t");
    Launch();
    // The first value is the largest that still fits and stays a number; the second has to become
    // text. Attribution writes both as plain digits.
    const NamedValues parameters{{"top", std::uint64_t{INT64_MAX}}, {"big", UINT64_MAX}};
    Analytics().TrackEventWithParameters("e", parameters, true);
    EXPECT_THAT(analytics->events, ElementsAre("e top=9223372036854775807 big='18446744073709551615'"));
    EXPECT_THAT(attribution->events, ElementsAre("t top=9223372036854775807 big=18446744073709551615"));
}

using UserProperties = OpsRig;

TEST_F(UserProperties, EachGoesOutOnceOrWhenItChangesButTrackingEveryTime) {
    // At this offset noon UTC is already 01:00 on 5 March, and the join date follows the local
    // day.
    stage.Host().Clock().SetLocalOffset(13h);
    Launch();
    EXPECT_THAT(analytics->properties, ElementsAre("Device=Phone_392_850", "JoinDate=20260305", "Version=1.2",
                                                   "RetainedDays=0", "LimitedAdTracking=False"));
    Relaunch();
    EXPECT_THAT(analytics->properties, ElementsAre("LimitedAdTracking=False"));
    // The device name is filled in on each run, even when it is not sent again.
    EXPECT_EQ(Analytics().PlayerInfo.Device, "Phone_392_850");

    device->app.version = "1.3";
    device->info.limited = true;
    Relaunch(24h);
    EXPECT_THAT(Drain(analytics->properties),
                ElementsAre("Version=1.3", "RetainedDays=1", "LimitedAdTracking=True"));

    Pass(24h);
    stage.Step();
    // Five days back from day 2 gives 2 - 5 = -3. The value is stored, but a negative one is not
    // sent.
    Pass(-days(5));
    stage.Step();
    EXPECT_THAT(analytics->properties, ElementsAre("RetainedDays=2"));
    EXPECT_EQ(Preferences::GetInt("USER_PROPERTY_RETAINEDDAYS"), -3);
}

TEST_F(UserProperties, RetainedDaysThatNeverWentOutAreLeftToTheNextRun) {
    Initialize();
    Pass(24h);
    // The day is counted while the service is still pending. It must not be marked as sent, or the
    // next run would leave it out.
    stage.Step(2);
    Relaunch();
    EXPECT_THAT(analytics->properties, Contains("RetainedDays=1").Times(1));
}

TEST_F(UserProperties, ReportsThatWaitTogetherSendEverythingOnce) {
    Initialize();
    LeaveFor(24h);
    LeaveFor(24h);
    AnalyticsBecomesReady();
    // The start and both returns queued a report each, yet the five properties go out once, with
    // the newest day count.
    EXPECT_EQ(analytics->properties.size(), 5U);
    EXPECT_THAT(analytics->properties, Contains("RetainedDays=2"));
}

TEST_F(UserProperties, AFailedDisplayQueryIsTriedAgainInTheNextSession) {
    device->display.reset();
    Launch();
    EXPECT_THAT(stage.log.Take(LogLevel::Exception), ElementsAre("no display"));
    // The failed query holds back the other properties too, so that the next session can send the
    // complete set.
    EXPECT_THAT(analytics->properties, IsEmpty());

    device->display = {2, 2560, 1600, 320, 320};
    LeaveFor(1min);
    // The size is in points with the shorter side first: 1600 / 2 = 800 and 2560 / 2 = 1280.
    EXPECT_THAT(analytics->properties, Contains("Device=Tablet_800_1280"));
}

TEST_F(UserProperties, TheFirstNamedNetworkIsTheMediaSourceForGood) {
    Launch();
    analytics->properties.clear();
    // The empty name must not use up the single chance, and the second name must not replace the
    // first.
    for (const char* network : {"", "First", "Second"}) {
        attribution->config->onAttributionChanged({network});
        stage.Step();
    }
    EXPECT_THAT(analytics->properties, ElementsAre("Mediasource=First"));
    EXPECT_EQ(Preferences::GetString("ADJUST_MEDIASOURCE"), "First");
}

}  // namespace
}  // namespace strandix
