// The board's life cycle: its frames, being hidden and shown, and being emptied.
#include "puzzle/board/board.h"

#include <algorithm>
#include <utility>

#include "common/flow/event_delegate.h"
#include "common/pools/pool_manager.h"
#include "engine/graphics/camera.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/lines/connection_line.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

// A dot this near to its node has arrived.
constexpr float kRestDistance = 1e-3f;

}  // namespace

void Board::OnStart() {
    m_CachedCamera = Camera::Main();
    for (const auto& node : m_NodeHandlers) node->Object().Destroy();
    EventDelegate::OnDotAction.Subscribe(*this, &Board::OnAnyDotDoAction);
}

void Board::OnDestroy() {
    EventDelegate::OnDotAction.Unsubscribe(*this);
}

void Board::OnAnyDotDoAction(DotAction) {}

void Board::OnUpdate() {
    CatchUp();
    PollPointer();
}

void Board::OnLateUpdate() {
    // A routine or a tween may have shown the board since the update.
    CatchUp();
    SpreadSharedDots(m_DotHandlers);
}

void Board::OnDisable() {
    m_WasHidden = true;
}

// The system ends the press when it takes the focus, and that must not count as letting go.
void Board::OnFocus(bool focused) {
    if (!focused) CancelDrag();
}

// Waits for the first frame rather than the moment of showing, since a replay shows the board only to
// release it.
void Board::CatchUp() {
    if (!std::exchange(m_WasHidden, false)) return;

    StopAllRoutines();
    CancelDrag();
    FinishResolutions();
    if (m_IsTutorial) StartRoutine(AwaitEndTutorial());
    // Those that have only just come out would have finished appearing by now.
    for (const auto& dot : m_DotHandlers) dot->SetInteractable(true);
    FinishBuild();
    if (!m_NodeHandlers.empty()) InternalCheckBoardCondition();
}

void Board::Release() {
    StopAllRoutines();
    Tweens::KillWithin(Object());
    ResetDrag();
    // The countdown stays held: the next level starts its own.
    if (m_IsTutorial) CloseTutorial();
    ReleasePieces();

    m_BuildPhase = BuildPhase::Done;
    m_BuildCallback = nullptr;
    m_RunningResolutions = 0;
    m_Collections.clear();
    m_IsLost = false;
    m_WasHidden = false;
}

void Board::ReleasePieces() {
    for (const auto& line : std::exchange(m_LineHandlers, {})) {
        line->ResetLook();
        PoolManager::Instance->Release(*line);
    }

    m_DotHandlers.clear();
    DestroyDotsOutOfPlay();

    for (const auto& node : std::exchange(m_NodeHandlers, {})) {
        node->nodeColors.clear();
        node->stackColors.clear();
        node->ResetLook();
        PoolManager::Instance->Release(*node);
    }
}

bool Board::IsSettled() const {
    const bool busy = m_WasHidden || m_BuildPhase != BuildPhase::Done || m_IsPointerDown ||
                      m_RunningResolutions > 0 || m_EndgameCoroutine.IsRunning();
    const auto isAtRest = [&](const Ref<Dot>& dot) {
        const NodeRuntime* node = FindNode(dot->nodeIndex);
        const bool isHome =
            !node || Distance2D(dot->Object().Position(), node->Object().Position()) < kRestDistance;
        return isHome && (dot->IsInteractable() || m_IsTutorial);
    };
    return !busy && std::ranges::all_of(m_DotHandlers, isAtRest);
}

}  // namespace strandix
