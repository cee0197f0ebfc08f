// A node: a spot on the board where a dot can stand. It holds what the board copies from the level's record,
// and no rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/pools/item_pooler.h"
#include "engine/graphics/label.h"
#include "engine/scene/component.h"
#include "puzzle/levels/piece_kinds.h"
#include "puzzle/pieces/orderable_layer_object.h"

namespace strandix {

class INodeObject {
public:
    virtual ~INodeObject() = default;

    virtual int GetNodeIndex() const = 0;
};

class Node : public Component, public INodeObject, public IObjectPool, public IOrderableLayerObject {
public:
    void Init();
    // Names the object after its number.
    virtual void UpdateNodeIndex();
    // Shows how many dots wait in the stack.
    virtual void UpdateStack();
    virtual void SetNodeType(NodeType type) { nodeType = type; }

    std::string GetKey() const override { return "node"; }
    int GetNodeIndex() const override { return nodeIndex; }
    void OrderSortingOrder(int /*sortingOrder*/) override {}
    void OrderSortingLayer(std::string_view /*layerName*/) override {}

    int nodeIndex = 0;
    std::vector<DotColor> nodeColors;
    NodeType nodeType = NodeType::None;
    // Where a portal may send a dot.
    std::vector<int> connections;
    // The counter's place, relative to the node.
    Vector2 stackPosition{0};
    // The first comes out next.
    std::vector<DotColor> stackColors;
    Ref<SceneObject> selfTransform;

    Ref<Label> m_TextIndexer;
    Ref<Label> m_StackCount;

protected:
    void OnCreate() override { selfTransform = Object(); }
    void OnStart() override;

    // Stands for the node's first colour.
    Color Tint() const;
};

}  // namespace strandix
