/*
 * Plays the game by advancing a headless host one frame at a time and sending it pointer presses.
 * Waiting goes through WaitUntil, which tests a condition between frames and gives up after a
 * limit in game time. Tap finds its target in a snapshot, while Drag works out pixels from the
 * nodes' positions. Drag returns right after letting go; Move also waits for the board.
 */
#include "drive/driver.h"

#include <stdexcept>

#include "app/start_game.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "game/screens/transitions/ui_base_loading.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

HeadlessSettings SettingsFor(const Options& options, HeadlessSettings settings) {
    // Copied before the next line replaces the engine settings, then put back in front of the
    // game's own folders.
    const auto overlays = settings.engine.assetFolders;
    settings.engine = EngineSettingsFor(options);
    settings.engine.assetFolders.insert(settings.engine.assetFolders.begin(), overlays.begin(),
                                        overlays.end());
    settings.dataFolder = options.dataFolder;
    return settings;
}

bool IsCovered(const GameScene& game) {
    return !game.ui->Object().GetInChildren<UIBaseLoading>().empty();
}

}  // namespace

// The host is declared before the game, so it exists when StartGame runs and outlives the game on
// destruction.
Driver::Driver(const Options& options, HeadlessSettings standIns)
    : m_Host(SettingsFor(options, std::move(standIns))), m_Game(StartGame(options)) {}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // limit counts simulated seconds, not real ones.
    for (int frames = 0; !condition(); ++frames) {
        if (static_cast<float>(frames) * HeadlessHost::kFrameTime > limit) {
            throw std::runtime_error(fmt::format("waited {} s in vain for {} (on show: {})", limit, what,
                                                 fmt::join(State().screens, ", ")));
        }
        m_Host.Step();
    }
}

void Driver::WaitForScreen(std::string_view screen, float limit) {
    // Looked up once, so a wrong name fails at once instead of after the whole limit. The object
    // must stay alive during the wait.
    const SceneObject* object = m_Game.ui->Object().FindDescendant(screen);
    if (!object) throw std::runtime_error(fmt::format("there is no screen named {}", screen));
    WaitUntil(
        screen, [&] { return object->IsActiveInHierarchy() && !IsCovered(m_Game); }, limit);
}

void Driver::WaitForBoard() {
    WaitUntil("the board to settle", [this] {
        const GameState state = m_Game.controller->m_GameState;
        if (state == GameState::Win || state == GameState::Lose) return true;
        // A board without nodes does not count as settled, since no level is on it yet.
        return !m_Game.board->m_NodeHandlers.empty() && m_Game.board->IsSettled() && !IsCovered(m_Game);
    });
}

void Driver::Tap(std::string_view button) {
    // Looking is much dearer than a frame, and a player does not look sixty times a second either.
    constexpr int kFramesPerLook = 6;
    int frames = 0;
    // Looks on frames 0, 6, 12 and so on; in between, the short circuit skips the costly snapshot.
    WaitUntil(button, [&] { return frames++ % kFramesPerLook == 0 && State().buttons.contains(button); });

    // No frame has run since the condition held, so the button is still in this second snapshot.
    const Vector2 pixel = State().buttons.find(button)->second;
    m_Host.Press(pixel);
    m_Host.Release(pixel);
}

void Driver::Drag(int fromNode, int toNode) {
    const NodeRuntime* from = m_Game.board->FindNode(fromNode);
    const NodeRuntime* to = m_Game.board->FindNode(toNode);
    if (!from || !to) throw std::runtime_error(fmt::format("there are no nodes {} and {}", fromNode, toNode));

    const Vector2 start = Camera::Main()->WorldToScreen(from->Object().Position());
    const Vector2 end = Camera::Main()->WorldToScreen(to->Object().Position());
    // Near enough that no other neighbour is nearer, and short of where the dot would jump by itself.
    constexpr float kShortfall = 0.3f;
    // At 100 pixels per unit, a drag from x = 100 to x = 400 lets go 30 pixels short, at 370.
    const Vector2 letGo = end - DirectionOf(end - start) * kShortfall * Screen::PixelsPerUnit();

    constexpr int kSteps = 6;
    m_Host.Press(start);
    // The cast avoids integer division, which would give 0 until the last step. That step lands
    // exactly on letGo.
    for (int step = 1; step <= kSteps; ++step) m_Host.Hold(Lerp(start, letGo, float(step) / kSteps));
    m_Host.Release(letGo);
}

void Driver::Move(int fromNode, int toNode) {
    Drag(fromNode, toNode);
    WaitForBoard();
}

}  // namespace strandix
