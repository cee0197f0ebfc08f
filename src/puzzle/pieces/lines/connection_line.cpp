/*
 * Lays a line between two nodes and answers which node a dot reaches along it. Drawing sets the
 * transform, the two end indices and the hash key together; MoveNext later changes the same state
 * for a rotating line, stepping through the target list that DrawRecord stored. ConnectedNode
 * reads the indices and the colour but not the transform, so a swing still under way does not
 * affect its answer.
 */
#include "puzzle/pieces/lines/connection_line.h"

#include <stdexcept>

#include <fmt/format.h>

#include "common/look/sorting_layers.h"
#include "engine/time/tween.h"
#include "puzzle/levels/strandix_constants.h"

namespace strandix {
namespace {

constexpr float kSwingDuration = 0.3f;

template <class T>
const Node& NodeAt(const std::vector<Ref<T>>& nodes, int index) {
    const auto node = std::ranges::find(nodes, index, [](const Ref<T>& each) { return each->nodeIndex; });
    if (node == nodes.end())
        throw std::invalid_argument(fmt::format("a line names the missing node {}", index));
    return **node;
}

// Line sprites run along their own -x axis.
Quaternion RotationAlong(Vector3 direction) {
    // A direction along +x has angle 0 and gives 180 degrees, which turns the sprite's -x axis
    // onto it.
    return RotationZ(AngleOf(direction) + 180);
}

}  // namespace

void ConnectionLine::DrawRecord(const LineData& lineData, const std::vector<Ref<Node>>& nodes) {
    const Node& node1 = NodeAt(nodes, lineData.nodeIndex1);
    // Set before the line is laid, since Lay passes it on for the choice of sprite.
    m_IsRotated = lineData.IsRotating();
    if (!m_IsRotated) {
        DrawLine(node1, NodeAt(nodes, lineData.nodeIndex2));
        return;
    }

    // An empty list would leave front() without an element and MoveNext with a modulo by zero.
    if (lineData.connections.empty()) throw std::invalid_argument("a rotating line has no targets");
    m_ListNodeIndex = lineData.connections;
    m_ListNodeIndexer = 0;
    InternalDrawRotatedLine(node1, NodeAt(nodes, m_ListNodeIndex.front()));
}

void ConnectionLine::DrawLine(const Node& node1, const Node& node2) {
    Lay(node1, node2, Lerp(node1.Object().Position(), node2.Object().Position(), 0.5f));
}

void ConnectionLine::InternalDrawRotatedLine(const Node& node1, const Node& node2) {
    Lay(node1, node2, node1.Object().Position());
}

void ConnectionLine::Lay(const Node& node1, const Node& node2, Vector3 position) {
    const Vector3 direction = node2.Object().Position() - node1.Object().Position();
    ApplyColorAndRotate(m_IsRotated, lineColor);
    Object().SetPosition(position);
    Object().SetRotation(RotationAlong(direction));
    m_LineTransform->SetLocalScale(ScaleToSpan(direction));

    m_NodeIndex1 = node1.nodeIndex;
    m_NodeIndex2 = node2.nodeIndex;
    m_HashKey = ComputeHash(node1, node2);
}

void ConnectionLine::MoveNext(const std::vector<Ref<NodeRuntime>>& nodes) {
    if (!m_IsRotated) return;

    // With three targets the indexer runs 0, 1, 2 and back to 0.
    m_ListNodeIndexer = (m_ListNodeIndexer + 1) % static_cast<int>(m_ListNodeIndex.size());
    m_NodeIndex2 = m_ListNodeIndex[m_ListNodeIndexer];
    m_HashKey = ComputeHash(m_NodeIndex1, m_NodeIndex2);

    const Vector3 pivot = NodeAt(nodes, m_NodeIndex1).Object().Position();
    const Vector3 direction = NodeAt(nodes, m_NodeIndex2).Object().Position() - pivot;
    Object().SetPosition(pivot);
    Tweens::Scale(*m_LineTransform, ScaleToSpan(direction), kSwingDuration);
    Tweens::RotateLocal(Object(), RotationAlong(direction), kSwingDuration).WithEase(Ease::InQuint);
}

// The direction is measured in the world, where the board's scale has already been applied.
Vector3 ConnectionLine::ScaleToSpan(Vector3 direction) const {
    // With a parent scale of 1.5, nodes 3 apart in the world give a local length of 2. Only the x
    // scale is read, so this relies on a parent that is scaled evenly.
    const float length = glm::length(direction) / Object().Parent()->LocalScale().x;
    return {length, StrandixConstants::LineWidth, StrandixConstants::LineWidth};
}

int ConnectionLine::ConnectedNode(int nodeIndex, DotColor dotColor) const {
    return lineColor == DotColor::None || lineColor == dotColor ? OtherEnd(nodeIndex) : kNoNode;
}

int ConnectionLine::ConnectedNode(int nodeIndex, const std::vector<DotColor>& dotColors) const {
    const bool passes = lineColor == DotColor::None || std::ranges::count(dotColors, lineColor) > 0;
    return passes ? OtherEnd(nodeIndex) : kNoNode;
}

int ConnectionLine::OtherEnd(int nodeIndex) const {
    // Equal ends connect nothing, which also covers a line not yet laid, whose ends are both 0.
    if (m_NodeIndex1 == m_NodeIndex2 || !HasConnectionWithNode(nodeIndex)) return kNoNode;
    return nodeIndex == m_NodeIndex1 ? m_NodeIndex2 : m_NodeIndex1;
}

void ConnectionLine::ResetLook() {
    // A swing left running would go on turning and stretching the line after its reset.
    Tweens::KillWithin(Object());
    OrderSortingLayer(SortingLayers::Background);
}

}  // namespace strandix
