// Finding nodes, lines, neighbours and dots. Boards are small, so every search is a plain scan.
#include <algorithm>

#include "common/helpers/collection_extension.h"
#include "puzzle/board/board.h"
#include "puzzle/board/dot_list.h"
#include "puzzle/levels/strandix_constants.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/lines/connection_line.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

// Pieces are tried in list order and empty references skipped, so the earliest match wins. Null
// means that none passed.
template <class Piece, class Test>
Piece* FindFirst(const std::vector<Ref<Piece>>& pieces, Test test) {
    for (const auto& piece : pieces) {
        if (piece && test(*piece)) return piece.Get();
    }
    return nullptr;
}

// `traveller` is a colour or a list of colours.
template <class Traveller>
std::vector<NodeRuntime*> FindNeighbours(const Board& board, const Node& node, const Traveller& traveller) {
    std::vector<NodeRuntime*> neighbours;
    for (const auto& line : board.m_LineHandlers) {
        NodeRuntime* other = board.FindNode(line->ConnectedNode(node.nodeIndex, traveller));
        // Two lines may lead to the same node. It is listed once, because FindSideDots counts
        // neighbours and one node must not pass for two.
        if (other && std::ranges::count(neighbours, other) == 0) neighbours.push_back(other);
    }
    return neighbours;
}

}  // namespace

NodeRuntime* Board::FindNode(int index) const {
    // A negative index stands for no node, even if a node should carry one.
    if (index < 0) return nullptr;
    return FindFirst(m_NodeHandlers, [&](const Node& node) { return node.nodeIndex == index; });
}

// Depth is left out, so of two nodes drawn one over the other this gives the first in the list.
NodeRuntime* Board::FindNode(Vector3 position) const {
    return FindFirst(m_NodeHandlers, [&](const Node& node) {
        return Distance2D(node.Object().Position(), position) < StrandixConstants::DistanceEpsilon;
    });
}

ConnectionLine* Board::FindLine(const Node* node1, const Node* node2) const {
    // Taking null here lets the overload below pass on its two searches unchecked.
    if (!node1 || !node2) return nullptr;
    const int key = ConnectionLine::ComputeHash(*node1, *node2);
    return FindFirst(m_LineHandlers, [&](const ConnectionLine& line) { return line.m_HashKey == key; });
}

ConnectionLine* Board::FindLine(Vector3 positionNode1, Vector3 positionNode2) const {
    return FindLine(FindNode(positionNode1), FindNode(positionNode2));
}

std::vector<NodeRuntime*> Board::FindConnectedNode(const Node& targetNode, const Dot& relatedDot) const {
    return FindNeighbours(*this, targetNode, relatedDot.dotColors);
}

std::vector<NodeRuntime*> Board::FindConnectedNode(const Node& targetNode, DotColor color) const {
    return FindNeighbours(*this, targetNode, color);
}

NodeRuntime* Board::FindConnectedPortalNode(const Node& targetNode) const {
    // The exit is drawn afresh on each call, so a caller that needs one exit must keep the answer,
    // as InternalCheckTeleport does.
    if (targetNode.connections.empty()) return nullptr;
    return FindNode(CollectionExtension::RandomPick(targetNode.connections));
}

bool Board::IsInPlay(const Ref<Dot>& dot) const {
    return dot && Contains(m_DotHandlers, dot);
}

Dot* Board::FindDot(int nodeIndex) const {
    return FindFirst(m_DotHandlers, [&](const Dot& dot) { return dot.nodeIndex == nodeIndex; });
}

bool Board::HasFreeNode() const {
    // A moving dot takes its target's index as it sets out, so that node already counts as taken.
    // A board without nodes has none free.
    return FindFirst(m_NodeHandlers, [&](const Node& node) { return !FindDot(node.nodeIndex); });
}

}  // namespace strandix
