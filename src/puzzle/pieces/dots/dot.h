// A dot: the coloured piece that stands on a node and is dragged along lines. This class holds what the rules
// know of it. Everything visible belongs to a theme that derives from it. Positions are in world space.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/pools/item_pooler.h"
#include "engine/scene/component.h"
#include "puzzle/levels/level_data.h"
#include "puzzle/pieces/orderable_layer_object.h"

namespace strandix {

class IInteractableObject {
public:
    virtual ~IInteractableObject() = default;

    virtual bool IsInteractable() const = 0;
    virtual void SetInteractable(bool value) = 0;
};

class Dot : public Component, public IObjectPool, public IInteractableObject, public IOrderableLayerObject {
public:
    enum class StretchDirection { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    // Sorting orders: of a dot at rest, and of one that a match is resolving.
    static constexpr int kRestingOrder = 10;
    static constexpr int kResolvingOrder = 15;

    // Show and dress a fresh dot.
    virtual void Init(const NodeData& /*nodeData*/) {}
    virtual void Init(DotColor /*dotColor*/) {}
    virtual void Appear() {}
    virtual void Select(Vector3 /*position*/) {}

    // Start and end are the two ends of the line in question, the dot's own node first.
    virtual void Drag(Vector3 /*projectedPosition*/, Vector3 /*startPosition*/, Vector3 /*endPosition*/) {}
    virtual void Move(Vector3 /*targetPosition*/, Vector3 /*startPosition*/, Vector3 /*endPosition*/) {}
    // Springs back after a drag that led nowhere.
    virtual void Backward(Vector3 /*projectedPosition*/, Vector3 /*startPosition*/, Vector3 /*endPosition*/) {
    }
    // Slides into the centre of a match.
    virtual void Merge(Vector3 /*targetPosition*/, Vector3 /*startPosition*/, Vector3 /*endPosition*/) {}

    virtual void Shake() {}
    // Is collected as the centre of a match.
    virtual void Merge() {}
    virtual void Split() {}
    // Steps aside for the other dots on its node. Place 0 is the one drawn on top.
    virtual void ShareNode(int /*place*/, int /*dotCount*/) {}

    virtual int SortingOrder() const { return kRestingOrder; }
    void OrderSortingOrder(int /*sortingOrder*/) override {}
    void OrderSortingLayer(std::string_view /*layerName*/) override {}

    virtual void SetState(DotState state) { dotState = state; }
    virtual Vector3 StretchPosition() const { return m_StretchPositionWorld; }

    // Whether the two share a colour.
    virtual bool CanMergeWith(Ref<const Dot> partner) const;
    virtual bool CanMergeWith(DotColor dotColor) const;

    std::string GetKey() const override { return poolerKey; }
    bool IsInteractable() const override { return m_Interactable; }
    void SetInteractable(bool value) override { m_Interactable = value; }

    // "Red", "Blue_Purple", or "null" for a dot without colours.
    std::string ToString() const;

    bool touched = false;
    int nodeIndex = -1;
    std::vector<DotColor> dotColors;
    float scaleFactor = 0.75f;
    std::string poolerKey;
    DotState dotState = DotState::None;
    Ref<SceneObject> selfTransform;
    int nextNodeIndex = 0;
    int prevNodeIndex = 0;

protected:
    void OnCreate() override { selfTransform = Object(); }

    bool m_IsShake = false;
    // Carries over from one drag to the next.
    StretchDirection m_Direction = StretchDirection::None;
    Vector3 m_StretchPositionWorld{0};

private:
    bool m_Interactable = false;
};

// Has the dots that stand on one node make room for each other. Only their looks move. Cheap enough to be
// called every frame.
void SpreadSharedDots(std::span<const Ref<Dot>> dots);

}  // namespace strandix
