/*
 * Compares each frame, screen and settled board with the rules of the game, throws at the first
 * one broken and tallies what was reached. Progress, time-outs and outcomes are judged against
 * what earlier frames left behind: the last level and state, a win not yet spent and whether the
 * developer panel was open. The order of the checks within a frame is therefore part of the rules.
 */
#include "play/soak/referee.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "common/time/time_manager.h"
#include "engine/graphics/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/ui_input.h"
#include "game/screens/level/ui_timer.h"
#include "game/screens/menus/ui_cheat_ingame.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

constexpr float kTolerance = 1e-3f;

// The arguments are evaluated even when the rule holds, so callers must guard pointers that may be
// null, as InspectDot does with cover and hit.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

void InspectDot(const Board& board, const Dot& dot) {
    const SceneObject& object = dot.Object();
    const Vector3 home = board.FindNode(dot.nodeIndex)->Object().Position();
    Require(object.IsActiveInHierarchy(), "{} is hidden", object.Name());
    Require(Distance2D(object.Position(), home) < kTolerance, "{} is not on node {}", object.Name(),
            dot.nodeIndex);
    // Frozen dots, and those the tutorial holds back, need not answer a press, so only their
    // visibility and place are checked.
    if (dot.dotState == DotState::Freeze || (board.m_IsTutorial && !dot.IsInteractable())) return;

    const Camera& camera = *Camera::Main();
    // Tests the press as a player would make it: from the middle of the collider to a pixel, then
    // through the interface and only then into the scene.
    const Vector2 pixel = camera.WorldToScreen(object.ToWorld({object.Get<BoxCollider>()->centre, 0}));
    const PointerBlocker* cover = UIInput::TargetAt(pixel);
    Require(!cover, "{} lies under {}", object.Name(), cover ? cover->Object().Name() : "");
    const BoxCollider* hit = Raycast(camera, pixel);
    Require(hit && &hit->Object() == &object, "a press on {} takes {}", object.Name(),
            hit ? hit->Object().Name() : "nothing");
}

}  // namespace

// Keeps m_Level, so the new start must find the progress that the last one had reached.
void Referee::WatchLaunch() {
    Count("launch");
    m_State = GameState::Init;
    m_HasWon = m_PanelWasOpen = m_TimeUpInMove = false;
}

void Referee::WatchFrame(const Driver& game) {
    if (!m_Log.lines.empty()) {
        // Any line in the log is a fault. The exchange empties the log, so the same line is not
        // reported twice.
        throw std::runtime_error("the game complained: " + std::exchange(m_Log.lines, {}).front().text);
    }
    const GameScene& scene = game.Game();
    WatchProgress(User().GetProgressionLevel());
    // Before WatchState, which clears m_TimeUpInMove but still needs to know whether this frame's
    // time-out came in mid-move.
    WatchTimeUp(scene);
    if (scene.controller->m_GameState != m_State) WatchState(game.State());
    // Set last, so the checks above see the panel as the previous frame left it. A jump is still
    // excused when the panel closes in that same frame.
    m_PanelWasOpen = scene.ui->GetUI<UICheatIngame>()->Object().IsActive();
}

void Referee::WatchProgress(int level) {
    if (level == m_Level) return;
    // A win pays for one step and is spent by any change of level. From 7 to 8 passes after a win;
    // from 7 to 9 does not, unless the panel was open.
    const bool earned = std::exchange(m_HasWon, false) && level - 1 == m_Level;
    Require(earned || m_PanelWasOpen, "progress went from level {} to {}", m_Level, level);
    m_Level = level;
}

// A time-out that comes while a move plays out waits for the move, and lets no other begin.
void Referee::WatchTimeUp(const GameScene& scene) {
    const GameState state = scene.controller->m_GameState;
    if (state == GameState::Win || state == GameState::Lose) return;
    const auto* timer = TimeManager::Instance->GetTimeWorker(UITimer::kWorkerId).As<IDetailedTimer>();
    const bool isTimeUp = timer && timer->GetEscapeTime() > timer->GetDuration();
    // The flag stays set after the board has come to rest, so input must remain off until
    // WatchState clears it.
    if (isTimeUp && scene.board->IsResolving()) m_TimeUpInMove = true;
    if (m_TimeUpInMove) Require(!scene.board->m_InputEnabled, "a move may begin after the time is up");
}

void Referee::WatchState(const GameSnapshot& state) {
    // Taken over before the return for the panel, or the same change would be seen again in every
    // frame.
    m_State = state.gameState;
    if (m_State == GameState::Win) m_HasWon = true;
    const bool hasEnded = m_State == GameState::Win || m_State == GameState::Lose;
    const bool wasTimeUpInMove = m_TimeUpInMove;
    // A pause leaves the time-out waiting; the attempt's end or a new attempt does not.
    if (m_State != GameState::Pause && m_State != GameState::Play) m_TimeUpInMove = false;
    if (m_PanelWasOpen) return;

    if (m_State == GameState::Continue) Count("continue");
    // A loss with time remaining can only count as running out of moves.
    if (m_State == GameState::Lose) Count(state.remaining > 0 ? "out_of_move" : "time_out");
    // Counts a win as well as a loss, since the waiting move may still clear the board.
    if (wasTimeUpInMove && hasEnded) Count("time_out in mid-move");
    if (m_State == GameState::Win) {
        Require(state.dotObjects == 0, "a win left {} dots", state.dotObjects);
        Count("win");
    }
}

// Counts looks, not visits: a screen that stays open is counted at every look.
void Referee::WatchScreen(const GameSnapshot& state) {
    for (const std::string& screen : state.screens) Count(screen);
    if (state.Shows("UIWinLevel")) Require(state.dotObjects == 0, "dots lie behind the win screen");
}

void Referee::InspectBoard(const Driver& game) {
    const Board& board = *game.Game().board;
    const GameSnapshot state = game.State();
    // An object left over from a split dot would show up here, which is why the board must have
    // been at rest for a while.
    Require(state.dotObjects == std::ssize(state.dots), "{} dot objects for {} dots in play",
            state.dotObjects, state.dots.size());
    Require(board.m_InputEnabled, "the board takes no input");
    Require(Distance2D(Camera::Main()->Object().Position(), Vector3(0)) < kTolerance,
            "the camera has drifted");
    const bool isHeld = TimeManager::Instance->GetTimeWorker(UITimer::kWorkerId)->IsPaused();
    // Holds both ways: the countdown must stand during the tutorial and run at any other time.
    Require(isHeld == state.Shows("UITutorial"), "the countdown {}",
            isHeld ? "stands" : "runs in the tutorial");

    // A set, so that dots sharing a node count as one place. On nine nodes, one to eight places
    // may be taken.
    std::set<int> taken;
    for (const auto& dot : board.m_DotHandlers) {
        InspectDot(board, *dot);
        taken.insert(dot->nodeIndex);
    }
    Require(!taken.empty(), "the board is clear but not won");
    Require(taken.size() < state.nodes.size(), "the board is full but not lost");
    Count("settled board");
    // Two digits keep the tally in numerical order, with 07 before 12.
    Count(fmt::format("map {:02}", state.map));
    if (state.level != state.map) Count("shuffled level");
}

void Referee::InspectPicture(const DrawList& picture) {
    const auto isPlaced = [](const DrawList::Vertex& vertex) {
        // Rejects infinities as well as NaN.
        return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y);
    };
    Require(std::ranges::all_of(picture.vertices, isPlaced), "something is drawn at no place");
}

}  // namespace strandix
