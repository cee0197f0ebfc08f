/*
 * Checks date arithmetic, Unix time conversion, calendar comparison and the text form of durations
 * against fixed dates. Week starts and local time come from the simulated device, so tests that
 * depend on them create a stage first.
 */
#include <gmock/gmock.h>

#include "common/helpers/date_time_extenstion.h"
#include "common/time/time_manager.h"
#include "support/stage.h"

namespace strandix {
namespace {

using namespace DateTimeExtenstion;
using namespace std::chrono_literals;
using Date = std::chrono::year_month_day;

// Half past seven is neither the start nor the end of a day, so a step that drops the time of day
// fails the comparison.
DateTime Evening(Date date) {
    return DateTime(date, 19h + 30min, DateTimeKind::Utc);
}

TEST(Dates, StepsKeepTheTimeOfDay) {
    const Stage stage;
    struct Case {
        DateTime (*step)(const DateTime&);
        Date from;
        Date to;
    };
    // Months clamp to their last day, so 31 January leads to 28 or 29 February, while a leap day
    // moved by a year rolls over to 1 March. Weeks start on Monday here: Sunday 8 March 2026
    // belongs to the week of 2 March, and NextWeek gives a Monday, not the same weekday.
    const Case cases[] = {
        {NextMonth, 2023y / 1 / 31, 2023y / 2 / 28},     {NextMonth, 2024y / 1 / 31, 2024y / 2 / 29},
        {NextMonth, 2023y / 12 / 15, 2024y / 1 / 15},    {PreviousMonth, 2024y / 1 / 31, 2023y / 12 / 31},
        {NextYear, 2024y / 2 / 29, 2025y / 3 / 1},       {PreviousYear, 2024y / 2 / 29, 2023y / 3 / 1},
        {LastDayOfMonth, 2024y / 2 / 3, 2024y / 2 / 29}, {FirstDayOfWeek, 2026y / 3 / 8, 2026y / 3 / 2},
        {FirstDayOfWeek, 2026y / 3 / 2, 2026y / 3 / 2},  {LastDayOfWeek, 2026y / 3 / 4, 2026y / 3 / 8},
        {NextWeek, 2026y / 3 / 4, 2026y / 3 / 9},        {PreviousWeek, 2026y / 3 / 4, 2026y / 2 / 23},
    };
    for (const Case& step : cases)
        EXPECT_EQ(step.step(Evening(step.from)), Evening(step.to)) << &step - cases;
}

TEST(Dates, WeeksAndUnixTimeFollowTheDevice) {
    Stage stage;
    stage.system.facts.firstDayOfWeek = std::chrono::Sunday;
    EXPECT_EQ(FirstDayOfWeek(Evening(2026y / 3 / 4)), Evening(2026y / 3 / 1));

    stage.Host().Clock().SetLocalOffset(-2h);
    // 3600 seconds is 01:00 UTC on 1 January 1970; two hours behind, the local clock shows 23:00
    // on 31 December. That is also why the evening of 1 January compares as a later day below.
    const DateTime local(1969y / 12 / 31, 23h, DateTimeKind::Local);
    EXPECT_EQ(UnixTimeStampToDateTime(3600), local);
    EXPECT_EQ(ToUnixTimeSeconds(local), 3600);
    EXPECT_EQ(ToUnixTimeSeconds(DateTime(1970y / 1 / 1, 1h, DateTimeKind::Utc)), 3600);
    EXPECT_EQ(CompareToDay(Evening(1970y / 1 / 1), 3600), 1);
}

TEST(Dates, ThoseThatDoNotExistAreRefused) {
    const DateTime leapDay = Evening(2024y / 2 / 29);
    EXPECT_EQ(SetMonth(leapDay, 4), Evening(2024y / 4 / 29));
    EXPECT_THROW(SetYear(leapDay, 2023), std::out_of_range);
    EXPECT_THROW(SetDay(leapDay, 30), std::out_of_range);
    // Cut to eight bits, 257 would become a valid 1, so the range must be checked before the
    // number is turned into a calendar day.
    EXPECT_THROW(SetDay(leapDay, 257), std::out_of_range);
    EXPECT_THROW(NextYear(Evening(9999y / 1 / 1)), std::out_of_range);
    EXPECT_THROW(TimeManager::DateTimeFromUtcTicks(1e300), std::out_of_range);
}

TEST(Dates, AreComparedByTheCalendarAlone) {
    const DateTime day = Evening(1970y / 1 / 2);
    EXPECT_EQ(CompareToDay(EndOfDay(day), StartOfDay(day)), 0);
    EXPECT_EQ(CompareToDay(EndOfDay(day), DateTime(1970y / 1 / 3)), -1);
    // 19:30 at eight hours behind UTC is already 3 January in UTC, yet it equals 2 January: the
    // date as written counts, not the instant.
    EXPECT_EQ(CompareToDay(DateTimeOffset{day, -8h}, TimeManager::EpochOffset + TimeManager::TicksPerDay), 0);
    EXPECT_TRUE(SameMonth(day, Evening(1970y / 1 / 31)));
    EXPECT_FALSE(SameMonth(day, Evening(1971y / 1 / 2)));
}

TEST(Durations, AreWrittenInTheirTwoLargestUnits) {
    // Negative input reads as zero and a second unit of zero is still written. Smaller units are
    // cut, not rounded: 90,061 seconds is 1d 1h 1m 1s and gives "1d 1h".
    const std::pair<int, std::string_view> cases[] = {{-5, "0m 0s"},     {125, "2m 5s"},
                                                      {3600, "1h 0m"},   {86'399, "23h 59m"},
                                                      {86'400, "1d 0h"}, {90'061, "1d 1h"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeSecondsConverter(seconds), text);
}

}  // namespace
}  // namespace strandix
