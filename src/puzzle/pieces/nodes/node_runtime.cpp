/*
 * Dresses a node for play and undresses it for the pool. The stack plate copies whether the base
 * class shows the counter. SetFreeze only switches marks on, so SetNodeType, which in NodeTheme2
 * takes them off, has to come before it.
 */
#include "puzzle/pieces/nodes/node_runtime.h"

#include <algorithm>

#include "common/helpers/collection_extension.h"
#include "common/look/sorting_layers.h"
#include "engine/time/tween.h"
#include "puzzle/pieces/lines/connection_line.h"
#include "puzzle/pieces/nodes/freeze_line_nut.h"

namespace strandix {

void NodeRuntime::UpdateStack() {
    Node::UpdateStack();

    const SceneObject& counter = m_StackCount->Object();
    m_StackNodeRenderer->Object().SetActive(counter.IsActive());
    m_StackCountRenderer->Object().SetActive(counter.IsActive());
    if (counter.IsActive()) m_StackCountRenderer->Object().SetLocalPosition(counter.LocalPosition());
}

void NodeRuntime::SetFreeze(const std::vector<Ref<ConnectionLine>>& lines, DotColor color) {
    std::vector<const ConnectionLine*> candidates;
    for (const Ref<ConnectionLine>& line : lines) {
        if (line->HasConnectionWithNode(nodeIndex) && !line->m_IsRotated) candidates.push_back(line.Get());
    }
    CollectionExtension::Shuffle(candidates);

    // The smaller count sets the limit: 3 fixed lines and 2 marks give marks on the first 2 lines
    // after the shuffle.
    for (std::size_t i = 0; i < std::min(m_FreezeNuts.size(), candidates.size()); ++i) {
        SceneObject& mark = *m_FreezeNuts[i];
        mark.SetActive(true);
        if (auto* nut = mark.Get<FreezeLineNut>()) nut->SetInkColor(color);

        const ConnectionLine& line = *candidates[i];
        // The mark reaches along its own -x axis, so at the line's second node it needs a half
        // turn to reach the other way: a line at 30 degrees gives 210.
        const float turn = line.m_NodeIndex2 == nodeIndex ? 180 : 0;
        mark.SetLocalRotation(RotationZ(AngleZ(line.Object().Rotation()) + turn));
    }
}

void NodeRuntime::SetPortalIndex(int index) {
    for (int i = 0; i < std::ssize(m_Portals); ++i) m_Portals[i]->SetActive(i == index);
}

void NodeRuntime::ResetLook() {
    constexpr int kNoPortal = -1;

    // Running tweens go first, or they could write over the look that is set below.
    Tweens::KillWithin(Object());
    SetMovable(false);
    SetNodeType(NodeType::None);
    SetPortalIndex(kNoPortal);
    OrderSortingLayer(SortingLayers::Background);
}

}  // namespace strandix
