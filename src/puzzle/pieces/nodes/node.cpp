/*
 * Turns a node's fields into what its two labels show. The fields are plain data, so after a
 * change to them UpdateNodeIndex or UpdateStack has to run again.
 */
#include "puzzle/pieces/nodes/node.h"

#include <fmt/format.h>

#include "puzzle/levels/helper.h"

namespace strandix {
namespace {

constexpr float kCounterDepth = -0.5f;

}  // namespace

void Node::OnStart() {
    UpdateNodeIndex();
    UpdateStack();
}

void Node::Init() {
    Object().SetActive(true);
    UpdateNodeIndex();
    UpdateStack();
}

void Node::UpdateNodeIndex() {
    Object().SetName(fmt::format("Node_{}", nodeIndex));
    m_TextIndexer->text = std::to_string(nodeIndex);
    m_TextIndexer->color = Tint();
    m_TextIndexer->Object().SetActive(false);
}

void Node::UpdateStack() {
    SceneObject& counter = m_StackCount->Object();
    counter.SetLocalPosition({stackPosition, kCounterDepth});
    // With no dots in the stack the counter is hidden, though its text still becomes 0.
    counter.SetActive(!stackColors.empty());
    m_StackCount->text = std::to_string(stackColors.size());
}

Color Node::Tint() const {
    return Helper::ColorFromNodeColor(nodeColors.empty() ? DotColor::None : nodeColors.front());
}

}  // namespace strandix
