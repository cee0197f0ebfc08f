/*
 * Plays a headless game through the driver and records the processor time, allocations and draw
 * calls of its frames. The driver calls BeginFrame and EndFrame around a frame, EndFrame appends
 * to one shared list, and Record copies out of it the frames that a piece of play produced.
 * TimeFrames nests such recordings and reduces them to its figures. Background tasks go to a real
 * thread, and the play sleeps after a frame that leaves some unfinished.
 */
#include "bench/frames.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <span>
#include <thread>
#include <vector>

#include "bench/gauges.h"
#include "bench/headless_play.h"
#include "bench/saved_game.h"
#include "engine/graphics/graphics.h"
#include "platform/system/thread_task_runner.h"

namespace strandix {
namespace {

constexpr float kSettleTime = 2;
constexpr float kRestTime = 5;
constexpr float kAdvertisementLimit = 60;

// The real worker thread. While it is busy the frames come in real time, so that it gets as much done in a
// second of play as it does in a window.
class PacedWorker : public ITaskRunner {
public:
    void Run(std::function<void()> task) override {
        // Counted before the task is handed over, so that the worker cannot count it off first and
        // EndFrame cannot miss it.
        ++m_Unfinished;
        m_Runner.Run([this, task = std::move(task)] {
            task();
            --m_Unfinished;
        });
    }

    void EndFrame() const {
        if (m_Unfinished > 0)
            std::this_thread::sleep_for(std::chrono::duration<float>(HeadlessHost::kFrameTime));
    }

    void Finish() const {
        while (m_Unfinished > 0) EndFrame();
    }

private:
    // Declared ahead of the runner and so destroyed after it, because the tasks write to this from
    // the worker thread.
    std::atomic<int> m_Unfinished = 0;
    ThreadTaskRunner m_Runner;
};

struct Frame {
    double milliseconds;
    std::int64_t allocations;
    int drawCalls;
};

class TimedGame {
public:
    explicit TimedGame(int level) : m_Saved(level) {}
    // The worker uses the game's rasteriser.
    ~TimedGame() { m_Worker.Finish(); }

    Driver& Game() { return m_Game; }

    // The frames that run while `play` does.
    std::vector<Frame> Record(const Action& play) {
        // An index and not an iterator, since the list may move as it grows. Recordings can nest:
        // if an outer one starts at 10 and an inner one at 40, the inner one copies its frames
        // from 40 on and the outer one still gets them too.
        const auto first = std::ssize(m_Frames);
        play();
        return {m_Frames.begin() + first, m_Frames.end()};
    }

private:
    void BeginFrame() { m_Start = {ThreadMilliseconds(), AllocationCount()}; }
    void EndFrame() {
        // The gauges are read before the list grows, and BeginFrame reads them afresh, so the
        // list's own allocations are charged to no frame. The worker's sleep comes after the
        // reading for the same reason.
        m_Frames.push_back({ThreadMilliseconds() - m_Start.milliseconds,
                            AllocationCount() - m_Start.allocations, m_Graphics.drawCalls});
        m_Worker.EndFrame();
    }

    // The order matters: the game uses all the members above it, so it is made last and destroyed
    // first, before its folder is removed.
    SavedGame m_Saved;
    CountingGraphics m_Graphics;
    Frame m_Start{};
    std::vector<Frame> m_Frames;
    PacedWorker m_Worker;
    Driver m_Game{{.dataFolder = m_Saved.Folder()},
                  {.tasks = &m_Worker,
                   .graphics = &m_Graphics,
                   .drawEveryFrame = true,
                   .beforeFrame = [this] { BeginFrame(); },
                   .afterFrame = [this] { EndFrame(); }}};
};

template <class Field>
std::vector<double> Column(std::span<const Frame> frames, Field Frame::*field) {
    std::vector<double> values;
    for (const Frame& frame : frames) values.push_back(static_cast<double>(frame.*field));
    return values;
}

double AllocationsAtRest(TimedGame& timed) {
    HeadlessHost& host = timed.Game().Host();
    // The frames spent settling stay out of this sum, but an enclosing recording still gets them.
    host.Wait(kSettleTime);
    double total = 0;
    for (const Frame& frame : timed.Record([&] { host.Wait(kRestTime); })) total += double(frame.allocations);
    return total;
}

void Visit(Driver& game, std::string_view wayIn, std::string_view wayOut) {
    game.Tap(wayIn);
    game.Host().Wait(kSettleTime);
    game.Tap(wayOut);
    game.Host().Wait(kSettleTime);
}

void RunOutOfTimeAndContinue(Driver& game) {
    // In steps of a quarter of a second, a minute takes 240 steps.
    constexpr float kLongFrame = 0.25f;
    while (game.State().remaining > kRestTime) game.Host().Step(kLongFrame);
    game.Tap("OnButtonContinueClicked");
    game.Host().Wait(kSettleTime);
    game.WaitUntil(
        "the reward", [&] { return game.State().buttons.contains("AdClose"); }, kAdvertisementLimit);
    game.Host().Wait(kSettleTime);
    game.Tap("AdClose");
    game.Host().Wait(kSettleTime);
}

}  // namespace

FrameFigures TimeFrames(int level) {
    TimedGame timed(level);
    Driver& game = timed.Game();
    // The first frame draws the loading screen, and belongs to the launch.
    game.Host().Step();
    // Read after the first step, so that whatever was rasterised up to then drops out of the
    // difference taken at the end.
    const int rasterisedAtLaunch = Graphics::RasterisedLate();

    // Of the loading screen only the last frame counts, which starts on the level.
    const std::vector<Frame> loading = timed.Record([&] { game.WaitForScreen("UIGameplay"); });

    FrameFigures figures;
    std::vector<Frame> play;
    const std::vector<Frame> all = timed.Record([&] {
        game.WaitForBoard();
        figures.allocationsAtRest += AllocationsAtRest(timed);
        play = timed.Record([&] {
            Solve(game);
            game.WaitForScreen("UIWinLevel");
        });
        // Adds to the sum from the board, so the figure covers two rests of five seconds each.
        figures.allocationsAtRest += AllocationsAtRest(timed);
        game.Tap("OnButtonNextClicked");
        game.WaitForBoard();
        Visit(game, "OnButtonSettingClicked", "OnButtonCloseClicked");
        Visit(game, "OnButtonCollectionClicked", "OnButtonBackClicked");
        RunOutOfTimeAndContinue(game);
    });

    figures.median = Percentile(Column(play, &Frame::milliseconds), 0.5);
    // Of 250 frames this takes the 248th in rising order, so the two slowest show only in the
    // worst frame.
    figures.percentile99 = Percentile(Column(play, &Frame::milliseconds), 0.99);
    figures.drawCalls = std::ranges::max(Column(play, &Frame::drawCalls));
    figures.worst = std::ranges::max(Column(all, &Frame::milliseconds));
    // The long recording begins after the loading screen, so the frame that starts on the level
    // has to be brought in here.
    figures.worst = std::max(figures.worst, loading.back().milliseconds);
    figures.rasterisedLate = Graphics::RasterisedLate() - rasterisedAtLaunch;
    return figures;
}

}  // namespace strandix
