/*
 * Checks the cached waits, the time service that steps registered workers, and two countdowns, one
 * fed with frame time and one with wall clock time. Most service tests register a CountingWorker,
 * let the stage run frames and compare what the worker received. The countdown tests need no
 * stage: they feed times in directly and then ask the flags, which matters because asking a flag
 * can use it up.
 */
#include <gmock/gmock.h>

#include "common/time/time_counter_triggered.h"
#include "common/time/time_manager.h"
#include "common/time/time_runner.h"
#include "common/time/yield_delay.h"
#include "engine/core/event.h"
#include "support/stage.h"

namespace strandix {
namespace {

using testing::ElementsAre;

// A worker that never ends by itself. All instances share the id "clock", so a lookup by id tells
// which of them the manager still holds.
struct CountingWorker : Trackable, ITimeWorker {
    void UpdateTime(float deltaTime) override {
        ++updates;
        seconds += deltaTime;
        if (onUpdate) onUpdate();
    }
    void UpdateTicks(std::int64_t now) override { ticks = now; }
    bool IsTimeOver() const override { return false; }
    std::string_view GetWorkerId() const override { return "clock"; }
    bool IsPaused() const override { return false; }
    void SetPaused(bool) override {}

    int updates = 0;
    float seconds = 0;
    std::int64_t ticks = 0;
    Action onUpdate;
};

TEST(CachedWaits, EachDurationHasOneWait) {
    const WaitFor& wait = YieldDelay::Wait(0.3f);
    // A second duration is cached in between, so the reference taken above must survive the cache
    // growing.
    EXPECT_EQ(YieldDelay::Wait(0.4f).Duration(), 0.4f);
    EXPECT_EQ(&YieldDelay::Wait(0.3f), &wait);
    EXPECT_EQ(wait.Duration(), 0.3f);
}

TEST(CachedWaits, EachSharedWaitLastsWhatItsNameSays) {
    using Scaled = YieldDelay::Scaled;
    const std::pair<WaitFor, float> cases[] = {
        {Scaled::WaitFor_0_Point_05_Sec, 0.05f},
        {Scaled::WaitFor_0_Point_10_Sec, 0.1f},
        {Scaled::WaitFor_0_Point_15_Sec, 0.15f},
        {Scaled::WaitFor_0_Point_20_Sec, 0.2f},
        {Scaled::WaitFor_0_Point_25_Sec, 0.25f},
        {Scaled::WaitFor_0_Point_33_Sec, 0.3333f},
        {Scaled::WaitFor_0_Point_50_Sec, 0.5f},
        {Scaled::WaitFor_0_Point_75_Sec, 0.75f},
        {Scaled::WaitFor_1_Sec, 1},
        {Scaled::WaitFor_2_Sec, 2},
        {Scaled::WaitFor_3_Sec, 3},
        {Scaled::WaitFor_4_Sec, 4},
        {Scaled::WaitFor_5_Sec, 5},
        {Scaled::WaitFor_6_Sec, 6},
        {Scaled::WaitFor_7_Sec, 7},
        {Scaled::WaitFor_8_Sec, 8},
        {Scaled::WaitFor_9_Sec, 9},
        {Scaled::WaitFor_10_Sec, 10},
    };
    for (const auto& [wait, seconds] : cases) {
        EXPECT_EQ(wait.GetKind(), WaitFor::Kind::Seconds) << seconds;
        EXPECT_EQ(wait.Duration(), seconds);
    }
    EXPECT_EQ(YieldDelay::WaitForEndOfFrame.GetKind(), WaitFor::Kind::EndOfFrame);
    EXPECT_EQ(YieldDelay::WaitForFixedUpdate.GetKind(), WaitFor::Kind::FixedStep);
}

TEST(TimeService, AWorkerIsSteppedOnceAFrameUntilItsRemovalTakesEffect) {
    // The stage comes first in these tests, so the manager in it is destroyed after the workers it
    // was given.
    Stage stage;
    auto& time = stage.Add<TimeManager>();
    CountingWorker first;
    CountingWorker second;
    time.AddTimeWorker(first);
    // A second registration changes nothing: three frames give 3 updates, not 6.
    time.AddTimeWorker(first);
    time.AddTimeWorker(second);
    stage.Step(3);
    EXPECT_EQ(first.updates, 3);
    // Workers receive ticks counted from far before 1970, and the conversion brings them back to
    // Unix seconds.
    EXPECT_EQ(TimeManager::SafeEpochTimeTicks(first.ticks), TimeManager::NowUtcTicks());
    EXPECT_GT(first.ticks, TimeManager::EpochOffset);

    time.RemoveTimeWorker(first);
    // Removal takes effect in the next frame. Until then the lookup still finds the first worker;
    // that frame drops it without another update, and the same id then leads to the second.
    EXPECT_EQ(time.GetTimeWorker("clock").Get(), &first);
    stage.Step();
    EXPECT_EQ(first.updates, 3);
    EXPECT_EQ(time.GetTimeWorker("clock").Get(), &second);
    EXPECT_FALSE(time.GetTimeWorker("other"));
}

TEST(TimeService, WorkersMayComeAndGoDuringThePass) {
    Stage stage;
    auto& time = stage.Add<TimeManager>();
    CountingWorker host;
    CountingWorker guest;
    auto doomed = std::make_unique<CountingWorker>();
    time.AddTimeWorker(host);
    time.AddTimeWorker(*doomed);
    // Runs in the middle of the pass. The guest must wait for the next frame, and the destroyed
    // worker must not be touched. In the second frame the guest is added again, which does not
    // double its updates.
    host.onUpdate = [&] {
        time.AddTimeWorker(guest);
        doomed.reset();
    };
    stage.Step();
    EXPECT_EQ(guest.updates, 0);
    stage.Step();
    EXPECT_EQ(guest.updates, 1);
}

TEST(TimeService, TimeSpentSkipsTheFrameAfterAnAbsenceAndOutlivesTheRun) {
    Stage stage;
    CountingWorker worker;
    stage.Add<TimeManager>().AddTimeWorker(worker);
    stage.Wait(2);
    stage.Host().Pause();
    stage.Host().Resume();
    stage.Host().Step(0.25f);
    stage.Host().GetEngine().SetFocused(false);
    stage.Host().GetEngine().SetFocused(true);
    stage.Host().Step(0.25f);
    stage.Wait(1);
    // The worker gets all the time: 2 + 0.25 + 0.25 + 1 = 3.5 seconds.
    EXPECT_NEAR(worker.seconds, 3.5f, 0.01f);

    stage.Restart();
    stage.Add<TimeManager>();
    stage.Wait(1);
    // The time spent leaves out both quarter-second frames, the one after the pause and the one
    // after the lost focus. That makes 3 seconds in the first run, and the second run adds 1 to
    // them.
    EXPECT_NEAR(TimeManager::Instance->TimeSpentInApp(), 4, 0.01f);
}

TEST(TimeService, TheWallClockSpeaksUnixSeconds) {
    const Stage stage;
    constexpr std::int64_t kNow = 1'772'625'600;
    EXPECT_EQ(TimeManager::NowUtcTicks(), kNow);
    // Ten seconds have gone by since the first argument. The answer is true while the second
    // argument is larger than that, so 11 gives true and 10 gives false.
    EXPECT_TRUE(TimeManager::IsOverUseUtc(kNow - 10, 11));
    EXPECT_FALSE(TimeManager::IsOverUseUtc(kNow - 10, 10));
    // Only numbers above the offset are taken for ticks and converted. The offset itself comes
    // back unchanged, and 10,000,000 ticks more make 1 second.
    EXPECT_EQ(TimeManager::SafeEpochTimeTicks(TimeManager::EpochOffset), TimeManager::EpochOffset);
    EXPECT_EQ(TimeManager::SafeEpochTimeTicks(TimeManager::EpochOffset + 10'000'000), 1);
    EXPECT_EQ(TimeManager::DateTimeFromLocalTicks(kNow),
              DateTime(std::chrono::March / 4 / 2026, std::chrono::hours(12), DateTimeKind::Local));
}

// The elapsed times at which the countdown triggers.
std::vector<float> Triggers(TimeCounterTriggered& timer, std::initializer_list<float> steps) {
    std::vector<float> times;
    for (const float step : steps) {
        timer.UpdateTime(step);
        // The flag is asked once after each step, so a step that passes several seconds adds one
        // entry at most.
        if (timer.FlagTrigger()) times.push_back(timer.GetEscapeTime());
    }
    return times;
}

TEST(Countdown, TriggersAtOnceAndThenOnEachWholeSecondWithoutCatchingUp) {
    TimeCounterTriggered timer(180, 1);
    // The second run must match the first, so Reset has to clear the elapsed time, the next
    // trigger and the pause.
    for (int run = 0; run < 2; ++run) {
        // The elapsed times are 0.25, 0.75, 1, 1.5, 4.5, 4.75 and 5. The jump to 4.5 passes the
        // seconds 2, 3 and 4 but triggers once, and the next trigger is at 5, not at 5.5.
        EXPECT_THAT(Triggers(timer, {0.25f, 0.5f, 0.25f, 0.5f, 3, 0.25f, 0.25f}),
                    ElementsAre(0.25f, 1, 4.5f, 5));
        timer.SetPaused(true);
        EXPECT_THAT(Triggers(timer, {10}), ElementsAre());
        EXPECT_EQ(timer.GetEscapeTime(), 5);
        timer.Reset();
    }
}

TEST(Countdown, ReportsItsEndOnceAndAgainAfterAnExtension) {
    TimeCounterTriggered timer(10, 1);
    timer.UpdateTime(10);
    // Exactly 10 of 10 seconds is not over yet; the limit has to be passed.
    EXPECT_FALSE(timer.FlagTimeOver());
    timer.UpdateTime(0.5f);
    EXPECT_TRUE(timer.FlagTimeOver());
    EXPECT_FALSE(timer.FlagTimeOver());

    // The limit becomes 40 and the end can be reported again, which happens at 10.5 + 30 = 40.5.
    timer.Add(30);
    EXPECT_FALSE(timer.FlagTimeOver());
    timer.UpdateTime(30);
    EXPECT_TRUE(timer.FlagTimeOver());
}

TEST(Countdown, ShowsTheWholeSecondsLeft) {
    // Minutes may pass 99, part seconds are dropped (59.5 left reads 00:59), and a countdown that
    // has run out stays at zero.
    const std::pair<float, std::string_view> cases[] = {
        {0, "100:00"}, {5820, "03:00"}, {5940.5f, "00:59"}, {6000, "00:00"}, {6100, "00:00"}};
    for (const auto& [elapsed, text] : cases) {
        TimeCounterTriggered timer(6000, 1);
        timer.UpdateTime(elapsed);
        EXPECT_EQ(timer.TimeStringRemainInMunite(), text);
    }
}

TEST(WallClockCountdown, TakesSecondsAndTicksAlike) {
    const auto ticksAt = [](int second) {
        return TimeManager::EpochOffset + second * TimeManager::TicksPerSecond;
    };
    TimeRunner timer(ticksAt(1000), 60, 10);
    timer.UpdateTicks(1055);
    EXPECT_TRUE(timer.FlagTrigger());
    timer.UpdateTicks(ticksAt(1060));
    // Triggers are counted from the last one, not from the start: 1060 is only 5 seconds after the
    // trigger at 1055, while 1065 is 10 after it. At 1060 exactly 60 seconds have passed, which is
    // not over yet.
    EXPECT_FALSE(timer.FlagTrigger());
    EXPECT_FALSE(timer.FlagTimeOver());
    timer.UpdateTicks(1065);
    EXPECT_TRUE(timer.FlagTrigger());
    EXPECT_TRUE(timer.FlagTimeOver());

    // The second argument is the new end, here in ticks while the start is in seconds. The old
    // length of 60 no longer applies, so 2031 is already over.
    timer.ResetTickStart(2000, ticksAt(2030));
    timer.UpdateTicks(2031);
    EXPECT_TRUE(timer.FlagTimeOver());
}

TEST(WallClockCountdown, WritesTheTimeLeftInThreeWays) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The first form keeps counting in minutes,
    // while the other two change to hours and then to days, and leave out the hours when there are
    // none, as 86,460 shows.
    const std::pair<int, std::string_view> cases[] = {
        {-5, "00:00|00:00|00:00"}, {125, "02:05|02:05|02:05"},        {3725, "62:05|1h 02|01:02:05"},
        {86'460, "1441:00|1d|1d"}, {97'200, "1620:00|1d 03h|1d 03h"},
    };
    for (const auto& [left, texts] : cases) {
        TimeRunner timer(1000, left, 1);
        timer.UpdateTicks(1000);
        EXPECT_EQ(fmt::format("{}|{}|{}", timer.TimeStringRemainInMunite(), timer.TimeStringType1(),
                              timer.TimeStringType2()),
                  texts);
    }
}

}  // namespace
}  // namespace strandix
