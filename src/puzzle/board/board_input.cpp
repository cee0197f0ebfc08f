// From the pointer to a move. A press selects a dot, which then stays on its node and bends along the line to
// the nearest neighbour. It moves when the pointer reaches that node or lets go far enough along the line.
#include <algorithm>
#include <utility>

#include "common/audio/audio_manager.h"
#include "engine/graphics/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/system/haptics.h"
#include "engine/system/pointer.h"
#include "puzzle/board/board.h"
#include "puzzle/board/board_effects.h"
#include "puzzle/levels/strandix_constants.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/lines/connection_line.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

// A held dot snaps to a node when the drag along the line, and the pointer itself, have come this near.
constexpr float kSnapDistance = 0.2f;
constexpr float kSnapReach = 0.5f;
// The part of the line beyond which letting go makes the move.
constexpr float kMoveFraction = 0.25f;
// A longer drag is heard and felt.
constexpr float kLongDrag = 0.45f;
constexpr float kSamePositionSquared = 9.99999944e-11f;

// How far along the line a point lies: 0 at its start, 1 at its end. Nothing for a line without length.
std::optional<float> FractionAlong(Vector3 start, Vector3 end, Vector3 point) {
    const Vector3 direction = DirectionOf(end - start);
    const float length = glm::dot(end - start, direction);
    if (length == 0) return std::nullopt;
    return glm::dot(point - start, direction) / length;
}

bool IsSamePosition(Vector3 a, Vector3 b) {
    return glm::dot(a - b, a - b) < kSamePositionSquared;
}

void PlayMoveFeedback() {
    AudioManager::Instance->PlaySound(SoundId::DotMove, false, false);
    Haptics::Play(HapticEffect::HeavyImpact);
}

// The node that a dot moving to `target` lands on. Depth counts here, so of two nodes drawn one over the
// other the dot arrives at the one it was sent to.
const NodeRuntime* NodeAtTarget(const std::vector<Ref<NodeRuntime>>& nodes, Vector3 target) {
    const auto at = std::ranges::find_if(nodes, [&](const Ref<NodeRuntime>& node) {
        return glm::distance(node->Object().Position(), target) < StrandixConstants::DistanceEpsilon;
    });
    return at == nodes.end() ? nullptr : at->Get();
}

}  // namespace

void Board::PollPointer() {
    if (!m_InputEnabled || !m_CachedCamera) {
        CancelDrag();
    } else if (Pointer::WentDown()) {
        OnPointerDown(Pointer::Position());
    } else if (Pointer::IsHeld()) {
        OnPointerMove(Pointer::Position());
    } else if (Pointer::WentUp()) {
        OnPointerUp(Pointer::Position());
    }
}

void Board::OnPointerDown(Vector2 position) {
    const BoxCollider* hit = Raycast(*m_CachedCamera, position);
    if (!hit) return;

    m_IsPointerDown = true;
    InternalSelectDot(hit->Object().Get<Dot>());
}

void Board::InternalSelectDot(Dot* dot) {
    m_SelectedDot = nullptr;
    if (!IsInPlay(dot) || dot->dotState == DotState::Freeze) return;

    const NodeRuntime& node = *FindNode(dot->nodeIndex);
    m_StarterPoint = m_NearestPoint = m_DragPoint = node.Object().Position();
    m_ListVectorTo.clear();
    for (NodeRuntime* candidate : FindConnectedNode(node, *dot)) {
        m_ListVectorTo.push_back(candidate->Object().Position());
        candidate->SetMovable(!IsOccupied(m_ListVectorTo.back()));
    }

    dot->Select(dot->Object().Position());
    if (!m_ListVectorTo.empty()) m_SelectedDot = dot;
}

void Board::OnPointerMove(Vector2 position) {
    if (!m_IsPointerDown || !m_SelectedDot) return;

    const Vector3 world = m_CachedCamera->ScreenToWorld(position);
    m_NearestPoint =
        std::ranges::min(m_ListVectorTo, {}, [&](Vector3 target) { return glm::distance(target, world); });
    const std::optional<float> fraction = FractionAlong(m_StarterPoint, m_NearestPoint, world);
    if (!fraction) return;
    m_DragPoint = Lerp(m_StarterPoint, m_NearestPoint, Clamp01(*fraction));

    // The pointer reaches the target when it is near enough to the first node drawn there.
    const NodeRuntime* const snapNode = FindNode(m_NearestPoint);
    const bool reached = Distance2D(m_NearestPoint, m_DragPoint) < kSnapDistance && snapNode &&
                         Distance2D(snapNode->Object().Position(), world) <= kSnapReach;
    if (reached && !IsOccupied(m_NearestPoint)) {
        Snap();
    } else {
        m_SelectedDot->Drag(m_DragPoint, m_StarterPoint, m_NearestPoint);
    }
}

