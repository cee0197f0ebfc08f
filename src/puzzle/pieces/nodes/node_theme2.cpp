/*
 * Shows a node's kind by switching child objects on and off. SetNodeType clears the freeze marks
 * and the pivot look, so SetFreeze and SetRotatable have to follow it.
 */
#include "puzzle/pieces/nodes/node_theme2.h"

#include "common/look/sorting_layers.h"

namespace strandix {

void NodeTheme2::OrderSortingLayer(std::string_view layerName) {
    if (layerName.empty()) return;
    m_SortingGroup->SetEnabled(layerName != SortingLayers::Background);
    m_SortingGroup->SetSortingLayer(layerName);
}

void NodeTheme2::SetNodeType(NodeType type) {
    for (const Ref<SceneObject>& mark : m_FreezeNuts) mark->SetActive(false);

    nodeType = type == NodeType::Freeze || type == NodeType::Portal ? type : NodeType::None;
    // The ice is shown together with the normal socket, while a portal takes the socket's place.
    m_NormalNode->SetActive(nodeType != NodeType::Portal);
    m_PortalNode->SetActive(nodeType == NodeType::Portal);
    m_FreezeNode->SetActive(nodeType == NodeType::Freeze);
    m_RotateNode->SetActive(false);
}

void NodeTheme2::SetMovable(bool value) {
    m_DotAnimator->Play(value ? AnimHashSignal : AnimHashIdle);
}

void NodeTheme2::SetRotatable(bool value) {
    m_RotateNode->SetActive(value);
}

}  // namespace strandix
