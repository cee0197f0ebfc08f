// A line between two nodes: where it lies, which dots it lets through, and how a rotating line steps from one
// target to the next. The looks derive from it.
#pragma once

#include <algorithm>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "common/pools/item_pooler.h"
#include "engine/scene/component.h"
#include "puzzle/levels/level_data.h"
#include "puzzle/pieces/nodes/node_runtime.h"
#include "puzzle/pieces/orderable_layer_object.h"

namespace strandix {

class ConnectionLine : public Component, public IObjectPool, public IOrderableLayerObject {
public:
    static constexpr int kNoNode = -1;

    // The same key whichever end comes first. Keys are distinct for node indices from 0 to 99.
    static constexpr int ComputeHash(int nodeIndex1, int nodeIndex2) {
        return std::min(nodeIndex1, nodeIndex2) * 100 + std::max(nodeIndex1, nodeIndex2);
    }
    static int ComputeHash(const Node& node1, const Node& node2) {
        return ComputeHash(node1.nodeIndex, node2.nodeIndex);
    }

    // Places the line for a level's record. Throws when the record names a node that is not among `nodes`.
    template <std::derived_from<Node> T>
    void DrawLine(const LineData& lineData, const std::vector<Ref<T>>& nodes) {
        DrawRecord(lineData, {nodes.begin(), nodes.end()});
    }
    virtual void DrawLine(const Node& node1, const Node& node2);
    virtual void InternalDrawRotatedLine(const Node& node1, const Node& node2);
    // A rotating line joins its next target at once, and swings over to it. A fixed line stays.
    virtual void MoveNext(const std::vector<Ref<NodeRuntime>>& nodes);

    // The other end, when `nodeIndex` is one end and a dot of that colour (or colours) may pass; else
    // kNoNode.
    int ConnectedNode(int nodeIndex, DotColor dotColor) const;
    int ConnectedNode(int nodeIndex, const std::vector<DotColor>& dotColors) const;

    // Chooses the sprite: the one anchored at a pivot, or the one centred between the ends.
    virtual void ApplyColorAndRotate(bool /*rotateCorner*/, DotColor /*color*/) {}
    // A pulse of light.
    virtual void Signal() {}
    // Takes off all that a level has put on, for the way back to the pool.
    virtual void ResetLook();

    std::string GetKey() const override { return "connection_line"; }
    void OrderSortingOrder(int /*sortingOrder*/) override {}
    void OrderSortingLayer(std::string_view /*layerName*/) override {}

    bool IsRotatedLine() const { return m_IsRotated; }
    int HashKey() const { return m_HashKey; }
    int NodeHeadIndex() const { return m_NodeIndex1; }
    int NodeTailIndex() const { return m_NodeIndex2; }
    bool HasConnectionWithNode(const Node& node) const { return HasConnectionWithNode(node.nodeIndex); }
    bool HasConnectionWithNode(int nodeIndex) const {
        return nodeIndex == m_NodeIndex1 || nodeIndex == m_NodeIndex2;
    }

    DotColor lineColor = DotColor::None;
    // Carries the sprite, which is one unit long. Its scale is the line's length and width.
    Ref<SceneObject> m_LineTransform;
    int m_HashKey = 0;
    // Of a rotating line, the pivot and the present target.
    int m_NodeIndex1 = 0;
    int m_NodeIndex2 = 0;
    bool m_IsRotated = false;

private:
    void DrawRecord(const LineData& lineData, const std::vector<Ref<Node>>& nodes);
    void Lay(const Node& node1, const Node& node2, Vector3 position);
    Vector3 ScaleToSpan(Vector3 direction) const;
    int OtherEnd(int nodeIndex) const;

    std::vector<int> m_ListNodeIndex;
    int m_ListNodeIndexer = 0;
};

}  // namespace strandix