void Board::Snap() {
    DimNodes();
    const std::optional<BoardCheckedResult> result =
        InternalReleaseDot(m_SelectedDot.Get(), m_NearestPoint, m_StarterPoint, m_NearestPoint, m_DragPoint);
    m_CachedSelectedDot = std::exchange(m_SelectedDot, nullptr);

    if (result) {
        StartRoutine(AwaitInternalCheckBoard(result));
        return;
    }
    // Once the dot has arrived, a pointer that is still down carries it on.
    m_Reselection = Tweens::DelayedCall(Object(), StrandixConstants::DotMoveDuration,
                                        [this] { InternalSelectDot(m_CachedSelectedDot.Get()); });
    InternalCheckBoardCondition();
}

void Board::OnPointerUp(Vector2 position) {
    Dot* dot = m_SelectedDot.Get();
    ResetDrag();
    if (!dot) return;

    const Vector3 world = m_CachedCamera->ScreenToWorld(position);
    const float fraction = FractionAlong(m_StarterPoint, m_NearestPoint, world).value_or(0);
    const Vector3 projected = Lerp(m_StarterPoint, m_NearestPoint, fraction);
    const bool moves = fraction >= kMoveFraction && !IsOccupied(m_NearestPoint);

    const std::optional<BoardCheckedResult> result = InternalReleaseDot(
        dot, moves ? m_NearestPoint : m_StarterPoint, m_StarterPoint, m_NearestPoint, projected);
    if (result) {
        StartRoutine(AwaitInternalCheckBoard(result));
    } else if (moves && !HasFreeNode()) {
        InternalCheckBoardCondition();
    }
}

// Moves the dot to the target, or springs it back when that is where it started. Gives what the move calls
// for, although the dot is still on its way.
std::optional<Board::BoardCheckedResult> Board::InternalReleaseDot(Dot* selectedDot, Vector3 targetPosition,
                                                                   Vector3 startPosition, Vector3 endPosition,
                                                                   Vector3 projectedPosition) {
    if (!IsInPlay(selectedDot)) return std::nullopt;

    if (IsSamePosition(targetPosition, startPosition)) {
        selectedDot->Backward(projectedPosition, startPosition, endPosition);
    } else {
        selectedDot->Move(targetPosition, startPosition, endPosition);
        if (ConnectionLine* line = FindLine(startPosition, endPosition)) line->Signal();
    }
    if (Distance2D(projectedPosition, startPosition) > kLongDrag)
        Tweens::DelayedCall(Object(), StrandixConstants::DotMoveDuration, PlayMoveFeedback);

    if (const NodeRuntime* target = NodeAtTarget(m_NodeHandlers, targetPosition)) {
        if (target->nodeIndex == selectedDot->nodeIndex) return std::nullopt;
        CheckStackAtNode(FindNode(selectedDot->nodeIndex));
        selectedDot->nodeIndex = target->nodeIndex;
    }
    TurnRotatingLines();

    if (auto teleport = InternalCheckTeleport()) return teleport;
    return InternalCheckBoard();
}

void Board::TurnRotatingLines() {
    for (const auto& line : m_LineHandlers) {
        if (!line->m_IsRotated) continue;
        if (const NodeRuntime* pivot = FindNode(line->m_NodeIndex1))
            PlayEffect(BoardEffect::RotateSignal, pivot->Object().Position());
        line->MoveNext(m_NodeHandlers);
    }
}

// A node is taken by a dot that is drawn on it, and by one that is still on its way there.
bool Board::IsOccupied(Vector3 position) const {
    const NodeRuntime* node = FindNode(position);
    if (node && FindDot(node->nodeIndex)) return true;
    return std::ranges::any_of(m_DotHandlers, [&](const Ref<Dot>& dot) {
        return Distance2D(dot->Object().Position(), position) < StrandixConstants::DistanceEpsilon;
    });
}

bool Board::IsHolding(const Dot& dot) const {
    return m_SelectedDot.Get() == &dot || m_CachedSelectedDot.Get() == &dot;
}

// Ends the drag without a move. The rest of the press does nothing.
void Board::CancelDrag() {
    if (m_SelectedDot) m_SelectedDot->Backward(m_DragPoint, m_StarterPoint, m_NearestPoint);
    if (m_IsPointerDown) ResetDrag();
}

void Board::ResetDrag() {
    m_IsPointerDown = false;
    m_SelectedDot = nullptr;
    m_CachedSelectedDot = nullptr;
    m_Reselection.Kill();
    m_ListVectorTo.clear();
    DimNodes();
}

void Board::DimNodes() {
    for (const auto& node : m_NodeHandlers) node->SetMovable(false);
}

}  // namespace strandix
