/*
 * Runs the real game in a window, with a coroutine beside it that prints a line at each stage for
 * the parent process to time. The window host is made before the game, and the coroutine is
 * started before the host's loop runs.
 */
#include <cstdio>

#include "app/start_game.h"
#include "bench/launch.h"
#include "common/flow/event_delegate.h"
#include "engine/scene/scene.h"
#include "game/screens/level/ui_win_level.h"

namespace strandix {
namespace {

constexpr float kPlayTime = 2;

void Say(const char* line) {
    std::puts(line);
    // Into a socket the output is buffered in blocks, so without the flush a line would arrive
    // late and spoil the timing.
    std::fflush(stdout);
}

Routine Report(GameScene game) {
    co_await WaitFor::EndOfFrame();
    Say("frame");

    // The level counts as up only when the board has nodes and the loading screen is no longer
    // active.
    while (game.board->m_NodeHandlers.empty() || game.ui->m_InitLoading->Object().IsActive())
        co_await WaitFor::EndOfFrame();
    Say("level");

    co_await WaitFor::Seconds(kPlayTime);
    // Announces the win directly instead of solving the map.
    EventDelegate::GameStateChanged.Raise(GameState::Win, "");
    while (!game.ui->GetUI<UIWinLevel>()->Object().IsActive()) co_await WaitFor::EndOfFrame();
    Say("won");
}

}  // namespace

int RunReportingGame(const std::filesystem::path& dataFolder) {
    const Options options{.size = ScreenMetrics().size, .dataFolder = dataFolder};
    WindowHost host(WindowSettingsFor(options));
    const GameScene game = StartGame(options);
    game.manager->StartRoutine(Report(game));
    return host.Run();
}

}  // namespace strandix
