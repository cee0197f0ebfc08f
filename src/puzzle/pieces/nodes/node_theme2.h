// The node that the game shows: a socket, a portal or a cage of ice, which pulses when a dot may move to it.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/graphics/sorting.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {

class NodeTheme2 : public NodeRuntime {
public:
    static constexpr NameHash AnimHashIdle = HashName("DotIdle");
    static constexpr NameHash AnimHashSignal = HashName("DotSignal");

    std::string GetKey() const override { return "node_2"; }
    // On any layer but its own, the node is drawn as one piece.
    void OrderSortingLayer(std::string_view layerName) override;
    // Any kind but Freeze and Portal becomes None. Takes off the freeze marks and the pivot look.
    void SetNodeType(NodeType type) override;
    void SetMovable(bool value) override;
    void SetRotatable(bool value) override;

    Ref<Animator> m_DotAnimator;
    Ref<SceneObject> m_NormalNode;
    Ref<SceneObject> m_PortalNode;
    Ref<SceneObject> m_RotateNode;
    Ref<SceneObject> m_MovableNode;
    // The ice, which tells a frozen dot also where no fixed line carries a mark.
    Ref<SceneObject> m_FreezeNode;
    Ref<SortingGroup> m_SortingGroup;
};

}  // namespace strandix
