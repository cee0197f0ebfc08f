// How dots come onto the board, where they are drawn, and how they go.
#include <fmt/format.h>

#include "common/helpers/collection_extension.h"
#include "common/pools/pool_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "puzzle/board/board.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

constexpr const char* kDotKey = "dot_spine";

}  // namespace

Dot* Board::CloneDot() {
    const Dot* original = PoolManager::Instance->TakeOrigin<Dot>(kDotKey);
    return original ? &Scene::Clone(*original, Object()) : nullptr;
}

void Board::PutInPlay(Dot& dot, const NodeRuntime& node) {
    dot.nodeIndex = node.nodeIndex;
    dot.Object().SetName(fmt::format("{}_{}_{}", kDotKey, dot.ToString(), node.nodeIndex));
    dot.Object().SetPosition(node.Object().Position());
    dot.Object().SetLocalScale(Vector3(1));
    dot.SetInteractable(true);
    if (m_IsLost) Dress(dot);
    m_DotHandlers.emplace_back(dot);
}

Dot* Board::InternalAttachDot(DotColor dotColor, const NodeRuntime& releatedNode) {
    Log::Info("InternalAttachDot {}", NameOf(dotColor));
    Dot* dot = dotColor == DotColor::None ? nullptr : CloneDot();
    if (!dot) return nullptr;

    dot->Init(dotColor);
    PutInPlay(*dot, releatedNode);
    Log::Info("InternalAttachDot {}", dot->Object().Name());
    return dot;
}

// For a node that has just lost a dot: it thaws, and puts out the next dot of its stack.
bool Board::CheckStackAtNode(NodeRuntime* node) {
    if (!node) return false;
    if (node->nodeType == NodeType::Freeze) node->SetNodeType(NodeType::None);
    if (node->stackColors.empty()) return false;

    if (Dot* dot = InternalAttachDot(CollectionExtension::FirstThenRemove(node->stackColors), *node))
        dot->Appear();
    node->UpdateStack();
    return true;
}

// Before a resolution animates a dot: takes it from the pointer, cuts short a move that is still under way,
// and draws it on the node it stands on.
void Board::Land(Dot& dot) {
    if (IsHolding(dot)) CancelDrag();
    Tweens::KillWithin(dot.Object());
    if (const NodeRuntime* node = FindNode(dot.nodeIndex))
        dot.Object().SetPosition(node->Object().Position());
}

void Board::DestroyDotsOutOfPlay() {
    for (Dot* dot : Object().GetInChildren<Dot>(/*includeInactive=*/true)) {
        if (IsInPlay(dot)) continue;
        // Destruction comes only after this frame is drawn.
        dot->Object().SetActive(false);
        dot->Object().Destroy();
    }
}

}  // namespace strandix
