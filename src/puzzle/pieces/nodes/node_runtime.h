// A node in play, with its stack plate, its portal number and its freeze marks.
#pragma once

#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "puzzle/pieces/nodes/node.h"

namespace strandix {

class ConnectionLine;

// Marks the kind of node that is used in play.
class IRuntime {};

class NodeRuntime : public Node, public IRuntime {
public:
    void UpdateStack() override;
    // Lights the node as a place that the held dot may move to.
    virtual void SetMovable(bool /*value*/) {}
    // Marks it as the pivot of a rotating line.
    virtual void SetRotatable(bool /*value*/) {}
    // Puts a mark on as many of the node's fixed lines as there are marks, chosen at random.
    void SetFreeze(const std::vector<Ref<ConnectionLine>>& lines, DotColor color);
    // An index that has no look shows none.
    void SetPortalIndex(int index);

    // Takes off all that a level has put on, for the way back to the pool.
    void ResetLook();

    Ref<SpriteRenderer> m_StackNodeRenderer;
    Ref<SpriteRenderer> m_StackCountRenderer;
    // One look for each portal number.
    std::vector<Ref<SceneObject>> m_Portals;
    // Each carries a FreezeLineNut, and reaches along its own -x axis.
    std::vector<Ref<SceneObject>> m_FreezeNuts;
};

}  // namespace strandix
